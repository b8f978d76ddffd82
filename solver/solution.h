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

// The cases of SolveEquation in the order it tests them (the first that
// holds decides), by which coefficients count as zero.
enum class EquationCase {
    kAllZero,    // 0 = 0
    kAandCZero,  // b x = 0
    kBandCZero,  // a x^2 = 0
    kAandBZero,  // c = 0 with c != 0
    kLinear,     // b x + c = 0
    kWithoutB,   // a x^2 + c = 0
    kFull,       // a x^2 + b x + c = 0, all three nonzero
    kWithoutC,   // a x^2 + b x = 0
};

// The one ladder of those tests. Never fails.
[[nodiscard]] constexpr EquationCase DecideCase(bool aZero, bool bZero, bool cZero) noexcept
{
    if (!aZero && !bZero && !cZero) {
        return EquationCase::kFull;  // the common case, tested first: no other test holds
    }
    if (cZero && aZero && bZero) {
        return EquationCase::kAllZero;
    }
    if (cZero && aZero) {
        return EquationCase::kAandCZero;
    }
    if (cZero && bZero) {
        return EquationCase::kBandCZero;
    }
    if (aZero && bZero) {
        return EquationCase::kAandBZero;
    }
    if (aZero) {
        return EquationCase::kLinear;
    }
    if (bZero) {
        return EquationCase::kWithoutB;
    }
    return EquationCase::kWithoutC;  // c = 0 here: the first test took "none zero"
}

// What SolveEquation found, as numbers: its result text is written from
// these very doubles.
struct Solution {
    EquationCase equationCase = EquationCase::kFull;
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
