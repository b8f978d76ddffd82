#include "solver/format_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "solver/number_settings.h"

namespace quadroots::solver {
namespace {

constexpr int kExactDigits = 18;
constexpr int kShownDigits = 15;

struct Decimal {
    std::array<char, kExactDigits> digits{};
    int count = 0;     // significant digits kept, without trailing zeros
    int exponent = 0;  // magnitude = 0.d1...d(count) x 10^exponent
};

// Step 1: the first rounding. std::to_chars with a precision works on the
// double's exact binary value, so "d.ddd...e±x" with 17 digits after the
// point is the exact value rounded to 18 significant digits.
Decimal ExactTo18Digits(double magnitude)
{
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kExactDigits - 1).ptr;
    Decimal decimal;
    decimal.digits[0] = text[0];
    for (int i = 1; i < kExactDigits; ++i) {
        decimal.digits[static_cast<std::size_t>(i)] = text[i + 1];  // skip the point
    }
    int exponent = 0;
    std::from_chars(text + kExactDigits + 2 + (text[kExactDigits + 2] == '+' ? 1 : 0), end, exponent);
    decimal.exponent = exponent + 1;
    return decimal;
}

// The same 18 digits taken from the shortest text (ShortestText) instead,
// zero-filled, where they decide the 15 shown digits as the exact ones
// would: on the same side of each midpoint M = d1...d15 5 between two
// 15-digit neighbours. Were the exact value (or its 18 digits, which cannot
// cross M) on the other side of M from the shortest text S, the interval of
// decimals that read back as the double would hold M, and a shortest text
// would have taken M (16 digits) over a longer S, or over a 16-digit S
// farther from the value; a 15-digit S is 5 units of the 16th digit from M,
// more than a normal double's interval is wide (2.24 units at most). So
// only S = M itself leaves the side open: nothing then.
std::optional<Decimal> DigitsOfShortestText(std::string_view text)
{
    // "123.45", "0.00123", "1234500" or "1.2345e+300": positive, at most 17
    // significant digits, none of them trailing zeros after the point.
    const std::size_t e = std::min(text.find('e'), text.size());
    const std::size_t point = std::min(text.find('.'), e);
    std::string_view integer = text.substr(0, point);
    std::string_view fraction = point < e ? text.substr(point + 1, e - point - 1) : std::string_view();
    int whole = static_cast<int>(integer.size());  // or minus the zeros after the point
    if (integer == "0") {
        integer = {};
        whole = 0;
        for (; fraction.front() == '0'; --whole) {
            fraction.remove_prefix(1);
        }
    } else if (fraction.empty()) {
        while (integer.back() == '0') {
            integer.remove_suffix(1);
        }
    }
    Decimal decimal;
    decimal.digits.fill('0');
    integer.copy(decimal.digits.data(), integer.size());
    fraction.copy(decimal.digits.data() + integer.size(), fraction.size());
    decimal.count = static_cast<int>(integer.size() + fraction.size());
    int exponent = 0;
    if (e < text.size()) {
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    }
    decimal.exponent = whole + exponent;
    if (decimal.count == kShownDigits + 1 && decimal.digits[kShownDigits] == '5') {
        return std::nullopt;
    }
    return decimal;
}

// Step 2: the second rounding looks at the 16th digit only. Worked example,
// the square root of 2 = 1.41421356237309504880...:
//   18 digits  141421356237309505
//   16th is 5  -> 141421356237309 + 1 = 141421356237310
//   trailing zero dropped: 1.4142135623731
// A carry out of the first digit leaves "1" and raises the exponent:
// 999999999999999.625 -> 18 digits 999999999999999625 -> 1 x 10^16 -> 1E15.
Decimal RoundTo15Digits(Decimal decimal)
{
    int count = kShownDigits;
    if (decimal.digits[kShownDigits] >= '5') {
        int i = kShownDigits - 1;
        while (i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9') {
            decimal.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            decimal.digits[0] = '1';
            count = 1;
            ++decimal.exponent;
        } else {
            ++decimal.digits[static_cast<std::size_t>(i)];
        }
    }
    while (count > 1 && decimal.digits[static_cast<std::size_t>(count - 1)] == '0') {
        --count;
    }
    decimal.count = count;
    return decimal;
}

}  // namespace

std::string_view ShortestText(double magnitude) noexcept
{
    // A root is written as the result text and then as a JSON number, a
    // pair of them or a complex pair's two parts at a time: four suffice.
    struct Remembered {
        std::uint64_t bits = 0;
        std::uint8_t length = 0;    // 0: nothing yet
        std::array<char, 24> text;  // NOLINT(cppcoreguidelines-pro-type-member-init): written before it is read
    };
    thread_local std::array<Remembered, 4> remembered;
    thread_local std::size_t next = 0;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    for (const Remembered& entry : remembered) {
        if (entry.bits == bits && entry.length != 0) {
            return {entry.text.data(), entry.length};
        }
    }
    Remembered& entry = remembered[next];
    next = (next + 1) % remembered.size();
    entry.bits = bits;
    entry.length = static_cast<std::uint8_t>(
        std::to_chars(entry.text.data(), entry.text.data() + entry.text.size(), magnitude).ptr - entry.text.data());
    return {entry.text.data(), entry.length};
}

void AppendFormattedNumber(std::string& text, double value)
{
    if (value == 0) {
        text += '0';
        return;
    }
    if (std::isnan(value)) {
        text += "NAN";
        return;
    }
    if (std::isinf(value)) {
        text += value < 0 ? "-INF" : "INF";
        return;
    }
    // The common root, an integer below 10^15: both roundings keep it as it
    // is, and the plain layout writes its digits.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char digits[24];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(value)).ptr);
        return;
    }

    // A normal double's shortest text, which its JSON number needs too,
    // mostly decides the 15 digits alone (a subnormal's is too coarse).
    std::optional<Decimal> digits;
    if (std::isnormal(value)) {
        digits = DigitsOfShortestText(ShortestText(std::fabs(value)));
    }
    const Decimal decimal = digits && digits->count <= kShownDigits
                                ? *digits
                                : RoundTo15Digits(digits ? *digits : ExactTo18Digits(std::fabs(value)));
    AppendNumberLayout(text, value < 0,
                       std::string_view(decimal.digits.data(), static_cast<std::size_t>(decimal.count)),
                       decimal.exponent);
}

void AppendNumberLayout(std::string& text, bool negative, std::string_view digits, long exponent)
{
    constexpr long kLongestWhole = 15;  // digits before the point: plain below 10^15
    const std::string_view separator = DecimalSeparator();
    if (negative) {
        text += '-';
    }
    if (exponent > kLongestWhole || exponent < -3) {
        text += digits[0];
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        char buffer[24];
        text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, exponent - 1).ptr);
    } else if (exponent <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent);
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole);
            text += separator;
            text += digits.substr(whole);
        }
    }
}

std::string FormatNumber(double value)
{
    std::string text;
    AppendFormattedNumber(text, value);
    return text;
}

}  // namespace quadroots::solver
