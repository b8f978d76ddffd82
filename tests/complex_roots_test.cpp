#include "solver/complex_roots.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "solver/fast_roots.h"
#include "support/float_bits.h"

namespace quadroots::solver {
namespace {

using testing::HexFloat;
using testing::SameBits;

mpz_class PowerOf(unsigned long base, unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
    return power;
}

struct ComplexRow {
    const char* name;
    mpz_class a;
    mpz_class b;
    mpz_class c;
    std::optional<ComplexPair> pair;  // none: a part beyond the double range
};

std::ostream& operator<<(std::ostream& out, const ComplexRow& row) { return out << row.name; }

class ExactComplex : public ::testing::TestWithParam<ComplexRow> {};

TEST_P(ExactComplex, NearestDoublesOfBothParts)
{
    const ComplexRow& row = GetParam();
    const std::optional<ComplexPair> pair = ExactComplexRoots(row.a, row.b, row.c);
    ASSERT_EQ(pair.has_value(), row.pair.has_value());
    if (!pair) {
        return;
    }
    EXPECT_TRUE(SameBits(pair->re, row.pair->re)) << HexFloat(pair->re) << " != " << HexFloat(row.pair->re);
    EXPECT_TRUE(SameBits(pair->im, row.pair->im)) << HexFloat(pair->im) << " != " << HexFloat(row.pair->im);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ExactComplex,
    ::testing::Values(ComplexRow{"x2_plus_x_plus_1", 1, 1, 1, ComplexPair{-0.5, 0.8660254037844386}},
                      ComplexRow{"pure_imaginary_has_positive_zero_re", 1, 0, 4, ComplexPair{0.0, 2.0}},
                      ComplexRow{"negative_a_gives_positive_im", -1, 0, -4, ComplexPair{0.0, 2.0}},
                      ComplexRow{"negative_a_re_sign", -2, 2, -1, ComplexPair{0.5, 0.5}},
                      ComplexRow{"im_sqrt2_rounded", 1, 0, 2, ComplexPair{0.0, 0x1.6a09e667f3bcdp+0}},
                      // x^2 + 10^600 x + 10^1200: re is -5 x 10^599, beyond the range.
                      ComplexRow{"re_beyond_range", 1, PowerOf(10, 600), PowerOf(10, 1200), std::nullopt},
                      // x^2 + 10^620: im is 10^310, beyond the range; re alone would fit.
                      ComplexRow{"im_beyond_range", 1, 0, PowerOf(10, 620), std::nullopt},
                      // 10^620 x^2 + 1: im is 10^-310, subnormal.
                      ComplexRow{"im_subnormal", PowerOf(10, 620), 0, 1, ComplexPair{0.0, 1e-310}},
                      // 2^2200 x^2 + 1: im is 2^-1100, below half the smallest subnormal.
                      ComplexRow{"im_below_range_is_zero", PowerOf(2, 2200), 0, 1, ComplexPair{0.0, 0.0}},
                      // 2^1100 x^2 + x + 1: re = -2^-1101 rounds to -0, im = 2^-550.
                      ComplexRow{"re_below_range_keeps_sign", PowerOf(2, 1100), 1, 1, ComplexPair{-0.0, 0x1p-550}},
                      // x^2 - 2^1000 x + 2^1998 + 2^2000: -D = 2^2002.
                      ComplexRow{"huge_parts", 1, -PowerOf(2, 1000), PowerOf(2, 1998) + PowerOf(2, 2000),
                                 ComplexPair{0x1p999, 0x1p1000}}),
    [](const auto& row) { return std::string(row.param.name); });

// Whether `value` is the double nearest to an exact number r (ties to even),
// given compare(p) = sign(p - r) for rationals p. The midpoints between value
// and its neighbours are exact rationals.
template <typename CompareWithMidpoint>
::testing::AssertionResult IsNearest(double value, CompareWithMidpoint compare)
{
    const double below = std::nextafter(value, -std::numeric_limits<double>::infinity());
    const double above = std::nextafter(value, std::numeric_limits<double>::infinity());
    const mpq_class low = (mpq_class(below) + mpq_class(value)) / 2;
    const mpq_class high = (mpq_class(value) + mpq_class(above)) / 2;
    const int atLow = compare(low);    // sign(low - exact)
    const int atHigh = compare(high);  // sign(high - exact)
    const bool even = (std::bit_cast<std::uint64_t>(value) & 1) == 0;
    if ((atLow < 0 || (atLow == 0 && even)) && (atHigh > 0 || (atHigh == 0 && even))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << HexFloat(value) << " is not the nearest double";
}

mpz_class RandomInteger(std::mt19937_64& random, gmp_randclass& bits)
{
    const unsigned long width = 1 + random() % 300;
    return bits.get_z_bits(width);
}

// Against an exact rational reference: re = -b/(2a) compared directly, im
// through its square -D/(4a^2) (both parts stay inside the normal range here).
TEST(ExactComplex, NearestDoublesOnSeededRandomEquations)
{
    std::mt19937_64 random(20261224);
    gmp_randclass bits(gmp_randinit_default);
    bits.seed(20261224);
    int failures = 0;
    for (int i = 0; i < 2000 && failures < 5; ++i) {
        mpz_class a = RandomInteger(random, bits);
        mpz_class b = RandomInteger(random, bits);
        if (a == 0) {
            a = 1;
        }
        // c above b^2/(4a) makes D negative.
        mpz_class c = b * b / (4 * a) + 1 + RandomInteger(random, bits);
        if (random() % 2 != 0) {
            b = -b;
        }
        if (random() % 2 != 0) {
            a = -a;
            c = -c;
        }
        const std::optional<ComplexPair> pair = ExactComplexRoots(a, b, c);
        const std::string equation = a.get_str() + " " + b.get_str() + " " + c.get_str();
        if (!pair) {
            ADD_FAILURE() << "no pair for " << equation;
            ++failures;
            continue;
        }
        mpq_class re(-b, 2 * a);
        re.canonicalize();
        mpq_class imSquare(-(b * b - 4 * a * c), 4 * a * a);
        imSquare.canonicalize();
        const auto reResult = IsNearest(pair->re, [&](const mpq_class& p) { return sgn(mpq_class(p - re)); });
        // Both midpoints of a positive im are positive, so they compare with
        // im as their squares do.
        const auto imResult =
            pair->im > 0 ? IsNearest(pair->im, [&](const mpq_class& p) { return sgn(mpq_class(p * p - imSquare)); })
                         : ::testing::AssertionFailure() << "im is not positive";
        if (!reResult || !imResult) {
            ADD_FAILURE() << equation << ": re " << reResult.message() << ", im " << imResult.message();
            ++failures;
        }
    }
}

// The fast path answers only what it certifies, and then as the exact path
// does; on small typed coefficients it nearly always answers.
TEST(FastComplex, AgreesWithTheExactPairOrDeclines)
{
    std::mt19937_64 random(7);
    int answered = 0;
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        const auto pick = [&](std::int64_t bound) {
            return static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * bound + 1)) - bound;
        };
        const std::int64_t bound = i % 2 == 0 ? 1000 : (std::int64_t{1} << 30);
        const std::int64_t a = pick(bound);
        const std::int64_t b = pick(bound);
        const std::int64_t c = pick(bound);
        if (a == 0 || mpz_class(b) * b - 4 * mpz_class(a) * c >= 0) {
            continue;
        }
        const std::optional<ComplexPair> fast = FastComplexRoots(a, b, c);
        if (!fast) {
            continue;
        }
        ++answered;
        const std::optional<ComplexPair> exact = ExactComplexRoots(a, b, c);
        if (!exact || !SameBits(fast->re, exact->re) || !SameBits(fast->im, exact->im)) {
            ADD_FAILURE() << a << " " << b << " " << c << ": " << HexFloat(fast->re) << " " << HexFloat(fast->im);
            ++failures;
        }
    }
    EXPECT_GT(answered, 5000);
}

}  // namespace
}  // namespace quadroots::solver
