#include "cli/plain_json.h"

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#include "solver/number_settings.h"
#include "solver/utf8.h"

namespace quadroots::cli {
namespace {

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

// Which bytes are plain ASCII by themselves: ' ' to 0x7F but '"' and '\\'.
constexpr std::array<bool, 256> kPlainAscii = [] {
    std::array<bool, 256> plain{};
    for (unsigned byte = 0x20; byte < 0x80; ++byte) {
        plain[byte] = byte != '"' && byte != '\\';
    }
    return plain;
}();

// The first byte at or after `p` that ends plain text: a '"', a '\\', a
// control character, a byte that does not start valid UTF-8, or `end`.
const unsigned char* ScanPlain(const unsigned char* p, const unsigned char* end) noexcept
{
    for (;;) {
        p = SkipPlainAscii(p, end);
        while (p != end && kPlainAscii[*p]) {
            ++p;
        }
        if (p == end) {
            return p;
        }
        const unsigned byte = *p;
        if (byte < 0x80) {
            return p;
        }
        std::size_t length = 0;
        if (byte >= 0xC2 && byte <= 0xDF && end - p >= 2 && (p[1] & 0xC0U) == 0x80U) {
            length = 2;  // the common case beyond ASCII: Cyrillic
        } else {
            const std::optional<solver::Utf8Character> character = solver::DecodeUtf8(
                {reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)}, solver::Utf8Check::kStrict);
            if (!character) {
                return p;
            }
            length = character->length;
        }
        p += length;
    }
}

// A plain string token at the start of `text`: its content, `text` moved
// past the closing quote.
std::optional<std::string_view> PlainString(std::string_view& text) noexcept
{
    if (!Expect(text, '"')) {
        return std::nullopt;
    }
    const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = begin + text.size();
    const unsigned char* const close = ScanPlain(begin, end);
    if (close == end || *close != '"') {
        return std::nullopt;
    }
    const auto length = static_cast<std::size_t>(close - begin);
    const std::string_view content = text.substr(0, length);
    text.remove_prefix(length + 1);
    return content;
}

// The run of number characters at the start of `text` (digits, signs, ".",
// "e", "E"), as the general reader takes a number's literal; `text` moved
// past it.
std::string_view NumberToken(std::string_view& text) noexcept
{
    std::size_t length = 0;
    while (length < text.size() && IsNumberByte(static_cast<unsigned char>(text[length]))) {
        ++length;
    }
    const std::string_view token = text.substr(0, length);
    text.remove_prefix(length);
    return token;
}

}  // namespace

bool IsJsonNumber(std::string_view text) noexcept
{
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        return at - first;
    };
    if (at < text.size() && text[at] == '-') {
        ++at;
    }
    const std::size_t first = at;
    const std::size_t whole = digits();
    if (whole == 0 || (whole > 1 && text[first] == '0')) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (digits() == 0) {
            return false;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return at == text.size();
}

bool IsPlainJsonText(std::string_view text) noexcept
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = begin + text.size();
    return ScanPlain(begin, end) == end;
}

std::optional<std::array<std::string_view, 3>> ParsePlainTriple(std::string_view line, std::string& numbers)
{
    // A number's "." becomes the separator in `numbers`, which never grows
    // past what is reserved here, so the views into it stay valid.
    const std::string_view separator = solver::DecimalSeparator();
    numbers.clear();
    numbers.reserve(line.size() + 3 * separator.size());
    std::array<std::string_view, 3> texts;
    if (!Expect(line, '[')) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0 && !Expect(line, ',')) {
            return std::nullopt;
        }
        SkipSpaces(line);
        if (!line.empty() && (line.front() == '-' || (line.front() >= '0' && line.front() <= '9'))) {
            const std::string_view literal = NumberToken(line);
            if (!IsJsonNumber(literal)) {
                return std::nullopt;
            }
            const std::size_t point = literal.find('.');
            if (point == std::string_view::npos || separator == ".") {
                texts[i] = literal;
            } else {
                const std::size_t start = numbers.size();
                numbers.append(literal.substr(0, point)).append(separator).append(literal.substr(point + 1));
                texts[i] = std::string_view(numbers).substr(start);
            }
            continue;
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
