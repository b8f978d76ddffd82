#include "solver/failures.h"

#include <cstdlib>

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
    return std::visit([](const auto& kind) -> const Exception& { return kind; }, failure);
}

void Raise(const Failure& failure)
{
    std::visit([](const auto& kind) { throw kind; }, failure);
    std::abort();  // not reached: every kind was thrown
}

}  // namespace quadroots::solver
