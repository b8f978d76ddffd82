#pragma once

#include <string>
#include <string_view>

namespace quadroots::solver {

// The text under which a failure's message is shown to the user: the message
// with one "." appended when it is not empty and its last character's code
// point is above that of "." (U+002E). So "...overflow" gains a period, while
// a message ending in ".", "!", ")", ",", "-", a blank or a line break stays
// as it is. The last character is decoded as UTF-8; a trailing byte that is
// not valid UTF-8 counts by its byte value. Never fails.
[[nodiscard]] std::string WithFinalPeriod(std::string_view message);

}  // namespace quadroots::solver
