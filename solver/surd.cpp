#include "solver/surd.h"

#include "solver/exact_number_text.h"
#include "solver/integer_coefficients.h"
#include "solver/polynomial_text.h"

namespace quadroots::solver {
namespace {

// Digits enough that the rounding to 15 sees the 16th and one beyond.
constexpr std::size_t kDigitsKept = 18;

}  // namespace

bool ReducedSurd::Short() const
{
    return DigitCount(p) + DigitCount(q) + DigitCount(m) + DigitCount(r) <= kExactDigits;
}

ReducedSurd Reduce(const mpz_class& p, const mpz_class& q, const mpz_class& m, const mpz_class& r)
{
    const mpz_class g = gcd(gcd(p, q), r);
    ReducedSurd reduced{p / g, q / g, m, r / g};
    if (reduced.r < 0) {
        reduced.p = -reduced.p;
        reduced.r = -reduced.r;
        reduced.swapped = true;
    }
    return reduced;
}

std::string SurdText(const mpz_class& p, std::string_view op, const mpz_class& q, const mpz_class& m,
                     const mpz_class& r)
{
    const std::string radical = TermText(q.get_str(), "√" + m.get_str());
    const std::string denominator = r == 1 ? "" : "/" + r.get_str();
    if (p == 0) {
        return (op == "+" ? "" : std::string(op)) + radical + denominator;
    }
    const std::string body = WithTrueMinus(p.get_str()) + " " + std::string(op) + " " + radical;
    return r == 1 ? body : "(" + body + ")" + denominator;
}

std::string RoundedSurdText(const mpz_class& p, int sign, const mpz_class& q, const mpz_class& m, const mpz_class& r)
{
    // With r > 0 and X = x 10^n = (P + s√T)/r, P = p 10^n, T = q²m 10^(2n):
    // for T a square, X is rational; otherwise, with t = floor(√T), √T lies
    // strictly between t and t + 1, and as P + t < (k + 1) r for
    // k = floor((P + t)/r), floor(X) = k for s = +1, and likewise
    // floor(X) = floor((P - t - 1)/r) for s = -1. The digits of |X| and
    // whether more follow (always, for an irrational X) then round exactly.
    const mpz_class denominator = abs(r);
    const int s = r < 0 ? -sign : sign;
    const mpz_class numerator = r < 0 ? mpz_class(-p) : p;
    const mpz_class radicand = q * q * m;
    unsigned long n = 0;
    for (;;) {
        const mpz_class power = PowerOfTen(n);
        const mpz_class scaledP = numerator * power;
        const mpz_class scaledT = radicand * power * power;
        mpz_class root;
        mpz_class rest;
        mpz_sqrtrem(root.get_mpz_t(), rest.get_mpz_t(), scaledT.get_mpz_t());
        mpz_class digits;  // floor(|X|)
        bool negative = false;
        bool sticky = true;
        if (rest == 0) {
            const mpz_class exact = s > 0 ? mpz_class(scaledP + root) : mpz_class(scaledP - root);
            if (exact == 0) {
                return "0";
            }
            negative = exact < 0;
            mpz_class remainder;
            const mpz_class magnitude = abs(exact);
            mpz_tdiv_qr(digits.get_mpz_t(), remainder.get_mpz_t(), magnitude.get_mpz_t(), denominator.get_mpz_t());
            sticky = remainder != 0;
        } else {
            const mpz_class below = s > 0 ? mpz_class(scaledP + root) : mpz_class(scaledP - root - 1);
            mpz_fdiv_q(digits.get_mpz_t(), below.get_mpz_t(), denominator.get_mpz_t());
            negative = digits < 0;
            if (negative) {
                digits = -digits - 1;  // floor(-X) = -floor(X) - 1 for X not whole
            }
        }
        const std::size_t count = digits == 0 ? 0 : DigitCount(digits);
        if (count >= kDigitsKept) {
            // One more digit, 1 when more follow, so that the rounding sees them.
            mpz_class text = digits * 10 + (sticky ? 1 : 0);
            if (negative) {
                text = -text;
            }
            return RoundedDecimalText(text, -static_cast<long>(n) - 1);
        }
        // A tiny value takes a few doublings to be found, a larger one a step.
        n = count == 0 ? 2 * n + kDigitsKept + DigitCount(denominator) : n + kDigitsKept - count;
    }
}

}  // namespace quadroots::solver
