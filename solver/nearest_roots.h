#pragma once

#include <optional>

#include "solver/complex_roots.h"
#include "solver/decimal_value.h"
#include "solver/quadratic_roots.h"

namespace quadroots::solver {

// The roots of equations given by the exact decimal values of their
// coefficient texts, each the double nearest to the true root (ties to
// even). Coefficients that scale to integers below 2^62 (integer_coefficients.h:
// any of up to 18 significant digits with close exponents, and some of 19)
// take the fast path in 128-bit integers when it certifies its rounding
// (fast_roots.h); the others, and the rare root the fast path cannot certify,
// the exact path (exact_roots.h). The window's labels and the worked solution
// both show these doubles.

// The root -c/b of b x + c = 0; b and c nonzero. Raises EOverflow "Floating
// point overflow" when the root is beyond the double range.
[[nodiscard]] double NearestLinearRoot(const DecimalValue& b, const DecimalValue& c);

// The real roots of a x^2 + b x + c = 0; a and c nonzero, b any (zero too).
// When there are none (D < 0) and `complex` is given, it also receives the
// pair -b/(2a) ± i sqrt(-D)/(2|a|) (complex_roots.h: nothing when a part is
// beyond the double range), from the same scaling of the coefficients.
// Raises EOverflow as NearestLinearRoot does when either real root is beyond
// the double range.
[[nodiscard]] QuadraticRoots NearestQuadraticRoots(const DecimalValue& a, const DecimalValue& b, const DecimalValue& c,
                                                   std::optional<ComplexPair>* complex = nullptr);

}  // namespace quadroots::solver
