#include "cli/plain_json.h"

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

namespace quadroots::cli {
namespace {

// Length of the valid UTF-8 sequence of two or more bytes at `p` (before
// `end`), or 0. The second byte's range excludes the overlong forms (E0 80..9F,
// F0 80..8F), the surrogates (ED A0..BF) and code points above U+10FFFF
// (F4 90..BF), as RFC 3629's table does.
std::size_t MultiByteLength(const unsigned char* p, const unsigned char* end) noexcept
{
    const unsigned lead = p[0];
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
    if (static_cast<std::size_t>(end - p) < length || p[1] < low || p[1] > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((p[i] & 0xC0U) != 0x80U) {
            return 0;
        }
    }
    return length;
}

// The first of the bytes [p, end) that is not plain ASCII (from ' ' to 0x7F
// but '"' and '\\'), looking at eight bytes at a time: in a word with no high
// bit set, (w - 0x20 in every byte) & ~w & 0x80.. is nonzero exactly when a
// byte is below 0x20, and HasZeroByte(w ^ c) when a byte equals c. The last
// few bytes, and the byte that stopped the word, are left to the caller.
const unsigned char* SkipPlainAscii(const unsigned char* p, const unsigned char* end) noexcept
{
    constexpr std::uint64_t kOnes = 0x0101010101010101U;
    constexpr std::uint64_t kHigh = 0x8080808080808080U;
    const auto hasZeroByte = [](std::uint64_t word) { return (word - kOnes) & ~word & kHigh; };
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t stop = (word & kHigh) | ((word - kOnes * 0x20U) & ~word & kHigh) |
                                   hasZeroByte(word ^ (kOnes * '"')) | hasZeroByte(word ^ (kOnes * '\\'));
        if (stop != 0) {
            break;
        }
        p += 8;
    }
    return p;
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
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p != end) {
        p = SkipPlainAscii(p, end);
        if (p == end) {
            break;
        }
        const unsigned byte = *p;
        if (byte < 0x80) {
            if (byte < 0x20 || byte == '"' || byte == '\\') {
                return false;
            }
            ++p;
        } else if (byte >= 0xC2 && byte <= 0xDF && end - p >= 2 && (p[1] & 0xC0U) == 0x80U) {
            p += 2;  // the common case beyond ASCII: Cyrillic
        } else {
            const std::size_t length = MultiByteLength(p, end);
            if (length == 0) {
                return false;
            }
            p += length;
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
