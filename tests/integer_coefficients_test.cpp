/*
 * Checks at compile time where the bound for small integers lies, and at run time which groups of
 * decimal texts scale to integers below it. Each row's texts are parsed first; the scaling then
 * gets pointers to the values and room for one integer per value, and its yes or no is compared
 * with the row.
 */
#include "solver/integer_coefficients.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "solver/parse_number.h"

namespace quadroots::solver {
namespace {

// The bound recomputed: every 18-digit integer lies below it, not every
// 19-digit one, and b^2 - 4ac of integers below it fits a signed 128-bit
// integer.
static_assert(kSmallIntegerBound == std::int64_t{4'611'686'018'427'387'904});
static_assert(999'999'999'999'999'999 < kSmallIntegerBound);
static_assert(9'999'999'999'999'999'999U > static_cast<std::uint64_t>(kSmallIntegerBound));

struct SmallRow {
    const char* name;
    std::vector<const char*> texts;
    bool small;
};

TEST(ScaleToSmallIntegers, TakesMagnitudesBelowTwoToThe62)
{
    // With exponents 18 apart, -3 becomes -3 * 10^18, still below 2^62 (about 4.61 * 10^18) in
    // magnitude; 19 apart, 1 would have to become 10^19.
    const SmallRow rows[] = {
        {"largest_18_digits", {"999999999999999999"}, true},
        {"18_digits_any_point", {"-9.99999999999999999e5"}, true},
        {"just_below_the_bound", {"4611686018427387903"}, true},
        {"the_bound_itself", {"4611686018427387904"}, false},
        {"19_nines", {"9999999999999999999"}, false},
        {"exponents_18_apart", {"1", "-3", "1e-18"}, true},
        {"exponents_19_apart", {"1", "-3", "1e-19"}, false},
        {"zero_takes_no_part", {"0e-4999", "4611686018427387903"}, true},
    };
    for (const SmallRow& row : rows) {
        // Sized before the loop, so the addresses taken there stay valid.
        std::vector<DecimalValue> values(row.texts.size());
        std::vector<const DecimalValue*> pointers;
        for (std::size_t i = 0; i < row.texts.size(); ++i) {
            (void)ParseNumber(row.texts[i], values[i]);
            pointers.push_back(&values[i]);
        }
        std::vector<std::int64_t> integers(row.texts.size());
        EXPECT_EQ(ScaleToSmallIntegers(pointers, integers), row.small) << row.name;
    }
}

}  // namespace
}  // namespace quadroots::solver
