#include "solver/fast_roots.h"

#include <cmath>
#include <limits>

namespace quadroots::solver {
namespace {

using Extended = long double;
__extension__ using Int128 = __int128;  // GCC's and clang's 128-bit integer

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the error bounds below need long double to be the x87 80-bit extended format "
              "(64-bit significand), as on x86-64 Linux");

// Every approximation below is within 4u of its true value, u = 2^-64 being
// the relative error of one rounded extended operation. Widening that to
// 2^-61 = 8u leaves room for the rounding of the two ends themselves, so the
// true value lies between them.
constexpr Extended kCertifiedSpread = 0x1p-61L;

// The double that every value within kCertifiedSpread of `approximation`
// rounds to, if they all round to one. When an end falls exactly on a
// midpoint it rounds, ties to even, to the double the other end gives only
// if the midpoint itself belongs to it, so agreeing ends still certify.
std::optional<double> Certified(Extended approximation)
{
    const Extended spread = std::fabs(approximation) * kCertifiedSpread;
    const auto low = static_cast<double>(approximation - spread);
    const auto high = static_cast<double>(approximation + spread);
    if (low != high) {
        return std::nullopt;
    }
    return low;
}

}  // namespace

std::optional<double> FastLinearRoot(std::int64_t b, std::int64_t c) noexcept
{
    // b and c are exact in extended; the quotient is rounded once: error u.
    return Certified(-static_cast<Extended>(c) / static_cast<Extended>(b));
}

std::optional<QuadraticRoots> FastQuadraticRoots(std::int64_t a, std::int64_t b, std::int64_t c) noexcept
{
    // Exact: |b^2| < 2^124 and |4ac| < 2^126.
    const Int128 d = static_cast<Int128>(b) * b - 4 * (static_cast<Int128>(a) * c);
    QuadraticRoots roots;
    if (d < 0) {
        return roots;
    }
    if (d == 0) {
        // 2a is exact; one rounded quotient: error u.
        const std::optional<double> root = Certified(-static_cast<Extended>(b) / (2 * static_cast<Extended>(a)));
        if (!root) {
            return std::nullopt;
        }
        roots.count = 1;
        roots.x1 = *root;
        return roots;
    }
    // q = -(b + sign(b) sqrt(D)) / 2 adds two values of one sign, so it never
    // cancels; the roots are q/a and c/q (their product is c/a). Errors:
    //   D rounded to extended                   u
    //   s = sqrt(D)          u/2 from D, u      1.5u
    //   w = |b| + s          1.5u at most, u    2.5u
    //   q = -+w/2            exact
    //   q/a                  2.5u, u            3.5u
    //   c/q                  2.5u, u            3.5u   (to first order; 4u bounds both)
    // For x^2 + 10^10 x + 1: q = -10^10, the roots -10^10 and -10^-10, where
    // (-b + sqrt(D)) / 2a would lose the small one.
    const Extended s = std::sqrt(static_cast<Extended>(d));
    const Extended w = std::fabs(static_cast<Extended>(b)) + s;
    const Extended q = b < 0 ? w / 2 : -w / 2;
    const std::optional<double> byA = Certified(q / static_cast<Extended>(a));
    const std::optional<double> byQ = Certified(static_cast<Extended>(c) / q);
    if (!byA || !byQ) {
        return std::nullopt;
    }
    // For b < 0, q = (-b + sqrt(D)) / 2 and q/a is the "+" root; otherwise it
    // is the "-" root.
    roots.count = 2;
    roots.x1 = b < 0 ? *byA : *byQ;
    roots.x2 = b < 0 ? *byQ : *byA;
    return roots;
}

std::optional<ComplexPair> FastComplexRoots(std::int64_t a, std::int64_t b, std::int64_t c) noexcept
{
    ComplexPair pair;
    if (b != 0) {
        // -b/(2a), the root of 2a x + b; |2a| < 2^63.
        const std::optional<double> re = FastLinearRoot(2 * a, b);
        if (!re) {
            return std::nullopt;
        }
        pair.re = *re;
    }
    // -D = 4ac - b^2 is exact and positive. Errors: -D rounded to extended u,
    // its square root 1.5u, divided by the exact 2|a| 2.5u.
    const Int128 minusD = 4 * (static_cast<Int128>(a) * c) - static_cast<Int128>(b) * b;
    const std::optional<double> im =
        Certified(std::sqrt(static_cast<Extended>(minusD)) / (2 * std::fabs(static_cast<Extended>(a))));
    if (!im) {
        return std::nullopt;
    }
    pair.im = *im;
    return pair;
}

}  // namespace quadroots::solver
