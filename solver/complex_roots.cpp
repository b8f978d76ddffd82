#include "solver/complex_roots.h"

#include "solver/exact_roots.h"
#include "solver/failures.h"

namespace quadroots::solver {

std::optional<ComplexPair> ExactComplexRoots(const mpz_class& a, const mpz_class& b, const mpz_class& c)
{
    try {
        ComplexPair pair;
        // re is the root of 2a x + b = 0.
        if (b != 0) {
            pair.re = ExactLinearRoot(2 * a, b);
        }
        // im is the positive root of 4a^2 x^2 + D = 0, the larger one since
        // 4a^2 > 0; -D > 0 keeps its constant term nonzero.
        const mpz_class d = b * b - 4 * a * c;
        pair.im = ExactQuadraticRoots(4 * a * a, 0, d).x1;
        return pair;
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

}  // namespace quadroots::solver
