#include "solver/format_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

std::ostream& operator<<(std::ostream& out, const FormatRow& row) { return out << row.name; }

class FormatWithPoint : public ::testing::TestWithParam<FormatRow> {
protected:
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
    testing::ScopedNumericLocale locale{testing::kArabicSeparatorLocale};
    EXPECT_EQ(FormatNumber(2.25), "2\u066b25");
    EXPECT_EQ(FormatNumber(-0.001), "-0\u066b001");
}

}  // namespace
}  // namespace quadroots::solver
