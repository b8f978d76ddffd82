#include "solver/exact_number_text.h"

#include <algorithm>
#include <array>

#include "solver/format_number.h"
#include "solver/integer_coefficients.h"

namespace quadroots::solver {
namespace {

constexpr std::size_t kRoundedDigits = 15;
// Digits enough that a rounding to 15 sees its 16th digit and one beyond.
constexpr long kDigitsToRound = static_cast<long>(kRoundedDigits) + 2;

// The value 0.d1...dk x 10^e, the digits without leading zeros, in the
// layout of FormatNumber.
std::string Layout(bool negative, std::string digits, long e)
{
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string text;
    AppendNumberLayout(text, negative, digits, e);
    return text;
}

// Rounds the digits (the first nonzero) to 15, to nearest,
// ties to even; `sticky` says that nonzero digits follow those given. A
// carry out of the first digit raises the exponent: 9999999999999999 x
// 10^-16 -> 1 x 10^0.
void RoundTo15(std::string& digits, long& e, bool sticky)
{
    if (digits.size() <= kRoundedDigits) {
        digits.resize(kRoundedDigits + 1, '0');  // 4 and more after: 4000000000000000
    }
    const char next = digits[kRoundedDigits];
    const bool beyond = sticky || digits.find_first_not_of('0', kRoundedDigits + 1) != std::string::npos;
    const bool odd = (digits[kRoundedDigits - 1] - '0') % 2 == 1;
    const bool up = next > '5' || (next == '5' && (beyond || odd));
    digits.resize(kRoundedDigits);
    if (!up) {
        return;
    }
    std::size_t i = kRoundedDigits;
    while (i > 0 && digits[i - 1] == '9') {
        digits[--i] = '0';
    }
    if (i == 0) {
        digits = "1";
        ++e;
    } else {
        ++digits[i - 1];
    }
}

std::string Rounded(bool negative, std::string digits, long e, bool sticky)
{
    RoundTo15(digits, e, sticky);
    return Layout(negative, std::move(digits), e);
}

// The exponent n of 10^n when `denominator` divides it exactly, the least
// such n; -1 when the decimal does not terminate.
long TerminatingExponent(const mpz_class& denominator, mpz_class& numeratorFactor)
{
    mpz_class rest = denominator;
    const mpz_class two = 2;
    const mpz_class five = 5;
    const auto twos = static_cast<long>(mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), two.get_mpz_t()));
    const auto fives = static_cast<long>(mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t()));
    if (rest != 1) {
        return -1;
    }
    const long n = std::max(twos, fives);
    // 10^n / (2^twos 5^fives) = 2^(n - twos) 5^(n - fives)
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, static_cast<unsigned long>(n - twos));
    numeratorFactor = power;
    mpz_ui_pow_ui(power.get_mpz_t(), 5, static_cast<unsigned long>(n - fives));
    numeratorFactor *= power;
    return n;
}

// The digits of |integer| x 10^exponent for a rounding or an exact text,
// with the exponent e of 0.d1d2... x 10^e, and whether nonzero digits
// follow those given. A long integer gives only its leading 40 or 41 digits
// (the quotient by a power of ten): its other digits matter only as zero or
// not, and writing out millions of them would cost seconds.
struct LeadingDigits {
    std::string digits;
    long e = 0;
    bool sticky = false;
};

LeadingDigits Leading(const mpz_class& integer, long exponent)
{
    constexpr std::size_t kKept = kExactDigits;
    const mpz_class magnitude = abs(integer);
    const std::size_t estimate = mpz_sizeinbase(magnitude.get_mpz_t(), 10);
    LeadingDigits leading;
    long dropped = 0;
    if (estimate > kKept + 1) {
        dropped = static_cast<long>(estimate - kKept);
        mpz_class quotient;
        mpz_class remainder;
        mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), magnitude.get_mpz_t(),
                    PowerOfTen(static_cast<unsigned long>(dropped)).get_mpz_t());
        leading.digits = quotient.get_str();
        leading.sticky = remainder != 0;
    } else {
        leading.digits = magnitude.get_str();
    }
    leading.e = static_cast<long>(leading.digits.size()) + dropped + exponent;
    return leading;
}

}  // namespace

std::string WithTrueMinus(std::string_view number)
{
    std::string text;
    for (const char character : number) {
        if (character == '-') {
            text += "\u2212";
        } else {
            text += character;
        }
    }
    return text;
}

std::size_t DigitCount(const mpz_class& integer)
{
    // mpz_sizeinbase is exact in base 10 or one too large; the exact count
    // is taken from the digits when it can decide a form's length.
    const std::size_t estimate = mpz_sizeinbase(integer.get_mpz_t(), 10);
    if (estimate > kExactDigits + 1) {
        return estimate;
    }
    return mpz_class(abs(integer)).get_str().size();
}

NumberText DecimalText(const mpz_class& integer, long exponent)
{
    if (integer == 0) {
        return {"0", true};
    }
    LeadingDigits leading = Leading(integer, exponent);
    std::string& digits = leading.digits;
    digits.resize(digits.find_last_not_of('0') + 1);
    if (!leading.sticky && digits.size() <= kExactDigits) {
        return {Layout(integer < 0, std::move(digits), leading.e), true};
    }
    return {Rounded(integer < 0, std::move(digits), leading.e, leading.sticky), false};
}

NumberText TypedValueText(const DecimalValue& value)
{
    const std::array<const DecimalValue*, 1> values{&value};
    std::array<mpz_class, 1> integer;
    ScaleToIntegers(values, integer);
    return DecimalText(integer[0], integer[0] == 0 ? 0 : static_cast<long>(LeastScale(values)));
}

std::string RoundedDecimalText(const mpz_class& integer, long exponent)
{
    if (integer == 0) {
        return "0";
    }
    LeadingDigits leading = Leading(integer, exponent);
    return Rounded(integer < 0, std::move(leading.digits), leading.e, leading.sticky);
}

NumberText RationalText(mpq_class value)
{
    value.canonicalize();
    const mpz_class& numerator = value.get_num();
    const mpz_class& denominator = value.get_den();
    if (mpz_class factor; numerator != 0) {
        if (const long n = TerminatingExponent(denominator, factor); n >= 0) {
            return DecimalText(numerator * factor, -n);
        }
    } else {
        return {"0", true};
    }
    if (DigitCount(numerator) + DigitCount(denominator) <= kExactDigits) {
        return {numerator.get_str() + "/" + denominator.get_str(), true};
    }
    return RoundedRationalText(value);
}

NumberText RoundedRationalText(mpq_class value)
{
    value.canonicalize();
    const mpz_class& numerator = value.get_num();
    const mpz_class& denominator = value.get_den();
    if (numerator == 0) {
        return {"0", true};
    }
    // |p| 10^n / q with n chosen so that the quotient has 17 digits or more.
    const long n = std::max(
        0L, kDigitsToRound + static_cast<long>(DigitCount(denominator)) - static_cast<long>(DigitCount(numerator)));
    mpz_class quotient;
    mpz_class remainder;
    const mpz_class scaled = abs(numerator) * PowerOfTen(static_cast<unsigned long>(n));
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaled.get_mpz_t(), denominator.get_mpz_t());
    std::string digits = quotient.get_str();
    const long e = static_cast<long>(digits.size()) - n;
    const bool sticky = remainder != 0;
    digits.resize(digits.find_last_not_of('0') + 1);
    if (!sticky && digits.size() <= kRoundedDigits) {
        return {Layout(numerator < 0, std::move(digits), e), true};
    }
    return {Rounded(numerator < 0, std::move(digits), e, sticky), false};
}

std::string RoundedSquareRootText(const mpz_class& radicand, long exponent)
{
    // sqrt(N) = sqrt(N') x 10^t for N' = N / 10^(2t): of a long radicand
    // its leading 40 or so digits decide the root's leading 20, the rest
    // only whether the root is exact, so floor(sqrt(floor(N'))) 10^t gives
    // the root's first digits and whether more follow.
    const auto digits = static_cast<long>(DigitCount(radicand));
    const long t = std::max(0L, (digits - 2 * kDigitsToRound - 2) / 2);
    mpz_class leading = radicand;
    bool sticky = false;
    if (t > 0) {
        mpz_class remainder;
        mpz_tdiv_qr(leading.get_mpz_t(), remainder.get_mpz_t(), radicand.get_mpz_t(),
                    PowerOfTen(static_cast<unsigned long>(2 * t)).get_mpz_t());
        sticky = remainder != 0;
    }
    // floor(sqrt(N' 10^(2n))) with 17 digits or more: N' 10^(2n) of 33 or more.
    const long n = std::max(0L, (2 * kDigitsToRound - static_cast<long>(DigitCount(leading)) + 1) / 2);
    const mpz_class scaled = leading * PowerOfTen(static_cast<unsigned long>(2 * n));
    mpz_class root;
    mpz_class remainder;
    mpz_sqrtrem(root.get_mpz_t(), remainder.get_mpz_t(), scaled.get_mpz_t());
    std::string rootDigits = root.get_str();
    const long e = static_cast<long>(rootDigits.size()) + exponent + t - n;
    return Rounded(false, std::move(rootDigits), e, sticky || remainder != 0);
}

}  // namespace quadroots::solver
