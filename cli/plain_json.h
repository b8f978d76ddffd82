#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quadroots::cli {

// The common batch line in its plainest form, read without a JSON parser:
// `[`, three coefficients, `]`, with spaces allowed around each token. A
// coefficient is a string free of backslashes and control characters and
// valid UTF-8, or a number, which stands for its literal exactly as the
// general reader takes it (triple_reader.h): the run of number characters,
// a valid JSON number, its "." replaced by the DecimalSeparator() where that
// is another character. Returns the three texts, views into `line` or, for
// a number whose "." was replaced, into `numbers` (cleared first, and not to
// be touched while the views are in use); nullopt for any other line, which
// the general reader then takes. Whenever it returns texts, the general
// reader takes `line` as exactly those texts. Never fails (std::bad_alloc
// aside).
[[nodiscard]] std::optional<std::array<std::string_view, 3>> ParsePlainTriple(std::string_view line,
                                                                              std::string& numbers);

// Whether `text` is a JSON number literal:
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? Never fails.
[[nodiscard]] bool IsJsonNumber(std::string_view text) noexcept;

// Whether `byte` may stand in a number literal: a digit, "+", "-", ".",
// "e" or "E". Never fails.
[[nodiscard]] constexpr bool IsNumberByte(int byte) noexcept
{
    return (byte >= '0' && byte <= '9') || byte == '-' || byte == '+' || byte == '.' || byte == 'e' || byte == 'E';
}

// Whether `text` is plain: valid UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF) holding no '"', '\\' or control
// character below U+0020, so that as a JSON string it is written as it
// stands between quotes. Never fails.
[[nodiscard]] bool IsPlainJsonText(std::string_view text) noexcept;

// Appends `text` as a JSON string exactly as nlohmann-json's dump writes it
// (no ASCII escaping, invalid UTF-8 replaced by U+FFFD): between quotes as
// it stands when it is plain, through nlohmann-json otherwise. Never fails
// (std::bad_alloc aside).
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace quadroots::cli
