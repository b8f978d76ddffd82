#pragma once

#include <gmpxx.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "solver/solution.h"
#include "solver/worked_solution.h"
#include "solver/worked_solution_texts.h"

namespace quadroots::solver::worked_solution {

// The page as it is written, and what SolveEquation said of the equation:
// the answer's part of the page (the roots, their check, "Ответ") is
// written here for every case alike.
class Page {
public:
    Page(const std::optional<Solution>& solved, bool failed) : solved_(solved) { solution_.failed = failed; }

    void Add(StepKind kind, std::string text) { solution_.steps.push_back({kind, std::move(text)}); }
    [[nodiscard]] WorkedSolution Take() { return std::move(solution_); }

    // SolveEquation raised a failure for the texts (WorkedSolution::failed).
    [[nodiscard]] bool SolverFailed() const { return solution_.failed; }

    // The number of real roots: SolveEquation's, or, where it failed, that
    // of the sign of the discriminant.
    [[nodiscard]] std::size_t RootCount(const mpz_class& d) const;

    // "Ответ: 1/3; 2." for roots given in ascending order.
    void WriteFinalAnswer(std::initializer_list<const RootValue*> ascending);

    // One root, "x = −c/b = 4/2 = 2", and the answer.
    void WriteOneRoot(const std::string& formula, const std::string& putIn, const RootValue& root);

    // Two roots, each on its line, the check and the answer (`x1Lower`:
    // x₁ < x₂, else x₂ < x₁); or, when SolveEquation failed, the root
    // beyond the double range: `x1Larger` says which is larger in
    // magnitude. `check` is the check by Vieta's theorem, or empty.
    void WriteTwoRoots(const std::string& x1PutIn, const RootValue& x1, const std::string& x2PutIn, const RootValue& x2,
                       bool x1Larger, bool x1Lower, const std::string& check);

    // The line of a root beyond the double range, in place of the roots.
    void WriteOverflow(std::string_view name, const RootValue& root);

    // The formula put in, then the root beyond the double range.
    void WriteBeyondRange(const std::string& formula, const std::string& putIn, std::string_view name,
                          const RootValue& root);

    // D < 0, for reference: "x₁,₂ = formula = re ± i·im" with im =
    // √minusD/denominator, then
    // "Ответ: корней нет.".
    void WriteComplex(const std::string& formula, const RootValue& re, const mpz_class& minusD,
                      const mpz_class& denominator);

private:
    const std::optional<Solution>& solved_;
    WorkedSolution solution_;
};

}  // namespace quadroots::solver::worked_solution
