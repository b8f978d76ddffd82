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

}  // namespace quadroots::solver
