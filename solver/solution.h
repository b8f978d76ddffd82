#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "solver/complex_roots.h"

namespace quadroots::solver {

// Which equation the coefficients make, decided by the zero tests of
// SolveEquation's case analysis (on the doubles: -0 and a text that
// underflows count as zero).
enum class EquationKind {
    kQuadratic,      // a != 0
    kLinear,         // a = 0, b != 0
    kIdentity,       // a = b = c = 0: 0 = 0 holds for every x
    kContradiction,  // a = b = 0, c != 0: no x
};

// What SolveEquation found, as numbers: its result text is written from
// these very doubles.
struct Solution {
    EquationKind equation = EquationKind::kQuadratic;
    // The real roots in the order the result text shows them: two roots, a
    // double root or a linear equation's root once, none.
    std::size_t rootCount = 0;
    std::array<double, 2> roots{};
    // a != 0 and D = b^2 - 4ac < 0: the roots re ± i·im.
    bool negativeDiscriminant = false;
    // With negativeDiscriminant: the pair, or nothing when a part is beyond
    // the double range.
    std::optional<ComplexPair> complex;
};

}  // namespace quadroots::solver
