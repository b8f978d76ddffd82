#pragma once

#include <gmpxx.h>

#include <optional>

namespace quadroots::solver {

// The pair of complex roots re ± i·im of an equation with D = b^2 - 4ac < 0.
struct ComplexPair {
    double re = 0;  // -b/(2a)
    double im = 0;  // sqrt(-D)/(2|a|), never negative
};

// The complex roots of a x^2 + b x + c = 0 with integer coefficients (as
// ScaleToIntegers gives them), a != 0 and D = b^2 - 4ac < 0. re = -b/(2a) and
// im = sqrt(-D)/(2|a|) are each the double nearest to the exact value (ties to
// even), certified as ExactQuadraticRoots certifies a real root; a part below
// the double range is subnormal or zero. Returns nothing when either part is
// beyond the double range. Never raises (memory allocation aside).
[[nodiscard]] std::optional<ComplexPair> ExactComplexRoots(const mpz_class& a, const mpz_class& b, const mpz_class& c);

}  // namespace quadroots::solver
