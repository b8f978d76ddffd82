#include "solver/display_message.h"

namespace quadroots::solver {
namespace {

// Code point of the last UTF-8 character of a non-empty text.
char32_t LastCodePoint(std::string_view text)
{
    std::size_t start = text.size() - 1;
    // Step back over at most three continuation bytes to the lead byte.
    while (start > 0 && text.size() - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80U) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t length = text.size() - start;
    const std::size_t expected = lead < 0x80U ? 1 : lead >= 0xF0U ? 4 : lead >= 0xE0U ? 3 : lead >= 0xC0U ? 2 : 0;
    if (expected != length) {
        return static_cast<unsigned char>(text.back());
    }
    char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3FU);
    }
    return code;
}

}  // namespace

std::string DisplayMessage(std::string_view message)
{
    std::string shown(message);
    if (!message.empty() && LastCodePoint(message) > U'.') {
        shown += '.';
    }
    return shown;
}

}  // namespace quadroots::solver
