#include "cli/plain_json.h"

#include <nlohmann/json.hpp>

namespace quadroots::cli {
namespace {

// Length of the valid UTF-8 sequence of two or more bytes at the start of
// `text`, or 0. The second byte's range excludes the overlong forms (E0 80..9F,
// F0 80..8F), the surrogates (ED A0..BF) and code points above U+10FFFF
// (F4 90..BF), as RFC 3629's table does.
std::size_t MultiByteLength(std::string_view text) noexcept
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0U) == 0x80U; };
    const unsigned lead = byte(0);
    unsigned low = 0x80;
    unsigned high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!continuation(i)) {
            return 0;
        }
    }
    return length;
}

void SkipSpaces(std::string_view& text) noexcept
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
}

bool Expect(std::string_view& text, char token) noexcept
{
    SkipSpaces(text);
    if (text.empty() || text.front() != token) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// A plain string token at the start of `text`: its content, `text` moved
// past the closing quote.
std::optional<std::string_view> PlainString(std::string_view& text) noexcept
{
    if (!Expect(text, '"')) {
        return std::nullopt;
    }
    const std::size_t close = text.find('"');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view content = text.substr(0, close);
    if (!IsPlainJsonText(content)) {
        return std::nullopt;
    }
    text.remove_prefix(close + 1);
    return content;
}

}  // namespace

bool IsPlainJsonText(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = MultiByteLength(text.substr(i));
            if (length == 0) {
                return false;
            }
            i += length;
        } else if (byte < 0x20 || byte == '"' || byte == '\\') {
            return false;
        } else {
            ++i;
        }
    }
    return true;
}

std::optional<std::array<std::string_view, 3>> ParsePlainTriple(std::string_view line)
{
    std::array<std::string_view, 3> texts;
    if (!Expect(line, '[')) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0 && !Expect(line, ',')) {
            return std::nullopt;
        }
        const auto text = PlainString(line);
        if (!text) {
            return std::nullopt;
        }
        texts[i] = *text;
    }
    if (!Expect(line, ']')) {
        return std::nullopt;
    }
    SkipSpaces(line);
    if (!line.empty()) {
        return std::nullopt;
    }
    return texts;
}

void AppendJsonString(std::string& out, std::string_view text)
{
    if (IsPlainJsonText(text)) {
        out.push_back('"');
        out.append(text);
        out.push_back('"');
        return;
    }
    out.append(nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace quadroots::cli
