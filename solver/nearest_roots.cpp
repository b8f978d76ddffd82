/*
 * Solves linear and quadratic equations in two stages. The coefficients are first scaled to int64
 * and given to the fast solvers, which may return nothing. If the scaling or a fast solver gives
 * up, the same decimal values are scaled again to GMP integers and the exact solvers decide.
 */
#include "solver/nearest_roots.h"

#include <array>
#include <cstdint>
#include <optional>

#include "solver/complex_roots.h"
#include "solver/exact_roots.h"
#include "solver/fast_roots.h"
#include "solver/integer_coefficients.h"

namespace quadroots::solver {

double NearestLinearRoot(const DecimalValue& b, const DecimalValue& c)
{
    const std::array<const DecimalValue*, 2> values{&b, &c};
    if (std::array<std::int64_t, 2> small{}; ScaleToSmallIntegers(values, small)) {
        if (const std::optional<double> root = FastLinearRoot(small[0], small[1])) {
            return *root;
        }
    }
    // Starts again from the decimal values, because a refused scaling leaves `small` unspecified.
    std::array<mpz_class, 2> exact;
    ScaleToIntegers(values, exact);
    return ExactLinearRoot(exact[0], exact[1]);
}

QuadraticRoots NearestQuadraticRoots(const DecimalValue& a, const DecimalValue& b, const DecimalValue& c,
                                     std::optional<ComplexPair>* complex)
{
    const std::array<const DecimalValue*, 3> values{&a, &b, &c};
    if (std::array<std::int64_t, 3> small{}; ScaleToSmallIntegers(values, small)) {
        if (const std::optional<QuadraticRoots> roots = FastQuadraticRoots(small[0], small[1], small[2])) {
            // With real roots `*complex` stays as the caller passed it, so only a count of 0 makes
            // it meaningful.
            if (roots->count != 0 || complex == nullptr) {
                return *roots;
            }
            // The pair from the fast path too, or both from the exact one.
            if ((*complex = FastComplexRoots(small[0], small[1], small[2]))) {
                return *roots;
            }
        }
    }
    // Also reached when the fast roots were found but their complex pair was not; the roots are
    // then computed anew.
    std::array<mpz_class, 3> exact;
    ScaleToIntegers(values, exact);
    const QuadraticRoots roots = ExactQuadraticRoots(exact[0], exact[1], exact[2]);
    if (roots.count == 0 && complex != nullptr) {
        *complex = ExactComplexRoots(exact[0], exact[1], exact[2]);
    }
    return roots;
}

}  // namespace quadroots::solver
