#include "solver/solve_equation.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "solver/decimal_value.h"
#include "solver/equation_texts.h"
#include "solver/failures.h"
#include "solver/format_number.h"
#include "solver/nearest_roots.h"
#include "solver/parse_number.h"

namespace quadroots::solver {
namespace {

// The result text is built in one buffer the thread keeps, so that a batch
// of a million lines allocates nothing for it; the view copies it at once.
std::string& ResultBuffer()
{
    thread_local std::string text;
    text.clear();
    return text;
}

std::string_view TwoRoots(double x1, std::string_view infix, double x2)
{
    std::string& text = ResultBuffer();
    text += texts::kFirstRoot;
    AppendFormattedNumber(text, x1);
    text += infix;
    AppendFormattedNumber(text, x2);
    return text;
}

std::string_view SingleRoot(double x)
{
    std::string& text = ResultBuffer();
    text += texts::kSingleRoot;
    AppendFormattedNumber(text, x);
    return text;
}

// The solution is filled in place: a batch solves every line through here,
// and copies of it showed in the profile.
void SetRoots(Solution& solution, EquationKind equation, std::initializer_list<double> roots)
{
    solution.equation = equation;
    for (const double root : roots) {
        solution.roots[solution.rootCount++] = root;
    }
}

std::string_view RootsText(const Solution& solution, std::string_view infix)
{
    return TwoRoots(solution.roots[0], infix, solution.roots[1]);
}

// Rule 3 and the Solution, for the texts' doubles and exact values. The
// doubles decide the case: a text that underflows to zero counts as zero.
// Within a case only the exact values count. Raises EOverflow for a root
// beyond the double range.
void Solve(double a, double b, double c, const DecimalValue& exactA, const DecimalValue& exactB,
           const DecimalValue& exactC, TResultView& view, Solution& solution)
{
    const DecimalValue zero;
    solution.equationCase = DecideCase(a == 0, b == 0, c == 0);
    switch (solution.equationCase) {
    case EquationCase::kAllZero:
        SetRoots(solution, EquationKind::kIdentity, {});
        view.SetResult(texts::kNoRoots);
        view.SetRemark(texts::kNoEquation);
        break;
    case EquationCase::kAandCZero:
        SetRoots(solution, EquationKind::kLinear, {0});
        view.SetResult(texts::kZeroRoot);
        view.SetRemark("");
        break;
    case EquationCase::kBandCZero:
        SetRoots(solution, EquationKind::kQuadratic, {0});
        view.SetResult(SingleRoot(solution.roots[0]));
        view.SetRemark("");
        break;
    case EquationCase::kAandBZero:
        SetRoots(solution, EquationKind::kContradiction, {});
        view.SetResult(texts::kNoRoots);
        view.SetRemark(texts::kNoEquationAandBZero);
        break;
    case EquationCase::kLinear:
        view.SetRemark(texts::kLinear);
        SetRoots(solution, EquationKind::kLinear, {NearestLinearRoot(exactB, exactC)});
        view.SetResult(SingleRoot(solution.roots[0]));
        break;
    case EquationCase::kWithoutB: {
        // x^2 = t = -c/a: two roots +-sqrt(t) when t > 0, that is D = -4ac > 0.
        const QuadraticRoots roots = NearestQuadraticRoots(exactA, zero, exactC, &solution.complex);
        solution.negativeDiscriminant = roots.count == 0;
        if (roots.count == 2) {
            const double root = std::fabs(roots.x1);
            SetRoots(solution, EquationKind::kQuadratic, {root, -root});
            view.SetResult(RootsText(solution, texts::kSecondRoot));
        } else {
            view.SetResult(texts::kNoRoots);
        }
        view.SetRemark("");
        break;
    }
    case EquationCase::kFull: {
        const QuadraticRoots roots = NearestQuadraticRoots(exactA, exactB, exactC, &solution.complex);
        solution.negativeDiscriminant = roots.count == 0;
        if (roots.count == 2) {
            SetRoots(solution, EquationKind::kQuadratic, {roots.x1, roots.x2});
            view.SetResult(RootsText(solution, texts::kSecondRoot));
        } else if (roots.count == 1) {
            SetRoots(solution, EquationKind::kQuadratic, {roots.x1});
            view.SetResult(SingleRoot(solution.roots[0]));
        } else {
            view.SetResult(texts::kNegativeDiscriminant);
        }
        view.SetRemark("");
        break;
    }
    case EquationCase::kWithoutC:
        // c = 0: x (a x + b) = 0, the roots 0 and -b/a.
        SetRoots(solution, EquationKind::kQuadratic, {0, NearestLinearRoot(exactA, exactB)});
        view.SetResult(RootsText(solution, texts::kSecondRootCZero));
        view.SetRemark("");
        break;
    }
}

}  // namespace

std::optional<Solution> SolveEquation(std::string_view aText, std::string_view bText, std::string_view cText,
                                      TResultView& view)
{
    std::optional<Failure> failure;
    std::optional<Solution> solution = SolveEquation(aText, bText, cText, view, failure);
    if (failure) {
        Raise(*failure);
    }
    return solution;
}

std::optional<Solution> SolveEquation(std::string_view aText, std::string_view bText, std::string_view cText,
                                      TResultView& view, std::optional<Failure>& failure)
{
    if (aText.empty()) {
        view.SetResult(texts::kPromptA);
        return std::nullopt;
    }
    if (bText.empty()) {
        view.SetResult(texts::kPromptB);
        return std::nullopt;
    }
    if (cText.empty()) {
        view.SetResult(texts::kPromptC);
        return std::nullopt;
    }
    DecimalValue exactA;
    DecimalValue exactB;
    DecimalValue exactC;
    const double a = ParseNumber(aText, exactA, failure);
    const double b = failure ? 0 : ParseNumber(bText, exactB, failure);
    const double c = failure ? 0 : ParseNumber(cText, exactC, failure);
    if (failure) {
        return std::nullopt;
    }
    std::optional<Solution> outcome(std::in_place);
    // A root beyond the double range is raised deep in the exact arithmetic,
    // and is rare enough to be caught here.
    try {
        Solve(a, b, c, exactA, exactB, exactC, view, *outcome);
    } catch (const EOverflow& overflow) {
        failure = overflow;
        return std::nullopt;
    }
    return outcome;
}

SolveOutcome SolveQuietly(std::string_view aText, std::string_view bText, std::string_view cText)
{
    DiscardedView view;
    std::optional<Failure> failure;
    std::optional<Solution> solution = SolveEquation(aText, bText, cText, view, failure);
    return {solution, failure.has_value()};
}

}  // namespace quadroots::solver
