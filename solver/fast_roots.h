#pragma once

#include <cstdint>
#include <optional>

#include "solver/complex_roots.h"
#include "solver/quadratic_roots.h"

namespace quadroots::solver {

// The roots of equations with small integer coefficients (magnitudes below
// kSmallIntegerBound = 2^62, see integer_coefficients.h), the kind people
// type, in 128-bit integers and extended arithmetic.
//
// Each root is first approximated in the x87 extended format with a proven
// relative error below 4 x 2^-64 (the steps are in fast_roots.cpp). The
// rounding is certified when every value within 2^-61 of the approximation,
// relatively, rounds to the same double: then so does the true root. When
// one does not, the answer is std::nullopt and the caller takes the exact
// path. Roots of such equations lie between 2^-63 and 2^63 in magnitude, so
// they never overflow or underflow. Expects the extended format's 64-bit
// significand and rounding to nearest, as ResetFloatEnvironment sets them.

// The root -c/b of b x + c = 0; b nonzero. Never fails.
[[nodiscard]] std::optional<double> FastLinearRoot(std::int64_t b, std::int64_t c) noexcept;

// The roots of a x^2 + b x + c = 0; a and c nonzero, b any. Never fails.
[[nodiscard]] std::optional<QuadraticRoots> FastQuadraticRoots(std::int64_t a, std::int64_t b, std::int64_t c) noexcept;

// The complex roots re ± i·im of a x^2 + b x + c = 0; a nonzero and
// D = b^2 - 4ac < 0. Never fails.
[[nodiscard]] std::optional<ComplexPair> FastComplexRoots(std::int64_t a, std::int64_t b, std::int64_t c) noexcept;

}  // namespace quadroots::solver
