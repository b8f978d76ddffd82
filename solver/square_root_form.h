#pragma once

#include <gmpxx.h>

#include <optional>

namespace quadroots::solver {

// The square root of a positive integer n in its simplest exact form:
// sqrt(n) = k sqrt(m) with m free of square factors, as school writes it
// (sqrt(72) = 6 sqrt(2); sqrt(49) = 7, m = 1).
struct SquareRootForm {
    mpz_class k;
    mpz_class m;
};

// Finding m takes factoring n. Powers of 2 and 5 (which the decimal scaling
// brings) come out at any size, and a perfect square is known at any size;
// what remains is factored by trial division when it is at most
// kFactoredBound, so within about 10^6 / 3 divisions. Beyond that the answer
// is std::nullopt. Expects n > 0. Never fails.
[[nodiscard]] std::optional<SquareRootForm> SimplestSquareRoot(const mpz_class& n);

// 10^18: the trial divisors stop at its cube root, 10^6 (below).
inline constexpr unsigned long kFactoredBound = 1'000'000'000'000'000'000UL;

}  // namespace quadroots::solver
