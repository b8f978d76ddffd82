#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace quadroots::solver {

// Numbers (p ± q√m)/r with integers p, q >= 0, m > 0 and r != 0, the form of
// the roots of an equation with integer coefficients: (-B ± √D)/(2A).

// The form reduced by the common divisor of p, q and r, with r made positive
// (which turns ± into ∓: `swapped`). For √D = k√m, (-B ± k√m)/(2A).
struct ReducedSurd {
    mpz_class p;
    mpz_class q;
    mpz_class m;
    mpz_class r;
    bool swapped = false;  // (p + q√m)/r is the value of the lower sign

    // Short enough to be written: at most kExactDigits digits in all.
    [[nodiscard]] bool Short() const;
};

// Never fails (memory allocation aside).
[[nodiscard]] ReducedSurd Reduce(const mpz_class& p, const mpz_class& q, const mpz_class& m, const mpz_class& r);

// "(p op q√m)/r" for r > 0, with what school leaves out left out: q = 1,
// r = 1 (and the parentheses with it), p = 0 ("√10/2", "−√10/2", "±√10/2");
// `op` is "+", "−" or "±", numbers with the true minus. Never fails.
[[nodiscard]] std::string SurdText(const mpz_class& p, std::string_view op, const mpz_class& q, const mpz_class& m,
                                   const mpz_class& r);

// (p + sign q√m)/r, sign +1 or -1, for any m >= 0 and q >= 0 (a square m,
// or q = 0, makes it rational), rounded to 15 significant digits to
// nearest, ties to even, decided exactly in integers, and laid out as
// DecimalText lays out a rounded value ("-" for a minus). Never fails.
[[nodiscard]] std::string RoundedSurdText(const mpz_class& p, int sign, const mpz_class& q, const mpz_class& m,
                                          const mpz_class& r);

}  // namespace quadroots::solver
