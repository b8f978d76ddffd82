#include "solver/failures.h"

namespace quadroots::solver {

std::string ConvertErrorMessage(std::string_view text)
{
    // Plain concatenation, not a format call: a "%" in the text must reach
    // the message unchanged.
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}

const Exception& AsException(const Failure& failure) noexcept
{
    if (const auto* convert = std::get_if<EConvertError>(&failure)) {
        return *convert;
    }
    return *std::get_if<EOverflow>(&failure);
}

void Raise(const Failure& failure)
{
    if (const auto* convert = std::get_if<EConvertError>(&failure)) {
        throw EConvertError(convert->Message());
    }
    throw EOverflow(std::get_if<EOverflow>(&failure)->Message());
}

}  // namespace quadroots::solver
