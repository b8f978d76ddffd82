/*
 * Checks that the roots of linear and quadratic equations with integer coefficients come out as
 * the nearest doubles, with ties going to the even one. Coefficients are built from powers of two
 * so that a root falls on a rounding midpoint or at an edge of the double range. The exact path
 * must answer or throw EOverflow, whereas the fast path may decline with an empty optional.
 * Results are mostly compared bit by bit, and printed in hexadecimal when they differ.
 */
#include "solver/exact_roots.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "solver/failures.h"
#include "solver/fast_roots.h"
#include "support/float_bits.h"

namespace quadroots::solver {
namespace {

using testing::HexFloat;
using testing::SameBits;

// Built by GMP because the exponents used here, up to 5000, are far beyond any built-in integer.
mpz_class PowerOfTwo(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, exponent);
    return power;
}

// Doubles just above 1 are 2^-52 apart, so (2^53 + 1) / 2^53 lies exactly halfway between 1 and
// its successor.
const mpz_class kTwo53 = PowerOfTwo(53);
// The midpoint between the largest double and 2^1024: from it on a value
// rounds beyond the double range.
const mpz_class kOverflowThreshold = PowerOfTwo(1024) - PowerOfTwo(970);

// The equation b x + c = 0 with its expected root, -c / b.
struct LinearRow {
    const char* name;
    mpz_class b;
    mpz_class c;
    std::optional<double> root;  // none: EOverflow
};

std::ostream& operator<<(std::ostream& out, const LinearRow& row) { return out << row.name; }

class ExactLinear : public ::testing::TestWithParam<LinearRow> {};

TEST_P(ExactLinear, NearestDoubleOfMinusCOverB)
{
    const LinearRow& row = GetParam();
    if (!row.root) {
        EXPECT_THROW((void)ExactLinearRoot(row.b, row.c), EOverflow);
        return;
    }
    const double root = ExactLinearRoot(row.b, row.c);
    // A plain comparison would take -0.0 and 0.0 for equal, and the rows that underflow differ in
    // just that sign.
    EXPECT_TRUE(SameBits(root, *row.root)) << HexFloat(root) << " != " << HexFloat(*row.root);
}

// The second row is 1 + 3 x 2^-53, halfway between 1 + 2^-52 and 1 + 2^-51, and goes to the
// latter, whose last bit is even. The third is 1 + 1.5 x 2^-53, past the midpoint, so it rounds up
// to 1 + 2^-52. Below the normal range the same rule holds in steps of 2^-1074: 3 / 2^1075 is one
// and a half steps and goes to two, 2^-1073.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ExactLinear,
    ::testing::Values(LinearRow{"tie_rounds_down_to_even", kTwo53, -(kTwo53 + 1), 1.0},
                      LinearRow{"tie_rounds_up_to_even", kTwo53, -(kTwo53 + 3), 0x1.0000000000002p+0},
                      LinearRow{"just_above_tie_rounds_up", 2 * kTwo53, -(2 * kTwo53 + 3), 0x1.0000000000001p+0},
                      LinearRow{"one_third", 3, -1, 0x1.5555555555555p-2},
                      LinearRow{"negative_root", 7, 1, -0x1.2492492492492p-3},
                      LinearRow{"overflow_threshold_itself_overflows", 1, -kOverflowThreshold, std::nullopt},
                      LinearRow{"just_below_threshold_is_largest_double", 1, -(kOverflowThreshold - 1),
                                std::numeric_limits<double>::max()},
                      LinearRow{"half_smallest_subnormal_ties_to_zero", PowerOfTwo(1075), -1, 0.0},
                      LinearRow{"negative_tiny_root_keeps_sign", PowerOfTwo(1075), 1, -0.0},
                      LinearRow{"above_half_smallest_subnormal_rounds_up", PowerOfTwo(1076), -3,
                                std::numeric_limits<double>::denorm_min()},
                      LinearRow{"far_below_range_is_zero", PowerOfTwo(5000), -1, 0.0},
                      LinearRow{"subnormal_tie_to_even", PowerOfTwo(1075), -3, 0x1p-1073}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ExactQuadratic, RootsOnMidpointsTieToEven)
{
    // 2^53 (x - (1 + 2^-53)) (x - 3): the smaller root is a midpoint.
    const mpz_class a = kTwo53;
    // The sum of the roots times a, negated: 4 x 2^53 + 1 in size. Like c, it is a whole number,
    // so the midpoint root is represented without error.
    const mpz_class b = -(3 * kTwo53 + kTwo53 + 1);
    const mpz_class c = 3 * (kTwo53 + 1);
    const QuadraticRoots roots = ExactQuadraticRoots(a, b, c);
    EXPECT_EQ(roots.count, 2);
    EXPECT_TRUE(SameBits(roots.x1, 3.0)) << HexFloat(roots.x1);
    EXPECT_TRUE(SameBits(roots.x2, 1.0)) << HexFloat(roots.x2);
    // The same with a < 0: x1 is still the (-b + sqrt(D)) / (2a) root.
    const QuadraticRoots flipped = ExactQuadraticRoots(-a, -b, -c);
    // Negating all three coefficients keeps the roots, but the divisor 2a turns negative and they
    // change places.
    EXPECT_TRUE(SameBits(flipped.x1, 1.0)) << HexFloat(flipped.x1);
    EXPECT_TRUE(SameBits(flipped.x2, 3.0)) << HexFloat(flipped.x2);
}

TEST(ExactQuadratic, SignsAndRangeOfTheRoots)
{
    const QuadraticRoots sqrt2 = ExactQuadraticRoots(1, 0, -2);
    EXPECT_EQ(sqrt2.count, 2);
    EXPECT_TRUE(SameBits(sqrt2.x1, 0x1.6a09e667f3bcdp+0)) << HexFloat(sqrt2.x1);
    EXPECT_TRUE(SameBits(sqrt2.x2, -0x1.6a09e667f3bcdp+0)) << HexFloat(sqrt2.x2);
    // D is -8. Having no real root is an ordinary result with count 0, not a failure.
    EXPECT_EQ(ExactQuadraticRoots(1, 0, 2).count, 0);
    const QuadraticRoots twice = ExactQuadraticRoots(4, -4, 1);
    EXPECT_EQ(twice.count, 1);
    EXPECT_EQ(twice.x1, 0.5);
    // x^2 - 10^620: D is far beyond any floating format a program keeps.
    mpz_class huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 620);
    // The roots are ±10^310, and the largest double is about 1.8 x 10^308.
    EXPECT_THROW((void)ExactQuadraticRoots(1, 0, -huge), EOverflow);
    // 2^1100 x^2 + 2^1200 x + 1: the small root, about -2^-1200, is below
    // the double range; the other is -2^100.
    const QuadraticRoots tiny = ExactQuadraticRoots(PowerOfTwo(1100), PowerOfTwo(1200), 1);
    // A root too small for a double becomes a zero that keeps its sign, and no exception is
    // thrown.
    EXPECT_TRUE(SameBits(tiny.x1, -0.0)) << HexFloat(tiny.x1);
    EXPECT_TRUE(SameBits(tiny.x2, -0x1p100)) << HexFloat(tiny.x2);
    // One root is about -2^1100. A single root out of range is enough to throw, although the other
    // is tiny.
    EXPECT_THROW((void)ExactQuadraticRoots(1, PowerOfTwo(1100), -1), EOverflow);
}

// The fast path answers only what it can certify: a root on a midpoint, or
// within its error bound of one, is left to the exact path.
TEST(FastRoots, DeclinesNearMidpointsAndAgreesElsewhere)
{
    const auto two53 = std::int64_t{1} << 53;
    // An empty optional means "not certified", which differs from a result whose count is 0.
    EXPECT_FALSE(FastLinearRoot(two53, -(two53 + 1)).has_value());
    EXPECT_FALSE(FastQuadraticRoots(two53, -(4 * two53 + 1), 3 * (two53 + 1)).has_value());
    ASSERT_TRUE(FastLinearRoot(3, -1).has_value());
    EXPECT_TRUE(SameBits(*FastLinearRoot(3, -1), ExactLinearRoot(3, -1)));
    const std::optional<QuadraticRoots> roots = FastQuadraticRoots(1, 0, -2);
    ASSERT_TRUE(roots.has_value());
    EXPECT_TRUE(SameBits(roots->x1, 0x1.6a09e667f3bcdp+0)) << HexFloat(roots->x1);
    EXPECT_TRUE(SameBits(roots->x2, -0x1.6a09e667f3bcdp+0)) << HexFloat(roots->x2);
    // D is exactly -4 here, while b^2 is about 3.2 x 10^32. Computed in plain doubles the
    // difference would drown in rounding error, yet the fast path must still settle the sign.
    const std::optional<QuadraticRoots> none =
        FastQuadraticRoots(16675184804162890, -18014398509481974, 4865291711450953);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->count, 0);
}

}  // namespace
}  // namespace quadroots::solver
