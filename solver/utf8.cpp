#include "solver/utf8.h"

namespace quadroots::solver {

std::optional<Utf8Character> DecodeUtf8(std::string_view text, Utf8Check check) noexcept
{
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80U ? 1 : lead < 0xC0U ? 0 : lead < 0xE0U ? 2 : lead < 0xF0U ? 3 : 4;
    if (length == 0 || text.size() < length) {
        return std::nullopt;
    }
    const bool strict = check == Utf8Check::kStrict;
    // 0xC0 and 0xC1 give only overlong forms, refused below; a lead of 0xF8
    // and above keeps too few value bits to be refused by its value.
    if (strict && lead > 0xF4U) {
        return std::nullopt;
    }
    // The lead keeps 7, 5, 4 or 3 value bits for lengths 1 to 4.
    char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0U) != 0x80U) {
            return std::nullopt;
        }
        code = (code << 6) | (byte & 0x3FU);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (strict && (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
        return std::nullopt;
    }
    return Utf8Character{code, length};
}

}  // namespace quadroots::solver
