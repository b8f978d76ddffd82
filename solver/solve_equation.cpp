#include "solver/solve_equation.h"

#include <string>

#include "solver/equation_texts.h"
#include "solver/float_environment.h"
#include "solver/format_number.h"
#include "solver/parse_number.h"

namespace quadroots::solver {
namespace {

std::string TwoRoots(double x1, std::string_view infix, double x2)
{
    std::string text(texts::kFirstRoot);
    text += FormatNumber(x1);
    text += infix;
    text += FormatNumber(x2);
    return text;
}

std::string SingleRoot(double x)
{
    std::string text(texts::kSingleRoot);
    text += FormatNumber(x);
    return text;
}

void SolveQuadratic(double a, double b, double c, TResultView& view)
{
    const double d = Store(Sub(Mul(b, b), Mul(Mul(4, a), c)));
    if (d > 0) {
        // -b and sqrt(D) added with equal signs: no cancellation whatever the
        // size of b^2 against 4ac. For a = 1, b = 1e10, c = 1 the roots are
        // -1e-10 and -1e10, where (-b + sqrt(D)) / 2a would give 0.
        const Extended s = Sqrt(d);
        double x1 = 0;
        double x2 = 0;
        if (b < 0) {
            const Extended q = Div(Add(-Extended{b}, s), 2);
            x1 = Store(Div(q, a));
            x2 = Store(Div(c, q));
        } else {
            const Extended q = Div(Sub(-Extended{b}, s), 2);
            x1 = Store(Div(c, q));
            x2 = Store(Div(q, a));
        }
        view.SetResult(TwoRoots(x1, texts::kSecondRoot, x2));
    } else if (d < 0) {
        view.SetResult(texts::kNegativeDiscriminant);
    } else {
        view.SetResult(SingleRoot(Store(Div(-Extended{b}, Mul(2, a)))));
    }
    view.SetRemark("");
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
    const double a = ParseNumber(aText);
    const double b = ParseNumber(bText);
    const double c = ParseNumber(cText);
    const bool aZero = a == 0;
    const bool bZero = b == 0;
    const bool cZero = c == 0;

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
        view.SetResult(SingleRoot(Store(Div(-Extended{c}, b))));
    } else if (bZero) {
        const double t = Store(Div(-Extended{c}, a));
        if (t > 0) {
            const double r = Store(Sqrt(t));
            view.SetResult(TwoRoots(r, texts::kSecondRoot, -r));
        } else {
            view.SetResult(texts::kNoRoots);
        }
        view.SetRemark("");
    } else if (!cZero) {
        SolveQuadratic(a, b, c, view);
    } else {
        view.SetResult(TwoRoots(0, texts::kSecondRootCZero, Store(Div(-Extended{b}, a))));
        view.SetRemark("");
    }
}

}  // namespace quadroots::solver
