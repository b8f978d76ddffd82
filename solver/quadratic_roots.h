#pragma once

namespace quadroots::solver {

// The real roots of a x^2 + b x + c = 0 with a and c nonzero, decided and
// rounded exactly: each root is the double nearest to the true root (ties to
// even), a root below the double range subnormal or zero with its sign.
struct QuadraticRoots {
    int count = 0;  // 0: D = b^2 - 4ac < 0; 1: D = 0, the double root -b/(2a) in x1; 2: D > 0
    double x1 = 0;  // (-b + sqrt(D)) / (2a)
    double x2 = 0;  // (-b - sqrt(D)) / (2a)
};

}  // namespace quadroots::solver
