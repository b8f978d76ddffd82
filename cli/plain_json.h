#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quadroots::cli {

// The common batch line in its plainest form, read without a JSON parser:
// `[`, three strings, `]`, with spaces allowed around each token, and each
// string free of backslashes and control characters and valid UTF-8. Returns
// the three string contents (views into `line`), or nullopt for any other
// line, which the general parser then takes. Whenever it returns texts, a
// JSON parser reads `line` as exactly that array. Never fails.
[[nodiscard]] std::optional<std::array<std::string_view, 3>> ParsePlainTriple(std::string_view line);

// Whether `text` is plain: valid UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF) holding no '"', '\\' or control
// character below U+0020, so that as a JSON string it is written as it
// stands between quotes; and if so, whether it is all ASCII. Never fails.
enum class PlainText { kNeedsEscaping, kAscii, kUnicode };
[[nodiscard]] PlainText ClassifyJsonText(std::string_view text) noexcept;

// ClassifyJsonText(text) != kNeedsEscaping. Never fails.
[[nodiscard]] inline bool IsPlainJsonText(std::string_view text) noexcept
{
    return ClassifyJsonText(text) != PlainText::kNeedsEscaping;
}

// Appends `text` as a JSON string exactly as nlohmann-json's dump writes it
// (no ASCII escaping, invalid UTF-8 replaced by U+FFFD): between quotes as
// it stands when it is plain, through nlohmann-json otherwise. Never fails
// (std::bad_alloc aside).
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace quadroots::cli
