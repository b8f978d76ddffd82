#include "solver/solve_equation.h"

#include <cmath>
#include <string>

#include "solver/decimal_value.h"
#include "solver/equation_texts.h"
#include "solver/format_number.h"
#include "solver/nearest_roots.h"
#include "solver/parse_number.h"

namespace quadroots::solver {
namespace {

// Room for the longest text of each, so that it is built in one allocation:
// a root takes at most 22 bytes ("-4.94065645841247E-324"), three more when
// the separator is a character of four bytes.
constexpr std::size_t kLongestRoot = 25;

std::string TwoRoots(double x1, std::string_view infix, double x2)
{
    std::string text;
    text.reserve(texts::kFirstRoot.size() + infix.size() + 2 * kLongestRoot);
    text += texts::kFirstRoot;
    AppendFormattedNumber(text, x1);
    text += infix;
    AppendFormattedNumber(text, x2);
    return text;
}

std::string SingleRoot(double x)
{
    std::string text;
    text.reserve(texts::kSingleRoot.size() + kLongestRoot);
    text += texts::kSingleRoot;
    AppendFormattedNumber(text, x);
    return text;
}

}  // namespace

void SolveEquation(std::string_view aText, std::string_view bText, std::string_view cText, TResultView& view)
{
    if (aText.empty()) {
        view.SetResult(texts::kPromptA);
        return;
    }
    if (bText.empty()) {
        view.SetResult(texts::kPromptB);
        return;
    }
    if (cText.empty()) {
        view.SetResult(texts::kPromptC);
        return;
    }
    DecimalValue exactA;
    DecimalValue exactB;
    DecimalValue exactC;
    const double a = ParseNumber(aText, exactA);
    const double b = ParseNumber(bText, exactB);
    const double c = ParseNumber(cText, exactC);
    // The doubles decide the case: a text that underflows to zero counts as
    // zero. Within a case only the exact values count.
    const bool aZero = a == 0;
    const bool bZero = b == 0;
    const bool cZero = c == 0;
    const DecimalValue zero;

    if (cZero && aZero && bZero) {
        view.SetResult(texts::kNoRoots);
        view.SetRemark(texts::kNoEquation);
    } else if (cZero && aZero) {
        view.SetResult(texts::kZeroRoot);
        view.SetRemark("");
    } else if (cZero && bZero) {
        view.SetResult(SingleRoot(0));
        view.SetRemark("");
    } else if (aZero && bZero) {
        view.SetResult(texts::kNoRoots);
        view.SetRemark(texts::kNoEquationAandBZero);
    } else if (aZero) {
        view.SetRemark(texts::kLinear);
        view.SetResult(SingleRoot(NearestLinearRoot(exactB, exactC)));
    } else if (bZero) {
        // x^2 = t = -c/a: two roots +-sqrt(t) when t > 0, that is D = -4ac > 0.
        const QuadraticRoots roots = NearestQuadraticRoots(exactA, zero, exactC);
        if (roots.count == 2) {
            const double root = std::fabs(roots.x1);
            view.SetResult(TwoRoots(root, texts::kSecondRoot, -root));
        } else {
            view.SetResult(texts::kNoRoots);
        }
        view.SetRemark("");
    } else if (!cZero) {
        const QuadraticRoots roots = NearestQuadraticRoots(exactA, exactB, exactC);
        if (roots.count == 2) {
            view.SetResult(TwoRoots(roots.x1, texts::kSecondRoot, roots.x2));
        } else if (roots.count == 1) {
            view.SetResult(SingleRoot(roots.x1));
        } else {
            view.SetResult(texts::kNegativeDiscriminant);
        }
        view.SetRemark("");
    } else {
        // c = 0: x (a x + b) = 0, the roots 0 and -b/a.
        view.SetResult(TwoRoots(0, texts::kSecondRootCZero, NearestLinearRoot(exactA, exactB)));
        view.SetRemark("");
    }
}

}  // namespace quadroots::solver
