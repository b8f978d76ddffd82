#pragma once

#include <gmpxx.h>

#include "solver/quadratic_roots.h"

namespace quadroots::solver {

// The roots of equations with integer coefficients of any size, decided and
// rounded exactly.
//
// Step 1: the signs that decide (of D = b^2 - 4ac, of each root) come from
//         exact integer arithmetic.
// Step 2: each root is approximated with MPFR at 128 bits, computed so that
//         nothing cancels, and the approximation rounded to a double gives a
//         candidate.
// Step 3: the candidate is certified exactly. A root r lies within the
//         midpoints between the candidate and its two neighbours exactly when
//         it is the nearest double; comparing r with a midpoint p needs only
//         the sign of the equation's value at p, and of its slope, evaluated
//         in integers (p is an odd integer times a power of two). If r lies
//         beyond a midpoint, the neighbour is the new candidate; if r is a
//         midpoint, the even one of the two wins.
// Above the largest double the next value is 2^1024 (infinity): a root from
// the midpoint 2^1024 - 2^970 on is beyond the double range.

// The root -c/b of b x + c = 0; b and c nonzero. Raises EOverflow "Floating
// point overflow" (after resetting the floating-point environment) when the
// root is beyond the double range.
[[nodiscard]] double ExactLinearRoot(const mpz_class& b, const mpz_class& c);

// The roots of a x^2 + b x + c = 0; a and c nonzero, b any. Raises EOverflow
// as ExactLinearRoot does when either root is beyond the double range.
[[nodiscard]] QuadraticRoots ExactQuadraticRoots(const mpz_class& a, const mpz_class& b, const mpz_class& c);

}  // namespace quadroots::solver
