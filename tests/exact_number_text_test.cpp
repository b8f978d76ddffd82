/*
 * Checks how exact integers, fractions, square roots and typed decimals are written, with GMP
 * numbers as input. A NumberText carries the text and a flag that is false once the digits were
 * rounded to fifteen, so the tables compare both. The texts use the locale's decimal separator, so
 * their tests share a fixture that sets a point, and one test lays a comma over it. Inputs stand
 * close to the limits: forty or forty-one digits, 1e-4, 1e15, a carry, a tie.
 */
#include "solver/exact_number_text.h"

#include <gtest/gtest.h>

#include <string>

#include "solver/parse_number.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

class ExactText : public ::testing::Test {
protected:
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

// Takes the digits as text, since these values can exceed the built-in integer types. Base 10 is
// spelled out because GMP's default would read a leading 0 as octal.
mpz_class Integer(const char* digits) { return mpz_class(digits, 10); }

struct DecimalRow {
    const char* name;
    const char* integer;
    // Power of ten that scales integer: 1156 with -2 is 11.56.
    long exponent;
    const char* text;
    bool exact;
};

TEST_F(ExactText, DecimalsInTheLayoutOfFormatNumber)
{
    // 602 digits, so the rounded text 4E601 hides the final 1 and the flag alone tells of it. The
    // string must outlive rows, which holds its c_str() pointer.
    const std::string farOne = "4" + std::string(600, '0') + "1";
    const DecimalRow rows[] = {
        {"zero", "0", 7, "0", true},
        {"two_places", "1156", -2, "11.56", true},
        {"trailing_zeros_dropped", "-289000", -5, "-2.89", true},
        {"small_plain_down_to_1e-4", "123", -6, "0.000123", true},
        {"below_1e-4_scientific", "1", -5, "1E-5", true},
        {"sixteen_digit_integer_scientific_like_format_number", "1", 15, "1E15", true},
        {"long_integer_scientific_all_digits", "12345678901234567890", 0, "1.234567890123456789E19", true},
        {"huge_power_exact", "-4", 600, "-4E600", true},
        {"forty_digits_exact", "1234567890123456789012345678901234567891", -40,
         "0.1234567890123456789012345678901234567891", true},
        {"forty_one_digits_rounded", "12345678901234567890123456789012345678901", 0, "1.23456789012346E40", false},
        // 41 digits and more, the last nonzero: a tie cannot happen.
        {"sixteenth_digit_five_rounds_up", "123456789012345500000000000000000000000001", 0, "1.23456789012346E41",
         false},
        {"rounding_carries_out_of_the_first_digit", "99999999999999999999999999999999999999999", -41, "1", false},
        {"near_4e300_minus_one", "-3999999999999999999999999999999999999999999999", 0, "-4E45", false},
        {"few_digits_then_far_a_one", farOne.c_str(), 0, "4E601", false},
    };
    for (const DecimalRow& row : rows) {
        const NumberText text = DecimalText(Integer(row.integer), row.exponent);
        EXPECT_EQ(text.text, row.text) << row.name;
        EXPECT_EQ(text.exact, row.exact) << row.name;
    }
}

TEST_F(ExactText, RationalsAsDecimalFractionOrRounded)
{
    EXPECT_EQ(RationalText(mpq_class(17, 4)).text, "4.25");
    // GMP's two-argument constructor does not canonicalize, so 4/12 arrives unreduced and
    // RationalText has to do the reducing.
    EXPECT_EQ(RationalText(mpq_class(4, 12)).text, "1/3");  // reduced
    EXPECT_EQ(RationalText(mpq_class(-18, 12)).text, "-1.5");
    EXPECT_EQ(RationalText(mpq_class(0, 5)).text, "0");
    // 2^-60 terminates in 42 digits: a terminating value is never a
    // fraction over a power of two, but its decimal, here rounded.
    mpq_class tiny(1);
    tiny /= mpq_class(mpz_class(1) << 60);
    EXPECT_EQ(RationalText(tiny).text, "8.67361737988404E-19");
    EXPECT_FALSE(RationalText(tiny).exact);
    // 2^-20 is 95367431640625 x 10^-20, only fourteen digits, so it is written whole.
    EXPECT_EQ(RationalText(mpq_class(1, 1 << 20)).text, "9.5367431640625E-7");
    // 2/3 with 21 digits over 21: neither form is short.
    const NumberText rounded =
        RationalText(mpq_class(Integer("200000000000000000000"), Integer("300000000000000000001")));
    EXPECT_EQ(rounded.text, "0.666666666666667");
    EXPECT_FALSE(rounded.exact);
}

TEST_F(ExactText, RationalsToFifteenDigitsAtMost)
{
    struct Row {
        const char* name;
        mpq_class value;
        const char* text;
        bool exact;
    };
    // The tie is 0.1234567890123445, exactly halfway at its sixteenth digit, so the even 4 before
    // it stays. The value over 4 is -24999999999999999999, one short of 2.5 x 10^19 in size, and
    // rounding carries through its nines. 1/6 becomes a decimal here, where RationalText keeps 1/3
    // a fraction.
    const Row rows[] = {
        {"short_decimal_exact", mpq_class(-3, 2), "-1.5", true},
        {"fifteen_digits_exact", mpq_class(Integer("123456789012345")), "123456789012345", true},
        {"sixteenth_digit_rounds_up", mpq_class(Integer("1234567890123456")), "1.23456789012346E15", false},
        {"tie_at_the_sixteenth_digit_to_even", mpq_class(Integer("1234567890123445"), Integer("10000000000000000")),
         "0.123456789012344", false},
        {"a_sixth_rounded", mpq_class(1, 6), "0.166666666666667", false},
        {"just_below_a_power_of_ten", mpq_class(-(Integer("100000000000000000000") - 4), 4), "-2.5E19", false},
        {"zero", mpq_class(0), "0", true},
    };
    for (const Row& row : rows) {
        const NumberText text = RoundedRationalText(row.value);
        EXPECT_EQ(text.text, row.text) << row.name;
        EXPECT_EQ(text.exact, row.exact) << row.name;
    }
}

TEST_F(ExactText, SquareRootRoundedToFifteenDigits)
{
    EXPECT_EQ(RoundedSquareRootText(2, 0), "1.4142135623731");  // 1.41421356237309504...
    // The exponent scales the root, not the number under it: 2.23606797749979 x 10^-1. Inside the
    // root it would give 0.707...
    EXPECT_EQ(RoundedSquareRootText(5, -1), "0.223606797749979");
    EXPECT_EQ(RoundedSquareRootText(Integer(("1" + std::string(52, '0')).c_str()), 0), "1E26");
    EXPECT_EQ(RoundedSquareRootText(Integer("99999999999999999999"), -10), "1");  // just below 10^10 x 10^-10
}

TEST_F(ExactText, CommaSeparator)
{
    const testing::ScopedNumericLocale comma(testing::kCommaLocale);
    EXPECT_EQ(DecimalText(1156, -2).text, "11,56");
    EXPECT_EQ(DecimalText(15, 299).text, "1,5E300");
    EXPECT_EQ(RoundedSquareRootText(3, 0), "1,73205080756888");
}

TEST_F(ExactText, TypedValueAsRead)
{
    const char* const rows[][2] = {
        {"+3.50", "3.5"}, {"3.5e0", "3.5"},     {"-0012.500e1", "-125"},
        {"-0", "0"},      {"1e-400", "1E-400"},  // below the double range, as typed
        {"0.1", "0.1"},                          // not the double's 0.1000000000000000055...
    };
    for (const auto& [typed, written] : rows) {
        DecimalValue value;
        // Only the decimal left in value is tested; what ParseNumber returns, for 1e-400 too,
        // plays no part here.
        static_cast<void>(ParseNumber(typed, value));
        EXPECT_EQ(TypedValueText(value).text, written) << typed;
    }
}

// Zero counts as one digit and a minus sign as none. The last pair, 10^20 - 1 and 10^20, exceeds
// 64 bits, and the count must step from 20 to 21 between them.
TEST(DigitCount, AroundPowersOfTen)
{
    EXPECT_EQ(DigitCount(0), 1U);
    EXPECT_EQ(DigitCount(9), 1U);
    EXPECT_EQ(DigitCount(-10), 2U);
    EXPECT_EQ(DigitCount(Integer("99999999999999999999")), 20U);
    EXPECT_EQ(DigitCount(Integer("100000000000000000000")), 21U);
}

}  // namespace
}  // namespace quadroots::solver
