#include "solver/square_root_form.h"

#include <cstdint>

namespace quadroots::solver {
namespace {

// Moves the square part of p^e (p to the power e div 2) into k, and p once
// into m when e is odd.
void TakeFactor(SquareRootForm& form, unsigned long p, unsigned long e)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), p, e / 2);
    form.k *= power;
    if (e % 2 == 1) {
        form.m *= p;
    }
}

}  // namespace

std::optional<SquareRootForm> SimplestSquareRoot(const mpz_class& n)
{
    if (mpz_perfect_square_p(n.get_mpz_t()) != 0) {
        return SquareRootForm{sqrt(n), 1};
    }
    SquareRootForm form{1, 1};
    mpz_class rest = n;
    for (const unsigned long p : {2UL, 5UL}) {
        const mpz_class prime = p;
        TakeFactor(form, p, mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), prime.get_mpz_t()));
    }
    if (mpz_cmp_ui(rest.get_mpz_t(), kFactoredBound) > 0) {
        return std::nullopt;
    }
    // Trial division by 3 and then by the numbers 6j +- 1 (7, 11, 13, 17,
    // ...: every prime above 3 is one), as long as d^3 <= rest. Then every
    // prime factor left is above d, so rest < d^3 has at most two: rest is
    // 1, a prime p, p^2 or p q. A divisor that is not prime (25, 49) never
    // divides: its primes have gone before it.
    std::uint64_t rest64 = rest.get_ui();
    const auto divideOut = [&](std::uint64_t d) {
        unsigned long e = 0;
        while (rest64 % d == 0) {
            rest64 /= d;
            ++e;
        }
        if (e != 0) {
            TakeFactor(form, static_cast<unsigned long>(d), e);
        }
    };
    divideOut(3);
    for (std::uint64_t d = 7, step = 4; d * d * d <= rest64; d += step, step = 6 - step) {
        divideOut(d);
    }
    const mpz_class last = rest64;
    if (mpz_perfect_square_p(last.get_mpz_t()) != 0) {
        form.k *= sqrt(last);
    } else {
        form.m *= last;
    }
    return form;
}

}  // namespace quadroots::solver
