#include "solver/parse_number.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "solver/failures.h"
#include "solver/float_environment.h"
#include "solver/number_settings.h"

namespace quadroots::solver {
namespace {

constexpr char kBlank = ' ';
constexpr int kExponentLimit = 500;

// Beyond this many significant digits the rest only decides rounding, so it
// is kept as one sticky digit. Every halfway point between two neighbouring
// doubles has at most 767 significant digits, and the extended format's
// overflow threshold (2^16384 - 2^16319) has 4933, so 5000 digits decide
// both exactly.
constexpr std::size_t kKeptDigits = 5000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text into `form`; returns false when it is not of the number
// form. The significant digits are counted, and the first 19 gathered into
// the short form, on the way.
bool ReadForm(std::string_view text, std::string_view separator, DecimalValue& form)
{
    std::size_t pos = 0;
    const std::size_t end = text.size();
    std::size_t zerosSinceNonzero = 0;  // zeros after the last nonzero digit so far
    auto digitsFrom = [&](std::size_t start) {
        while (pos < end && IsDigit(text[pos])) {
            const auto digit = static_cast<std::uint64_t>(text[pos] - '0');
            if (digit == 0) {
                zerosSinceNonzero += form.significantDigits != 0 ? 1 : 0;
            } else {
                // "1002": at the 2, the zeros in between join the significand.
                form.significantDigits += form.significantDigits == 0 ? 1 : zerosSinceNonzero + 1;
                if (form.significantDigits <= DecimalValue::kShortDigits) {
                    for (std::size_t i = 0; i < zerosSinceNonzero; ++i) {
                        form.significand *= 10;
                    }
                    form.significand = form.significand * 10 + digit;
                }
                zerosSinceNonzero = 0;
            }
            ++pos;
        }
        return text.substr(start, pos - start);
    };

    while (pos < end && text[pos] == kBlank) {
        ++pos;
    }
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        form.negative = text[pos] == '-';
        ++pos;
    }
    form.integerDigits = digitsFrom(pos);
    bool readSeparator = false;
    if (text.substr(pos).starts_with(separator)) {
        pos += separator.size();
        readSeparator = true;
        form.fractionDigits = digitsFrom(pos);
    }
    if (form.integerDigits.empty() && !readSeparator) {
        return false;
    }
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        int exponent = 0;
        while (pos < end && IsDigit(text[pos]) && exponent < kExponentLimit) {
            exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        form.exponent = negativeExponent ? -exponent : exponent;
    }
    while (pos < end && text[pos] == kBlank) {
        ++pos;
    }
    form.scale = form.exponent - static_cast<std::int64_t>(form.fractionDigits.size()) +
                 static_cast<std::int64_t>(zerosSinceNonzero);
    return pos == end;
}

// Writes the value as "[-]D.DDDDe<exp>" for std::from_chars, with at most
// kKeptDigits significant digits plus a sticky digit. `significant` has no
// leading or trailing zeros and is not empty; the value is
// 0.<significant> x 10^leadExponent.
template <class Digits>
void WriteCanonical(bool negative, const Digits& significant, std::size_t count, std::int64_t leadExponent,
                    std::string& out)
{
    out.clear();
    if (negative) {
        out += '-';
    }
    const std::size_t kept = count < kKeptDigits ? count : kKeptDigits;
    for (std::size_t i = 0; i < kept; ++i) {
        out += significant(i);
        if (i == 0) {
            out += '.';
        }
    }
    if (kept < count) {
        out += '1';  // the dropped tail is nonzero (it has no trailing zeros)
    }
    out += 'e';
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, leadExponent - 1);
    out.append(buffer, result.ptr);
}

template <class Float>
std::errc Convert(const std::string& canonical, Float& value)
{
    return std::from_chars(canonical.data(), canonical.data() + canonical.size(), value).ec;
}

// The common case, decided exactly with one IEEE operation (Clinger's fast
// path): a significand of at most 2^53 and a power of ten up to 10^22 are
// both exact doubles, so m x 10^k or m / 10^k, rounded once to nearest, is
// the correctly rounded value. "2.5" is 25 / 10; "1e10" is 1 x 10^10.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::int64_t kLargestExactPower = 22;
constexpr std::uint64_t kLargestExactSignificand = std::uint64_t{1} << 53;

bool TryFastPath(const DecimalValue& form, double& value)
{
    if (!form.IsShort() || form.significand > kLargestExactSignificand || form.scale < -kLargestExactPower ||
        form.scale > kLargestExactPower) {
        return false;
    }
    const auto exact = static_cast<double>(form.significand);
    value = form.scale >= 0 ? exact * kExactPowersOfTen[form.scale] : exact / kExactPowersOfTen[-form.scale];
    if (form.negative) {
        value = -value;
    }
    return true;
}

double NotANumber(std::string_view text, std::optional<Failure>& failure)
{
    failure.emplace(std::in_place_type<EConvertError>, ConvertErrorMessage(text));
    return 0;
}

}  // namespace

double ParseNumber(std::string_view text)
{
    DecimalValue form;
    return ParseNumber(text, form);
}

double ParseNumber(std::string_view text, DecimalValue& exact)
{
    std::optional<Failure> failure;
    const double value = ParseNumber(text, exact, failure);
    if (failure) {
        Raise(*failure);
    }
    return value;
}

double ParseNumber(std::string_view text, DecimalValue& exact, std::optional<Failure>& failure)
{
    exact = DecimalValue{};
    if (!ReadForm(text, DecimalSeparator(), exact)) {
        return NotANumber(text, failure);
    }
    if (exact.IsZero()) {
        return exact.negative ? -0.0 : 0.0;
    }
    if (double value = 0; TryFastPath(exact, value)) {
        return value;
    }

    // The digits of both parts as one sequence, without leading or trailing
    // zeros: value = 0.<significant digits> x 10^leadExponent.
    const std::string_view integer = exact.integerDigits;
    const std::string_view fraction = exact.fractionDigits;
    const std::size_t total = integer.size() + fraction.size();
    auto digitAt = [&](std::size_t i) { return i < integer.size() ? integer[i] : fraction[i - integer.size()]; };
    std::size_t first = 0;
    while (first < total && digitAt(first) == '0') {
        ++first;
    }
    const std::size_t count = exact.significantDigits;
    const std::int64_t leadExponent = exact.scale + static_cast<std::int64_t>(count);
    if (leadExponent >= kLeadExponentBeyondExtended) {
        return NotANumber(text, failure);
    }
    if (leadExponent <= kLeadExponentRoundsToZero) {
        return exact.negative ? -0.0 : 0.0;
    }

    thread_local std::string canonical;
    WriteCanonical(
        exact.negative, [&](std::size_t i) { return digitAt(first + i); }, count, leadExponent, canonical);

    double value = 0;
    if (Convert(canonical, value) == std::errc{}) {
        return value;
    }
    // Out of the double's range: below it the value rounds to zero; above it
    // the extended range decides between "not a number" and overflow.
    if (leadExponent < 0) {
        return exact.negative ? -0.0 : 0.0;
    }
    long double extended = 0;
    if (Convert(canonical, extended) != std::errc{}) {
        return NotANumber(text, failure);
    }
    failure = OverflowFailure();
    return 0;
}

}  // namespace quadroots::solver
