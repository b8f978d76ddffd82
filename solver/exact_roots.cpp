#include "solver/exact_roots.h"

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "solver/float_environment.h"

namespace quadroots::solver {
namespace {

// Enough that the candidate is the nearest double or a neighbour of it; the
// certificate, not this precision, makes the answer exact.
constexpr mpfr_prec_t kPrecision = 128;

class Approximation {
public:
    Approximation() { mpfr_init2(value_, kPrecision); }
    explicit Approximation(const mpz_class& integer) : Approximation()
    {
        mpfr_set_z(value_, integer.get_mpz_t(), MPFR_RNDN);
    }
    ~Approximation() { mpfr_clear(value_); }
    Approximation(const Approximation&) = delete;
    Approximation& operator=(const Approximation&) = delete;

    [[nodiscard]] mpfr_ptr get() noexcept { return value_; }

private:
    mpfr_t value_;
};

enum class Which { kLinearRoot, kLargerRoot, kSmallerRoot };

// Compares points with one root r of a x^2 + b x + c (a = 0 for a linear
// root), exactly.
class RootLocator {
public:
    RootLocator(const mpz_class& a, const mpz_class& b, const mpz_class& c, Which which)
        : a_(a), b_(b), c_(c), which_(which), signA_(sgn(a))
    {
    }

    // The double nearest to r, searched from `candidate`; EOverflow when that
    // is beyond the largest double.
    [[nodiscard]] double Round(double candidate) const
    {
        // The root is never 0 here (c, or b for the linear root, is not), so
        // its sign is that of -Compare(0).
        const bool negative = Compare(mpz_class(0), 0) > 0;
        std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(candidate));
        // Walk to the double whose two midpoints enclose |r|.
        for (;;) {
            if (bits < kInfinityBits) {
                const int above = CompareMagnitude(bits, negative);
                if (above < 0) {
                    ++bits;
                    continue;
                }
                if (above == 0) {
                    bits = Even(bits, bits + 1);
                    break;
                }
            }
            if (bits > 0) {
                const int below = CompareMagnitude(bits - 1, negative);
                if (below > 0) {
                    --bits;
                    continue;
                }
                if (below == 0) {
                    bits = Even(bits - 1, bits);
                }
            }
            break;
        }
        if (bits == kInfinityBits) {
            RaiseOverflow();
        }
        const auto magnitude = std::bit_cast<double>(bits);
        return negative ? -magnitude : magnitude;
    }

private:
    static constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;
    static constexpr std::uint64_t kSignificandMask = (std::uint64_t{1} << 52) - 1;

    // Of two neighbouring doubles, the one with the even significand: the
    // last bit of the encoding is the last bit of the significand (and
    // infinity's encoding ends in 0, as 2^1024 beyond the largest double).
    static std::uint64_t Even(std::uint64_t lower, std::uint64_t upper) { return lower % 2 == 0 ? lower : upper; }

    // sign(m - |r|) for m the midpoint between the doubles encoded `bits` and
    // bits + 1. With the lower one M x 2^E (M its integer significand), the
    // upper one is (M + 1) x 2^E, across a binade too (2^53 x 2^E is 2^52 x
    // 2^(E+1)), so m = (2M + 1) x 2^(E-1). Largest double: M = 2^53 - 1,
    // E = 971, m = 2^1024 - 2^970.
    [[nodiscard]] int CompareMagnitude(std::uint64_t bits, bool negative) const
    {
        const std::uint64_t field = bits >> 52;
        const std::uint64_t significand = field == 0 ? bits : (bits & kSignificandMask) | (kSignificandMask + 1);
        const long exponent = field == 0 ? -1074 : static_cast<long>(field) - 1075;
        mpz_class n;
        mpz_set_ui(n.get_mpz_t(), 2 * significand + 1);  // below 2^54
        // For r < 0: sign(m - |r|) = sign(m + r) = -sign(-m - r).
        if (negative) {
            n = -n;
            return -Compare(n, exponent - 1);
        }
        return Compare(n, exponent - 1);
    }

    // sign(p - r) for p = n x 2^e.
    [[nodiscard]] int Compare(const mpz_class& n, long e) const
    {
        // Scaled by 2^(2k), k = max(0, -e), every power of two is whole:
        //   f(p) 2^(2k)        = a n^2 2^(2e+2k) + b n 2^(e+2k) + c 2^(2k)
        //   (2a p + b) 2^k     = a n 2^(e+k+1)   + b 2^k
        const unsigned long k = e < 0 ? static_cast<unsigned long>(-e) : 0;
        const auto shift = [](long bitsLeft) { return static_cast<mp_bitcnt_t>(bitsLeft); };
        const mpz_class value = ((a_ * n * n) << shift(2 * e + 2 * static_cast<long>(k))) +
                                ((b_ * n) << shift(e + 2 * static_cast<long>(k))) +
                                (c_ << shift(2 * static_cast<long>(k)));
        const int signValue = sgn(value);
        switch (which_) {
        case Which::kLinearRoot:
            // p - r = (b p + c) / b.
            return sgn(b_) * signValue;
        case Which::kLargerRoot:
        case Which::kSmallerRoot: {
            // The vertex v = -b/(2a) lies between the roots; sign(p - v) is
            // sign(a) sign(2a p + b). On each side f is monotone, of the sign
            // of a outside the roots and of -a between them.
            const mpz_class slope =
                ((a_ * n) << shift(e + static_cast<long>(k) + 1)) + (b_ << shift(static_cast<long>(k)));
            const int sideOfVertex = signA_ * sgn(slope);
            if (which_ == Which::kLargerRoot) {
                return sideOfVertex < 0 ? -1 : signA_ * signValue;
            }
            return sideOfVertex > 0 ? 1 : -signA_ * signValue;
        }
        }
        return 0;
    }

    const mpz_class& a_;
    const mpz_class& b_;
    const mpz_class& c_;
    Which which_;
    int signA_;
};

double Candidate(Approximation& approximation) { return mpfr_get_d(approximation.get(), MPFR_RNDN); }

}  // namespace

double ExactLinearRoot(const mpz_class& b, const mpz_class& c)
{
    Approximation root(c);
    Approximation divisor(b);
    mpfr_div(root.get(), root.get(), divisor.get(), MPFR_RNDN);
    mpfr_neg(root.get(), root.get(), MPFR_RNDN);
    const mpz_class zero;
    return RootLocator(zero, b, c, Which::kLinearRoot).Round(Candidate(root));
}

QuadraticRoots ExactQuadraticRoots(const mpz_class& a, const mpz_class& b, const mpz_class& c)
{
    const mpz_class d = b * b - 4 * a * c;
    QuadraticRoots roots;
    if (d < 0) {
        return roots;
    }
    if (d == 0) {
        // The double root -b/(2a), the root of 2a x + b.
        roots.count = 1;
        roots.x1 = ExactLinearRoot(2 * a, b);  // b^2 = 4ac is not 0
        return roots;
    }
    // As in the fast path: q = -(b + sign(b) sqrt(D)) / 2 never cancels, and
    // the roots are q/a and c/q.
    Approximation q(d);
    mpfr_sqrt(q.get(), q.get(), MPFR_RNDN);
    Approximation magnitudeB(abs(b));
    mpfr_add(q.get(), q.get(), magnitudeB.get(), MPFR_RNDN);
    mpfr_div_si(q.get(), q.get(), b < 0 ? 2 : -2, MPFR_RNDN);
    Approximation byA(a);
    mpfr_div(byA.get(), q.get(), byA.get(), MPFR_RNDN);
    Approximation byQ(c);
    mpfr_div(byQ.get(), byQ.get(), q.get(), MPFR_RNDN);
    // (-b + sqrt(D)) / (2a) is the larger root for a > 0 and the smaller one
    // for a < 0; for b < 0 q/a approximates it, otherwise c/q does.
    const Which plus = a > 0 ? Which::kLargerRoot : Which::kSmallerRoot;
    const Which minus = a > 0 ? Which::kSmallerRoot : Which::kLargerRoot;
    Approximation& plusApproximation = b < 0 ? byA : byQ;
    Approximation& minusApproximation = b < 0 ? byQ : byA;
    roots.count = 2;
    roots.x1 = RootLocator(a, b, c, plus).Round(Candidate(plusApproximation));
    roots.x2 = RootLocator(a, b, c, minus).Round(Candidate(minusApproximation));
    return roots;
}

}  // namespace quadroots::solver
