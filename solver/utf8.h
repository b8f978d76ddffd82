#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quadroots::solver {

// How closely a UTF-8 sequence is checked.
//   Lenient: the lead byte gives the length (0xC0-0xDF two bytes, 0xE0-0xEF
//     three, 0xF0-0xFF four) and the continuation bytes must follow; the value
//     itself is not checked.
//   Strict: well-formed UTF-8 only: no overlong form (so no 0xC0, 0xC1), no
//     surrogate, nothing past U+10FFFF (so no lead above 0xF4).
enum class Utf8Check { kLenient, kStrict };

struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;  // bytes taken from the start of the text
};

// Decodes the one character that begins `text` (bytes after it are not
// read). Returns nothing when `text` is empty, begins with a continuation
// byte, ends inside the sequence, or the sequence fails `check`. Never fails.
[[nodiscard]] std::optional<Utf8Character> DecodeUtf8(std::string_view text, Utf8Check check) noexcept;

}  // namespace quadroots::solver
