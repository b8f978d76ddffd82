#include "solver/final_period.h"

#include "solver/utf8.h"

namespace quadroots::solver {
namespace {

// Code point of the last UTF-8 character of a non-empty text; a trailing
// byte that does not end a whole character counts by its byte value.
char32_t LastCodePoint(std::string_view text)
{
    std::size_t start = text.size() - 1;
    // Step back over at most three continuation bytes to the lead byte.
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80U) {
        --start;
    }
    const std::string_view last = text.substr(start);
    const auto decoded = DecodeUtf8(last, Utf8Check::kLenient);
    if (!decoded || decoded->length != last.size()) {
        return static_cast<unsigned char>(text.back());
    }
    return decoded->code;
}

}  // namespace

std::string WithFinalPeriod(std::string_view message)
{
    std::string shown(message);
    if (!message.empty() && LastCodePoint(message) > U'.') {
        shown += '.';
    }
    return shown;
}

}  // namespace quadroots::solver
