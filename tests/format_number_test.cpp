#include "solver/format_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "support/float_bits.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

struct FormatRow {
    const char* name;
    double value;
    const char* text;
};

// Google Test prints a failing parameter through this operator, so the report shows the row's name
// instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const FormatRow& row) { return out << row.name; }

class FormatWithPoint : public ::testing::TestWithParam<FormatRow> {
protected:
    // As a fixture member it is built before the test body runs and destroyed after it, so a whole
    // row runs under one separator.
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_P(FormatWithPoint, Row)
{
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text) << testing::HexFloat(GetParam().value);
    // Appending writes the same text after what is there.
    std::string text = "X1= ";
    AppendFormattedNumber(text, GetParam().value);
    EXPECT_EQ(text, "X1= " + std::string(GetParam().text));
}

// The digits are cut twice, and the sqrt2 row shows the carry: its 18 digits are
// 141421356237309515, the 16th is 5, so the 15 digits 141421356237309 go up to 141421356237310,
// and dropping the last zero leaves 1.4142135623731.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FormatWithPoint,
    ::testing::Values(FormatRow{"small_integer", 2, "2"}, FormatRow{"negative_integer", -7, "-7"},
                      FormatRow{"trailing_zeros_of_integer_kept", 100, "100"}, FormatRow{"negative_half", -0.5, "-0.5"},
                      FormatRow{"one_third_rounds_down", 1.0 / 3, "0.333333333333333"},
                      FormatRow{"two_thirds_rounds_up", 2.0 / 3, "0.666666666666667"},
                      FormatRow{"one_seventh", 1.0 / 7, "0.142857142857143"},
                      FormatRow{"sqrt2_carry_leaves_trailing_zero_dropped", 1.4142135623730951, "1.4142135623731"},
                      FormatRow{"sum_error_hidden_at_15_digits", 0.1 + 0.2, "0.3"},
                      FormatRow{"decimal_fraction", 123.456, "123.456"},
                      FormatRow{"ten_to_14_plain", 1e14, "100000000000000"},
                      FormatRow{"fifteen_nines_plain", 1e15 - 1, "999999999999999"},
                      FormatRow{"carry_to_1e15_goes_scientific", 1e15 - 0.4, "1E15"},
                      FormatRow{"ten_to_15", 1e15, "1E15"}, FormatRow{"ten_to_16", 1e16, "1E16"},
                      FormatRow{"seventeen_digits_rounded", 1.23456789012345678e17, "1.23456789012346E17"},
                      FormatRow{"large_exponent", 1.5e300, "1.5E300"},
                      FormatRow{"largest_double", std::numeric_limits<double>::max(), "1.79769313486232E308"},
                      FormatRow{"thousandth", 0.001, "0.001"}, FormatRow{"ten_to_minus_4_plain", 0.0001, "0.0001"},
                      FormatRow{"small_plain", 0.00012345, "0.00012345"},
                      FormatRow{"just_below_ten_to_minus_4_rounds_to_plain", 0.00009999999999999999, "0.0001"},
                      FormatRow{"below_ten_to_minus_4_scientific", 0.000099999, "9.9999E-5"},
                      FormatRow{"ten_to_minus_5", 0.00001, "1E-5"},
                      FormatRow{"negative_small_scientific", -0.000012345, "-1.2345E-5"},
                      FormatRow{"smallest_subnormal", std::numeric_limits<double>::denorm_min(),
                                "4.94065645841247E-324"},
                      FormatRow{"zero", 0.0, "0"}, FormatRow{"negative_zero_has_no_sign", -0.0, "0"},
                      // 1125899906842623.875 has 19 significant digits ending in 5: an exact
                      // tie at the 18th digit.
                      FormatRow{"exact_tie_at_18th_digit", 1125899906842623.875, "1.12589990684262E15"},
                      FormatRow{"half_at_16th_digit_carries_through", 999999999999999.5, "1E15"},
                      FormatRow{"plain_with_fraction_at_width", 123456789012.345, "123456789012.345"},
                      FormatRow{"infinity", std::numeric_limits<double>::infinity(), "INF"},
                      FormatRow{"negative_infinity", -std::numeric_limits<double>::infinity(), "-INF"},
                      FormatRow{"nan_has_no_sign", -std::numeric_limits<double>::quiet_NaN(), "NAN"}),
    [](const auto& row) { return std::string(row.param.name); });

// The two roundings written out plainly, as the reference: 18 significant
// digits from printf, whose conversion of a double is exact, then the 16th
// digit alone deciding the 15th; the layout as FormatNumber's rules say.
std::string ReferenceFormat(double value)
{
    // Negative zero compares equal to 0 as well, so it also leaves here without a sign.
    if (value == 0) {
        return "0";
    }
    char text[40];
    // fabs keeps the offsets fixed: with a one-byte separator text[0] is the first digit, text[2]
    // to text[18] are the other 17, text[19] is the 'e' and text[20] the exponent's sign.
    std::snprintf(text, sizeof text, "%.17e", std::fabs(value));
    std::string digits = std::string(1, text[0]) + std::string(text + 2, 17);
    // One more than printf's exponent, so that it counts the digits before the point: 123.456
    // prints with e+02 and gives 3.
    int exponent = std::atoi(text + 20) + 1;
    // A length of 16 is the mark for rounding up. The 16th digit is read before the cut, and
    // digits 17 and 18 play no part.
    digits.resize(15 + (digits[15] >= '5' ? 1 : 0));
    if (digits.size() == 16) {  // add one unit in the 15th place
        digits.pop_back();
        int i = 14;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
            digits[static_cast<std::size_t>(i)] = '0';
        }
        // All 15 digits were nines: 999999999999999.5 starts with exponent 15, becomes "1" with
        // exponent 16 and is therefore written 1E15.
        if (i < 0) {
            digits = "1";
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string out = value < 0 ? "-" : "";
    // The test comes after rounding, since a carry can change the layout. 0.0001 has exponent -3
    // and stays plain; 0.000099999 has -4 and becomes 9.9999E-5.
    if (exponent > 15 || exponent < -3) {
        out += digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "E" +
               std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent);
        // For 100 the digits are just "1" and whole is 3, so the two dropped zeros come back;
        // 123.456 is split after its third digit.
        out += digits.size() <= whole ? digits + std::string(whole - digits.size(), '0')
                                      : digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return out;
}

// Seeded doubles of every kind a root can be: short decimals and integers,
// random bit patterns, values next to powers of ten, subnormals, values next
// to a midpoint between two 15-digit decimals (where the shortest text and
// the exact value may round apart), quotients of small integers.
// FormatNumber gives the reference's text.
TEST(FormatAgainstTheTwoRoundings, SeededValues)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    std::mt19937_64 random(20261225);
    int failures = 0;
    for (int i = 0; i < 400'000 && failures < 5; ++i) {
        double value = 0;
        switch (i % 6) {
        case 0:  // a short decimal: up to 15 digits at any scale
            value = static_cast<double>(random() % 1'000'000'000'000'000ULL) *
                    std::pow(10.0, static_cast<int>(random() % 60) - 40);
            break;
        case 1:
            value = std::bit_cast<double>(random());
            break;
        case 2:  // next to a power of ten, a few units in the last place away
            value = std::nextafter(std::pow(10.0, static_cast<int>(random() % 600) - 300),
                                   random() % 2 == 0 ? 0.0 : std::numeric_limits<double>::infinity());
            for (int steps = static_cast<int>(random() % 4); steps > 0; --steps) {
                value = std::nextafter(value, 0.0);
            }
            break;
        case 3:  // a subnormal or just above
            value = std::bit_cast<double>(random() % (std::uint64_t{1} << 53));
            break;
        case 4: {  // 15 digits, then a 16th of 2 to 7 and a random tail
            char text[48];
            std::snprintf(text, sizeof text, "%lu%014lu%05lue%d", random() % 9 + 1, random() % 100'000'000'000'000U,
                          (random() % 6 + 2) * 10'000U + random() % 10'000U, static_cast<int>(random() % 600) - 310);
            value = std::strtod(text, nullptr);
            break;
        }
        default:  // a quotient of small integers, as roots are
            value =
                static_cast<double>(static_cast<int>(random() % 2001) - 1000) / static_cast<double>(random() % 999 + 1);
        }
        if (random() % 2 == 0) {
            value = -value;
        }
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string formatted = FormatNumber(value);
        if (formatted != ReferenceFormat(value)) {
            ADD_FAILURE() << testing::HexFloat(value) << ": formatted " << formatted << ", reference "
                          << ReferenceFormat(value);
            ++failures;
        }
    }
}

// The shortest text is std::to_chars's, for values converted just now and
// for one converted before four others took its place.
TEST(ShortestText, IsTheShortestConversion)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 10'000; ++i) {
        double values[6];
        for (double& value : values) {
            do {
                value = std::fabs(std::bit_cast<double>(random()));
            } while (!std::isfinite(value));
        }
        values[5] = values[0];
        for (const double value : values) {
            char text[32];
            const std::string_view expected(
                text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text));
            ASSERT_EQ(ShortestText(value), expected) << testing::HexFloat(value);
        }
    }
}

TEST(FormatWithComma, SeparatorComesFromTheLocale)
{
    testing::ScopedNumericLocale locale{testing::kCommaLocale};
    EXPECT_EQ(FormatNumber(0.5), "0,5");
    EXPECT_EQ(FormatNumber(1.5e300), "1,5E300");
    EXPECT_EQ(FormatNumber(-123.456), "-123,456");
    EXPECT_EQ(FormatNumber(1e15), "1E15");
}

TEST(FormatWithMultibyteSeparator, WholeCharacterIsWritten)
{
    // U+066B takes two bytes in UTF-8, so a formatter that copied a single byte of the separator
    // would fail here.
    testing::ScopedNumericLocale locale{testing::kArabicSeparatorLocale};
    EXPECT_EQ(FormatNumber(2.25), "2\u066b25");
    EXPECT_EQ(FormatNumber(-0.001), "-0\u066b001");
}

}  // namespace
}  // namespace quadroots::solver
