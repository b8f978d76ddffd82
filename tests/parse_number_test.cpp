/*
 * Checks which texts ParseNumber accepts, the exact double each gives, and which of two exceptions
 * refuses the rest. Table rows and hand-built long texts both go through ExpectParse, which
 * compares the result bit for bit or the failure message in full. The separator ParseNumber
 * expects is state outside its arguments, so each test holds a ScopedNumericLocale while it
 * parses. The range limits are recomputed in integer arithmetic, so the expected cuts do not lean
 * on the floating-point code under test.
 */
#include "solver/parse_number.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <fpu_control.h>
#include <limits>
#include <string>
#include <vector>

#include "solver/failures.h"
#include "solver/float_environment.h"
#include "solver/number_settings.h"
#include "support/float_bits.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

using testing::HexFloat;
using testing::SameBits;

// The two failures stand for different ranges: a number too large for a double but within the
// extended format is kOverflow, while malformed text and numbers beyond the extended format are
// both kConvertError.
enum class Outcome { kValue, kConvertError, kOverflow };

// The name becomes part of the gtest test name in the instantiated tables, so there it must be
// unique and hold only letters, digits and underscores. Rows that expect a failure leave value at
// 0, and it is not read.
struct ParseRow {
    const char* name;
    std::string text;
    Outcome outcome;
    double value = 0;  // checked bit for bit, sign included, when kValue
};

// Lets gtest print a row by its name in place of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ParseRow& row) { return out << row.name; }

// Runs one row: first the outcome kind, then the sign bit and the exact bits.
void ExpectParse(const ParseRow& row)
{
    SCOPED_TRACE(std::string("text \"") + row.text + "\"");
    switch (row.outcome) {
    case Outcome::kValue: {
        double parsed = 0;
        // On an exception this returns from ExpectParse, so the initial 0 is never compared as if
        // it had been parsed. The caller still goes on to its next text.
        ASSERT_NO_THROW(parsed = ParseNumber(row.text));
        // Needed because -0.0 == 0.0 holds: "-0" read as plain zero would pass an ordinary
        // comparison.
        EXPECT_EQ(std::signbit(parsed), std::signbit(row.value));
        EXPECT_TRUE(SameBits(parsed, row.value)) << HexFloat(parsed) << " != " << HexFloat(row.value);
        break;
    }
    case Outcome::kConvertError:
        try {
            (void)ParseNumber(row.text);
            // Reached only when ParseNumber returns, which for this row is itself the error.
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& failure) {
            // The message must quote the text as given, outer blanks included, so " 5%s%d " also
            // shows that the text is not used as a format string.
            EXPECT_EQ(failure.Message(), "'" + row.text + "' is not a valid floating point value");
        }
        break;
    case Outcome::kOverflow:
        try {
            (void)ParseNumber(row.text);
            ADD_FAILURE() << "accepted";
        } catch (const EOverflow& failure) {
            EXPECT_EQ(failure.Message(), "Floating point overflow");
        }
        break;
    }
}

class ParseWithPoint : public ::testing::TestWithParam<ParseRow> {
protected:
    // Being a member, it is constructed before the test body of each row and destroyed after it,
    // so rows do not depend on the order they run in.
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_P(ParseWithPoint, Row) { ExpectParse(GetParam()); }

constexpr double kMaxDouble = std::numeric_limits<double>::max();
// This is 2^-1074, about 4.94e-324. Half of it, about 2.47e-324, is the border between rounding to
// zero and rounding to this value, hence the rows 2e-324 and 3e-324.
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// Rows about form, not size. A mantissa may lack digits if it has a separator, so "." is zero, but
// "e5" has neither and fails. An exponent without digits counts as none, so "1e+" is 1. Only
// ordinary blanks at the ends are skipped.
INSTANTIATE_TEST_SUITE_P(
    Form, ParseWithPoint,
    ::testing::Values(
        ParseRow{"blanks_around_are_skipped", "  2  ", Outcome::kValue, 2},
        ParseRow{"plus_sign", "+3", Outcome::kValue, 3}, ParseRow{"trailing_separator", "5.", Outcome::kValue, 5},
        ParseRow{"leading_separator", ".5", Outcome::kValue, 0x1p-1},
        ParseRow{"lone_separator_is_zero", ".", Outcome::kValue, 0.0},
        ParseRow{"minus_zero_keeps_sign", "-0", Outcome::kValue, -0.0},
        ParseRow{"minus_separator_is_negative_zero", "-.", Outcome::kValue, -0.0},
        ParseRow{"exponent_without_digits", "1e", Outcome::kValue, 1},
        ParseRow{"exponent_sign_without_digits_plus", "1e+", Outcome::kValue, 1},
        ParseRow{"exponent_sign_without_digits_minus", "1e-", Outcome::kValue, 1},
        ParseRow{"capital_exponent_with_sign", "1E+3", Outcome::kValue, 1000},
        ParseRow{"leading_zero_and_negative_exponent", "0500e-2", Outcome::kValue, 5},
        ParseRow{"exponent_after_lone_separator", ".e5", Outcome::kValue, 0.0},
        ParseRow{"empty_text", "", Outcome::kConvertError},
        ParseRow{"blanks_only_are_quoted", "   ", Outcome::kConvertError},
        ParseRow{"plus_alone", "+", Outcome::kConvertError}, ParseRow{"minus_alone", "-", Outcome::kConvertError},
        ParseRow{"exponent_without_mantissa", "e5", Outcome::kConvertError},
        ParseRow{"blank_after_sign", "- 5", Outcome::kConvertError},
        ParseRow{"blank_before_exponent", "5 e3", Outcome::kConvertError},
        ParseRow{"blank_inside_exponent", "1e 5", Outcome::kConvertError},
        ParseRow{"thousands_grouping", "1 000", Outcome::kConvertError},
        ParseRow{"comma_is_not_the_separator", "1,5", Outcome::kConvertError},
        ParseRow{"second_sign", "+-1", Outcome::kConvertError},
        ParseRow{"tab_is_not_a_blank", "\t1", Outcome::kConvertError},
        ParseRow{"no_break_space_is_not_a_blank", "1\u00a0", Outcome::kConvertError},
        ParseRow{"infinity_word", "INF", Outcome::kConvertError}, ParseRow{"nan_word", "NAN", Outcome::kConvertError},
        ParseRow{"hexadecimal_prefix", "0x10", Outcome::kConvertError},
        ParseRow{"second_separator", "1.5.", Outcome::kConvertError},
        ParseRow{"percent_sign_quoted_unchanged", " 5%s%d ", Outcome::kConvertError}),
    [](const auto& row) { return std::string(row.param.name); });

// Rows about size and rounding. 1e4932 fits the extended format, whose largest value is about
// 1.19e4932, but not a double, so it overflows; 1e4933 fits neither and is refused. The exponent
// stops short of 5000 whatever the mantissa: 0e4999 is zero, 0e5000 an error. The tie rows are 1 +
// 2^-53 and 1 + 3 x 2^-53, each midway between two doubles, and go to the neighbour with an even
// last bit.
INSTANTIATE_TEST_SUITE_P(
    Range, ParseWithPoint,
    ::testing::Values(ParseRow{"exponent_500_overflows_double", "1e500", Outcome::kOverflow},
                      ParseRow{"exponent_leading_zero_counts_for_nothing", "1e0500", Outcome::kOverflow},
                      ParseRow{"within_extended_beyond_double", "1e4932", Outcome::kOverflow},
                      ParseRow{"negative_beyond_double", "-1e400", Outcome::kOverflow},
                      ParseRow{"beyond_extended", "1e4933", Outcome::kConvertError},
                      ParseRow{"exponent_4999_beyond_extended", "1e4999", Outcome::kConvertError},
                      ParseRow{"exponent_digit_left_unread", "1e5000", Outcome::kConvertError},
                      ParseRow{"zero_with_exponent_digit_left_unread", "0e5000", Outcome::kConvertError},
                      ParseRow{"zero_with_huge_exponent", "0e4999", Outcome::kValue, 0.0},
                      ParseRow{"largest_double", "1.7976931348623158e308", Outcome::kValue, kMaxDouble},
                      ParseRow{"just_past_largest_double", "1.7976931348623159e308", Outcome::kOverflow},
                      ParseRow{"underflow_to_zero", "1e-400", Outcome::kValue, 0.0},
                      ParseRow{"underflow_far_below_extended", "1e-4999", Outcome::kValue, 0.0},
                      ParseRow{"underflow_keeps_sign", "-1e-400", Outcome::kValue, -0.0},
                      ParseRow{"below_half_smallest_subnormal", "2e-324", Outcome::kValue, 0.0},
                      ParseRow{"rounds_to_smallest_subnormal", "3e-324", Outcome::kValue, kMinSubnormal},
                      ParseRow{"thirty_digits_round_once", "123456789012345678901234567890", Outcome::kValue,
                               0x1.8ee90ff6c373ep+96},
                      ParseRow{"tie_rounds_to_even_down", "1.00000000000000011102230246251565404236316680908203125",
                               Outcome::kValue, 1.0},
                      ParseRow{"tie_rounds_to_even_up", "1.00000000000000033306690738754696212708950042724609375",
                               Outcome::kValue, 0x1.0000000000002p+0},
                      ParseRow{"one_tenth", "0.1", Outcome::kValue, 0x1.999999999999ap-4}),
    [](const auto& row) { return std::string(row.param.name); });

// Texts too long to spell in a table: the digits past the first thousands
// still decide the rounding, and a text of any length is read.
TEST(ParseLongTexts, DigitFarPastTheTieStillRoundsUp)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    // Exactly 1 + 2^-53, midway between 1 and the next double. Zeros after it change nothing, but
    // one nonzero digit, however far out, puts the value above the midpoint and must round it up.
    const std::string tie = "1.00000000000000011102230246251565404236316680908203125";
    ExpectParse({"tie_alone", tie, Outcome::kValue, 1.0});
    ExpectParse({"tie_then_zeros", tie + std::string(6000, '0'), Outcome::kValue, 1.0});
    ExpectParse({"tie_then_far_digit", tie + std::string(6000, '0') + "1", Outcome::kValue, 0x1.0000000000001p+0});
}

TEST(ParseLongTexts, MegabyteTexts)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    const std::size_t mebibyte = std::size_t{1} << 20;
    ExpectParse({"leading_zeros", std::string(mebibyte, '0') + "1", Outcome::kValue, 1.0});
    ExpectParse({"fraction_zeros", "0." + std::string(mebibyte, '0') + "1", Outcome::kValue, 0.0});
    ExpectParse({"huge_integer", std::string(mebibyte, '7'), Outcome::kConvertError});
    // 10^1048576 x 10^-499 is still 10^1048077, far beyond the extended format, so the negative
    // exponent does not rescue it.
    ExpectParse({"huge_integer_scaled_down", "1" + std::string(mebibyte, '0') + "e-499", Outcome::kConvertError});
    // The value is 2.5 x 10^-4502: the exponent lifts it, but it stays far below the smallest
    // subnormal and gives zero.
    ExpectParse({"huge_fraction_scaled_up", "0." + std::string(5000, '0') + "25e499", Outcome::kValue, 0.0});
    ExpectParse({"trailing_blanks", "2" + std::string(mebibyte, ' '), Outcome::kValue, 2.0});
}

// The extended format overflows, rounding to nearest, from the midpoint
// between its largest value (2^16384 - 2^16320) and 2^16384 on: that is
// 2^16384 - 2^16319 = 2^16319 x (2^65 - 1), a 4933-digit integer recomputed
// here. Just below it a text is an overflowing double; from it on it is not
// a number.
std::string ExtendedOverflowThreshold(bool minusOne)
{
    std::vector<std::uint32_t> limbs{1};  // base 10^9, least significant first
    // Each limb is below 10^9 and the largest factor used is 2^33, so product stays below 2^64. A
    // single factor of 2^65 would not fit, which is why that step is split in two.
    auto multiply = [&](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t product = limb * factor + carry;
            limb = static_cast<std::uint32_t>(product % 1000000000U);
            carry = product / 1000000000U;
        }
        // A loop, since 2^33 is more than 10^9 and the last carry can therefore fill more than one
        // limb.
        while (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000U));
            carry /= 1000000000U;
        }
    };
    for (int i = 0; i < 16319; ++i) {
        multiply(2);
    }
    // x (2^65 - 1) = x 2^65 - x, done as x (2^32)(2^33) then one subtraction.
    std::vector<std::uint32_t> base = limbs;
    multiply(std::uint64_t{1} << 32);
    multiply(std::uint64_t{1} << 33);
    // Starting with a borrow of 1 takes one more from the whole number, which gives the integer
    // just below the threshold.
    std::int64_t borrow = minusOne ? 1 : 0;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        // base is the shorter number, so its absent upper limbs count as 0. The lowest possible
        // digit is 0 - 999999999 - 1 = -10^9, so adding 10^9 once always brings it back into
        // range.
        std::int64_t digit = static_cast<std::int64_t>(limbs[i]) - (i < base.size() ? base[i] : 0) - borrow;
        borrow = digit < 0 ? 1 : 0;
        limbs[i] = static_cast<std::uint32_t>(digit + borrow * 1000000000);
    }
    // Zero limbs at the top would put leading zeros in the text and spoil its digit count. One
    // limb is kept in any case, so back() stays valid.
    while (limbs.size() > 1 && limbs.back() == 0) {
        limbs.pop_back();
    }
    // Only the top limb is written without padding; the others are filled to nine digits. Limbs
    // {5, 12} give "12000000005", where plain joining would give "125".
    std::string text = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs[i]);
        text += std::string(9 - part.size(), '0') + part;
    }
    return text;
}

TEST(ParseLongTexts, ExtendedRangeEndsExactlyAtItsRoundingThreshold)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    const std::string threshold = ExtendedOverflowThreshold(false);
    // Checks the helper before its result is used: with a wrong threshold the rows below would
    // prove nothing.
    ASSERT_EQ(threshold.size(), 4933U);
    ASSERT_EQ(threshold.substr(0, 12), "118973149535");
    ExpectParse({"at_threshold", threshold, Outcome::kConvertError});
    ExpectParse({"one_below_threshold", ExtendedOverflowThreshold(true), Outcome::kOverflow});
    // These two texts differ by one in the twentieth significant digit, and the threshold lies
    // between them.
    ExpectParse({"scientific_below", "1.1897314953572317650e4932", Outcome::kOverflow});
    ExpectParse({"scientific_above", "1.1897314953572317651e4932", Outcome::kConvertError});
    // The cut on the leading digit's exponent: the threshold has 4933 digits,
    // so 0.1e4934 = 10^4933 is the first power of ten beyond it.
    EXPECT_EQ(kLeadExponentBeyondExtended, static_cast<std::int64_t>(threshold.size()) + 1);
    ExpectParse({"first_power_past_the_cut", "0.1e4934", Outcome::kConvertError});
    // Written as 0.99e4933 this is one short of the cut at 4934, yet above the threshold near
    // 1.19e4932, so the cut alone cannot account for its refusal.
    ExpectParse({"last_digits_before_the_cut", "9.9e4932", Outcome::kConvertError});
}

// 2^1075, half the smallest subnormal inverted, has 324 digits: every value
// below 10^-324 rounds to a zero double, and 10^-324 x 2.5 does not.
TEST(ParseLongTexts, ZeroCutIsBelowHalfTheSmallestSubnormal)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    std::vector<std::uint32_t> limbs{1};  // 2^1075 in base 10^9, least significant first
    for (int i = 0; i < 1075; ++i) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs) {
            // At most 2 x 999999999 + 1, which fits 32 bits. The carry is therefore 0 or 1, and
            // one new limb is enough for it.
            const std::uint32_t doubled = limb * 2 + carry;
            limb = doubled % 1000000000U;
            carry = doubled / 1000000000U;
        }
        if (carry != 0) {
            limbs.push_back(carry);
        }
    }
    // Every limb below the top one stands for nine digits, leading zeros included: 36 limbs with a
    // nine-digit top give 35 x 9 + 9 = 324.
    const std::size_t digits = (limbs.size() - 1) * 9 + std::to_string(limbs.back()).size();
    EXPECT_EQ(kLeadExponentRoundsToZero, -static_cast<std::int64_t>(digits));
    ExpectParse({"just_below_the_cut", "9.99e-325", Outcome::kValue, 0.0});
    // Just over 2^-1075, about 2.47e-324, so it rounds up to the smallest subnormal.
    ExpectParse({"just_above_half_the_smallest", "2.5e-324", Outcome::kValue, kMinSubnormal});
}

// The example of the exact value's comment, and a long text's digit count.
TEST(ParseExactValue, DigitsSignificandAndScale)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    // One object serves all four calls, so the later checks also show that values from an earlier
    // text are replaced.
    DecimalValue exact;
    EXPECT_EQ(ParseNumber("-0012.500e1", exact), -125.0);
    EXPECT_TRUE(exact.negative);
    // The digit strings keep their zeros as written, while significantDigits and significand leave
    // out the outer ones: 0012.500 has the three digits 125.
    EXPECT_EQ(exact.integerDigits, "0012");
    EXPECT_EQ(exact.fractionDigits, "500");
    EXPECT_EQ(exact.exponent, 1);
    EXPECT_EQ(exact.significantDigits, 3U);
    EXPECT_TRUE(exact.IsShort());
    EXPECT_EQ(exact.significand, 125U);
    // 12.5 is 125 x 10^-1, and the written exponent 1 brings the scale to 0.
    EXPECT_EQ(exact.scale, 0);
    // 1002.0030e-5: "1002003", 7 digits, 1002003 x 10^-8.
    EXPECT_EQ(ParseNumber("1002.0030e-5", exact), 0.01002003);
    EXPECT_EQ(exact.significand, 1002003U);
    EXPECT_EQ(exact.scale, -8);
    // This number is below 2^64, about 1.8 x 10^19, so not being short is more than a matter of
    // overflowing 64 bits.
    const std::string twenty = "12345678901234567891";
    (void)ParseNumber(twenty, exact);
    EXPECT_EQ(exact.significantDigits, 20U);
    EXPECT_FALSE(exact.IsShort());
    (void)ParseNumber("-0.000", exact);
    EXPECT_TRUE(exact.IsZero());
}

class ParseWithComma : public ::testing::TestWithParam<ParseRow> {
protected:
    testing::ScopedNumericLocale locale_{testing::kCommaLocale};
};

TEST_P(ParseWithComma, Row) { ExpectParse(GetParam()); }

// The locale's separator replaces the point and does not join it: "1.5" is refused here just as
// "1,5" is under the point locale.
INSTANTIATE_TEST_SUITE_P(Separator, ParseWithComma,
                         ::testing::Values(ParseRow{"comma_fraction", "1,5", Outcome::kValue, 1.5},
                                           ParseRow{"point_rejected", "1.5", Outcome::kConvertError},
                                           ParseRow{"lone_comma", ",", Outcome::kValue, 0.0},
                                           ParseRow{"minus_comma", "-,", Outcome::kValue, -0.0},
                                           ParseRow{"comma_with_exponent", " -2,5e-1 ", Outcome::kValue, -0.25},
                                           ParseRow{"two_commas", "1,5,", Outcome::kConvertError}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ParseWithMultibyteSeparator, WholeCharacterIsTheSeparator)
{
    testing::ScopedNumericLocale locale{testing::kArabicSeparatorLocale};
    // Stops the test if the locale did not take effect, since the rows below would then be read
    // with another separator.
    ASSERT_EQ(DecimalSeparator(), "\u066b");
    ExpectParse({"full_separator", "1\u066b5", Outcome::kValue, 1.5});
    ExpectParse({"separator_alone", "\u066b", Outcome::kValue, 0.0});
    // U+066B is the two bytes D9 AB in UTF-8, so a match on the first byte alone must not pass as
    // a separator.
    ExpectParse({"first_byte_only", "1\xd9", Outcome::kConvertError});
    ExpectParse({"point", "1.5", Outcome::kConvertError});
}

// The control settings stay as they were, and a failure leaves the status
// flags clear, whichever path the text takes.
TEST(ParseEnvironment, ControlSettingsKeptAndFailuresReset)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    ResetFloatEnvironment();
    // Reads the x87 control word, which holds the precision, the rounding mode and the exception
    // masks. A parse that changed one of them and did not put it back would alter later extended
    // arithmetic on this thread.
    auto controlWord = [] {
        fpu_control_t word = 0;
        _FPU_GETCW(word);
        return word;
    };
    const fpu_control_t before = controlWord();
    for (const char* text : {"2.5", "0.1", "123456789012345678901234567890", "3e-324", "1e-400"}) {
        (void)ParseNumber(text);
        EXPECT_EQ(controlWord(), before) << text;
    }
    for (const char* text : {"1e400", "1.7976931348623159e308"}) {
        // Raised beforehand so that the check for no flags shows that the failing call cleared
        // them, not merely that it raised none.
        std::feraiseexcept(FE_INEXACT);
        EXPECT_THROW((void)ParseNumber(text), EOverflow);
        EXPECT_EQ(controlWord(), before) << text;
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << text;
    }
}

TEST(ParseEnvironment, FailuresLeaveSeparatorAlone)
{
    testing::ScopedNumericLocale locale{testing::kCommaLocale};
    EXPECT_THROW((void)ParseNumber("x"), EConvertError);
    EXPECT_THROW((void)ParseNumber("1e400"), EOverflow);
    // Both failures come first, so this and the parse below show that an exception leaves the
    // comma in force.
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(ParseNumber("2,5"), 2.5);
}

}  // namespace
}  // namespace quadroots::solver
