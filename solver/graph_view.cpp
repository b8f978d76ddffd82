#include "solver/graph_view.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "solver/exact_number_text.h"
#include "solver/failures.h"
#include "solver/format_number.h"
#include "solver/integer_coefficients.h"
#include "solver/parse_number.h"
#include "solver/polynomial_text.h"
#include "solver/solve_equation.h"

namespace quadroots::solver {
namespace {

constexpr long double kWidening = 1.25L;  // the window's half-width over the roots' half-distance
constexpr long double kMargin = 0.1L;     // of the y range, over each end
// The least half-width of the window over |h|, 2^-52, the spacing of
// doubles near h: a narrower one would show nothing more (the roots are
// doubles), and its ends and ticks would not be told apart. It is reached
// only without real roots, by a curve whose vertex stands a hair above the
// axis (x^2 - 2x + 1.000...0001 with 300 zeros).
constexpr long double kLeastWidth = 0x1p-52L;
constexpr long double kMarkMargin = 0.2L;  // beyond the x-axis or the vertex at an end

// The solver's texts are not wanted: only its numbers.
// FormatNumber of a value the picture computed, or nothing beyond the double
// range, where FormatNumber would say INF.
std::string TickText(long double value)
{
    if (std::fabs(value) > DBL_MAX) {
        return {};
    }
    return FormatNumber(static_cast<double>(value));
}

// Ticks at whole multiples of a step of 1, 2 or 5 times a power of ten,
// about five over [lo, hi] (lo < hi): 0 to 2.5 gets 0, 0.5, ... 2.5.
std::vector<GraphTick> Ticks(long double lo, long double hi)
{
    const long double rough = (hi - lo) / 5;
    const long double power = std::pow(10.0L, std::floor(std::log10(rough)));
    const long double ratio = rough / power;
    const long double step = power * (ratio < 1.5L ? 1 : ratio < 3.5L ? 2 : ratio < 7.5L ? 5 : 10);
    std::vector<GraphTick> ticks;
    // The window is never narrower than kLeastWidth of its place, so the
    // multiples are below 2^56 and exact in a long double.
    const long double first = std::ceil(lo / step);
    const auto count = static_cast<int>(std::floor(hi / step) - first);
    for (int i = 0; i <= count; ++i) {
        const long double value = (first + i) * step;
        GraphTick tick{value, TickText(value)};
        // A window narrower than the 15th digit shows one text many times:
        // it is written once.
        const auto same = [&](const GraphTick& other) { return other.label == tick.label; };
        if (std::any_of(ticks.begin(), ticks.end(), same)) {
            tick.label.clear();
        }
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

// One term of "y = x² − 3x + 2": " − 3x" after another term, "−3x" first.
void AppendTerm(std::string& text, double coefficient, std::string_view power)
{
    if (coefficient == 0) {
        return;
    }
    const bool first = text.size() == std::string_view("y = ").size();
    if (coefficient < 0) {
        text += first ? "−" : " − ";
    } else if (!first) {
        text += " + ";
    }
    text += TermText(FormatNumber(std::fabs(coefficient)), power);
}

std::string FunctionText(double a, double b, double c)
{
    std::string text = "y = ";
    AppendTerm(text, a, "x²");
    AppendTerm(text, b, "x");
    AppendTerm(text, c, "");
    return text;
}

std::string RootsInWords(const GraphView& view)
{
    const std::vector<GraphRoot>& roots = view.roots;
    return roots.size() == 1 ? "в точке " + roots[0].label : "в точках " + roots[0].label + " и " + roots[1].label;
}

void Describe(GraphView& view, const std::string& function, const std::string& indistinct)
{
    std::string& text = view.description;
    if (view.curve == GraphCurve::kLine) {
        text = "Прямая " + function + " пересекает ось x " + RootsInWords(view) + ".";
    } else if (view.curve == GraphCurve::kParabola) {
        text = "Парабола " + function + ", ветви направлены " + (view.a > 0 ? "вверх" : "вниз") + ", ";
        if (view.roots.empty()) {
            text += "не пересекает ось x: действительных корней нет";
        } else if (view.roots.size() == 1) {
            text += "касается оси x " + RootsInWords(view);
        } else {
            text += "пересекает ось x " + RootsInWords(view);
        }
        text += "; вершина " + view.vertexLabel + ".";
    } else {
        text = view.caption.front() + ".";
    }
    if (!indistinct.empty()) {
        text += " " + indistinct + ".";
    }
}

// A value for the label, kept short: exact as a decimal or a fraction
// ("-1/6") of up to kShortLabel characters, else to 15 digits, with "≈"
// before one that had to be rounded.
constexpr std::size_t kShortLabel = 16;
std::string LabelText(const mpq_class& value)
{
    if (NumberText exact = RationalText(value); exact.exact && exact.text.size() <= kShortLabel) {
        return std::move(exact.text);
    }
    NumberText text = RoundedRationalText(value);
    return text.exact ? std::move(text.text) : "≈" + text.text;
}

// "(h; k)": the vertex -b/(2a), -(b^2 - 4ac)/(4a), exact from the texts'
// values (the roots shown are rounded, and so would be a vertex taken from
// them): x^2 - 2x + 0.99999999 has its vertex at (1; -1E-8).
std::string VertexLabel(const DecimalValue& a, const DecimalValue& b, const DecimalValue& c)
{
    const std::array<const DecimalValue*, 3> values{&a, &b, &c};
    std::array<mpz_class, 3> integers;
    ScaleToIntegers(values, integers);
    const auto& [ia, ib, ic] = integers;
    // The integers are the values times 10^-scale: h is the same for both,
    // k is 10^scale times the integer equation's.
    const std::int64_t scale = LeastScale(values);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    mpq_class h(-ib, 2 * ia);
    mpq_class k(-(ib * ib - 4 * ia * ic) * (scale > 0 ? power : mpz_class(1)), 4 * ia * (scale < 0 ? power : 1));
    h.canonicalize();
    k.canonicalize();
    return "(" + LabelText(h) + "; " + LabelText(k) + ")";
}

// The vertex h, k and half-width w of a parabola from the solver's roots or
// complex pair, so that the curve meets the axis exactly where the roots are
// marked; from the doubles only when the pair is beyond the double range.
void PlaceParabola(GraphView& view, double b, double c, const Solution& solution, long double& w)
{
    const long double a = view.a;
    if (solution.rootCount == 2) {
        const long double x1 = solution.roots[0];
        const long double x2 = solution.roots[1];
        view.h = (x1 + x2) / 2;
        w = std::fabs(x1 - x2) / 2;
        view.k = -a * w * w;
    } else if (solution.rootCount == 1) {
        view.h = solution.roots[0];
        view.k = 0;
        w = 0;
    } else if (solution.complex) {
        view.h = solution.complex->re;
        w = solution.complex->im;
        view.k = a * w * w;
    } else {
        view.h = -static_cast<long double>(b) / (2 * a);
        view.k = c - static_cast<long double>(b) * b / (4 * a);
        w = std::sqrt(std::fabs(view.k / a));
    }
}

// The window's x range grows to take in x = 0 when 0 is at most its width
// away, staying centred on h, so that a parabola still shows its symmetry:
// x^2 - 3x + 2 gets -0.15 to 3.15.
void TakeInZero(GraphView& view)
{
    const long double width = view.xMax - view.xMin;
    if ((view.xMin > 0 && view.xMin <= width) || (view.xMax < 0 && -view.xMax <= width)) {
        const long double half = (1 + kMargin) * std::fabs(view.h);
        view.xMin = view.h - half;
        view.xMax = view.h + half;
    }
}

void ChooseYRange(GraphView& view)
{
    long double lo = 0;
    long double hi = 0;
    if (view.curve == GraphCurve::kParabola || view.curve == GraphCurve::kLine) {
        for (const long double y : {view.CurveAt(view.xMin), view.CurveAt(view.xMax), view.k}) {
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
    }
    if (lo == hi) {
        lo = -1;
        hi = 1;
    }
    // Beyond the axis or the vertex at an end, room for their texts.
    const long double height = hi - lo;
    view.yMin = lo - (lo == 0 || lo == view.k ? kMarkMargin : kMargin) * height;
    view.yMax = hi + (hi == 0 || hi == view.k ? kMarkMargin : kMargin) * height;
}

// The root of two that the window cannot tell from 0, as a caption line.
std::string IndistinctRoot(const GraphView& view)
{
    if (view.roots.size() != 2 || view.xMin > 0 || view.xMax < 0) {
        return {};
    }
    const long double width = view.xMax - view.xMin;
    for (const GraphRoot& root : view.roots) {
        if (root.x != 0 && std::fabs(static_cast<long double>(root.x)) < kIndistinctPart * width) {
            return "Корни слишком далеки для одного масштаба: " + root.label + " здесь неотличим от 0";
        }
    }
    return {};
}

GraphView ChooseGraphView(const std::array<DecimalValue, 3>& exact, double a, double b, double c,
                          const Solution& solution);

}  // namespace

long double GraphView::CurveAt(long double x) const noexcept
{
    switch (curve) {
    case GraphCurve::kParabola:
        return a * (x - h) * (x - h) + k;
    case GraphCurve::kLine:
        return a * (x - h);
    case GraphCurve::kXAxis:
    case GraphCurve::kNone:
        break;
    }
    return 0;
}

double GraphView::XFraction(long double x) const noexcept { return static_cast<double>((x - xMin) / (xMax - xMin)); }

double GraphView::YFraction(long double y) const noexcept { return static_cast<double>((y - yMin) / (yMax - yMin)); }

namespace {

// The picture for the texts' exact values and doubles and the Solution
// SolveEquation returned for them.
GraphView ChooseGraphView(const std::array<DecimalValue, 3>& exact, double a, double b, double c,
                          const Solution& solution)
{
    GraphView view;
    for (std::size_t i = 0; i < solution.rootCount; ++i) {
        const char* name = solution.rootCount == 1 ? "x = " : i == 0 ? "x₁ = " : "x₂ = ";
        view.roots.push_back({solution.roots[i], name + FormatNumber(solution.roots[i])});
    }
    long double w = 2;
    switch (solution.equation) {
    case EquationKind::kQuadratic:
        view.curve = GraphCurve::kParabola;
        view.a = a;
        PlaceParabola(view, b, c, solution, w);
        view.hasVertex = true;
        view.vertexLabel = VertexLabel(exact[0], exact[1], exact[2]);
        break;
    case EquationKind::kLinear:
        view.curve = GraphCurve::kLine;
        view.a = b;
        view.h = solution.roots[0];
        w = 0;
        break;
    case EquationKind::kIdentity:
        view.curve = GraphCurve::kXAxis;
        view.caption.emplace_back("0 = 0 при любом x: каждое x — корень, график — вся ось x");
        break;
    case EquationKind::kContradiction:
        view.curve = GraphCurve::kNone;
        view.caption.emplace_back("В уравнении нет x, и оно неверно при любом x: графика нет");
        break;
    }
    // A double root, or a line: the distance to 0 sets the scale.
    if (w == 0) {
        w = view.h != 0 ? std::fabs(view.h) : 1;
    }
    w = std::max(w, kLeastWidth * std::fabs(view.h));
    view.xMin = view.h - kWidening * w;
    view.xMax = view.h + kWidening * w;
    TakeInZero(view);
    ChooseYRange(view);
    view.xTicks = Ticks(view.xMin, view.xMax);
    view.yTicks = Ticks(view.yMin, view.yMax);

    const std::string function = FunctionText(a, b, c);
    if (view.caption.empty()) {
        view.caption.push_back(function);
    }
    const std::string indistinct = IndistinctRoot(view);
    if (!indistinct.empty()) {
        view.caption.push_back(indistinct);
    }
    Describe(view, function, indistinct);
    return view;
}

}  // namespace

std::optional<GraphView> GraphOfEquation(std::string_view aText, std::string_view bText, std::string_view cText)
{
    try {
        DiscardedView texts;
        const std::optional<Solution> solution = SolveEquation(aText, bText, cText, texts);
        if (!solution) {
            return std::nullopt;
        }
        std::array<DecimalValue, 3> exact;
        const double a = ParseNumber(aText, exact[0]);
        const double b = ParseNumber(bText, exact[1]);
        const double c = ParseNumber(cText, exact[2]);
        return ChooseGraphView(exact, a, b, c, *solution);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace quadroots::solver
