#include "solver/graph_view.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "solver/exact_number_text.h"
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

// FormatNumber of a tick's value where its 15 digits name it, so that no
// tick reads as a neighbour or as a root it stands beside (26.999999999999998
// is not "27"); nothing beyond the double range, where FormatNumber would
// say INF, nor in a window narrower than the 13th digit.
std::string TickText(long double value, long double step)
{
    if (std::fabs(value) > DBL_MAX || std::fabs(value) * 1e-13L > step) {
        return {};
    }
    return WithTrueMinus(FormatNumber(static_cast<double>(value)));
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
        GraphTick tick{value, TickText(value, step)};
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

// "y = 3x² + 7x − 11" from the values as typed, not their doubles, so
// that 1, 2, 1.000000000000001 is not captioned y = x² + 2x + 1; a text
// that underflows to 0 reads as the 0 the solver took. A value of more
// digits than an exact text holds is rounded, and the caption says "≈".
std::string FunctionText(const std::array<DecimalValue, 3>& exact, const std::array<double, 3>& doubles)
{
    std::array<std::string, 3> texts;
    bool rounded = false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (doubles[i] == 0) {
            texts[i] = "0";
            continue;
        }
        NumberText text = TypedValueText(exact[i]);
        rounded = rounded || !text.exact;
        texts[i] = std::move(text.text);
    }
    std::string function = QuadraticFunctionText(texts[0], texts[1], texts[2]);
    if (rounded) {
        function.replace(0, std::string_view("y =").size(), "y ≈");
    }
    return function;
}

std::string RootsInWords(const GraphView& view)
{
    const std::vector<GraphRoot>& roots = view.roots;
    return roots.size() == 1 ? "в точке " + roots[0].label : "в точках " + roots[0].label + " и " + roots[1].label;
}

// The description, from the caption's lines and the labels.
void Describe(GraphView& view)
{
    std::string text;
    const bool curve = view.curve == GraphCurve::kParabola || view.curve == GraphCurve::kLine;
    if (view.curve == GraphCurve::kLine) {
        text = "Прямая " + view.caption.front() + " пересекает ось x " + RootsInWords(view) + ".";
    } else if (view.curve == GraphCurve::kParabola) {
        text = "Парабола " + view.caption.front() + ", ветви направлены " + (view.a > 0 ? "вверх" : "вниз") + ", ";
        if (view.roots.empty()) {
            text += "не пересекает ось x: действительных корней нет";
        } else if (view.k == 0) {
            text += "касается оси x " + RootsInWords(view);
        } else {
            text += "пересекает ось x " + RootsInWords(view);
        }
        text += "; вершина " + view.vertexLabel + ".";
    }
    for (std::size_t i = curve ? 1 : 0; i < view.caption.size(); ++i) {
        text += (text.empty() ? "" : " ") + view.caption[i] + ".";
    }
    view.description = SpokenText(text);
}

// value as a long double, also beyond the double range (-2.5E599).
long double ToLongDouble(const mpq_class& value)
{
    const mpf_class approximate(value, 128);
    long exponent = 0;
    const double mantissa = mpf_get_d_2exp(&exponent, approximate.get_mpf_t());
    return std::ldexp(static_cast<long double>(mantissa), static_cast<int>(exponent));
}

// The vertex -b/(2a), -(b^2 - 4ac)/(4a), exact from the texts' values (the
// roots shown are rounded, and so would be a vertex taken from them):
// x^2 - 2x + 0.99999999 has its vertex at (1; -1E-8).
std::array<mpq_class, 2> Vertex(const std::array<DecimalValue, 3>& exact)
{
    const std::array<const DecimalValue*, 3> values{&exact[0], &exact[1], &exact[2]};
    std::array<mpz_class, 3> integers;
    ScaleToIntegers(values, integers);
    const auto& [ia, ib, ic] = integers;
    // The integers are the values times 10^-scale: h is the same for both,
    // k is 10^scale times the integer equation's.
    const std::int64_t scale = LeastScale(values);
    const mpz_class power = PowerOfTen(static_cast<unsigned long>(scale < 0 ? -scale : scale));
    mpq_class h(-ib, 2 * ia);
    mpq_class k(-(ib * ib - 4 * ia * ic) * (scale > 0 ? power : mpz_class(1)), 4 * ia * (scale < 0 ? power : 1));
    h.canonicalize();
    k.canonicalize();
    return {h, k};
}

// The roots where they are rational, exact from the values the solver read
// (a text that underflows reads as 0): (−b ± √D)/(2a) where D is a square,
// −c/b for a line; none otherwise. 0.3x² − 0.7x + 0.2 has the roots 2 and
// 1/3, which its doubles do not.
std::vector<mpq_class> RationalRoots(const std::array<DecimalValue, 3>& exact, const std::array<double, 3>& doubles,
                                     EquationKind kind)
{
    std::array<DecimalValue, 3> read = exact;
    for (std::size_t i = 0; i < 3; ++i) {
        if (doubles[i] == 0) {
            read[i] = DecimalValue{};
        }
    }
    const std::array<const DecimalValue*, 3> values{&read[0], &read[1], &read[2]};
    std::array<mpz_class, 3> integers;
    ScaleToIntegers(values, integers);
    const auto& [ia, ib, ic] = integers;
    std::vector<mpq_class> roots;
    if (kind == EquationKind::kLinear) {
        roots.emplace_back(-ic, ib);
    } else if (const mpz_class d = ib * ib - 4 * ia * ic;
               kind == EquationKind::kQuadratic && d >= 0 && mpz_perfect_square_p(d.get_mpz_t()) != 0) {
        const mpz_class root = sqrt(d);
        roots.emplace_back(-ib + root, 2 * ia);
        roots.emplace_back(-ib - root, 2 * ia);
    }
    for (mpq_class& root : roots) {
        root.canonicalize();
    }
    return roots;
}

// A parabola's vertex where its exact value is, so that the square stands
// where its label says; returns the half-width w that the window is chosen
// from: the half-distance of the solver's roots, 0 for a double root, the
// imaginary part of the complex pair, or, where that is beyond the double
// range, the half-distance at which the curve rises by |k|.
long double PlaceParabola(GraphView& view, const std::array<mpq_class, 2>& vertex, const Solution& solution)
{
    view.h = ToLongDouble(vertex[0]);
    view.k = ToLongDouble(vertex[1]);
    if (solution.rootCount == 2) {
        return std::fabs(static_cast<long double>(solution.roots[0]) - solution.roots[1]) / 2;
    }
    if (solution.rootCount == 1) {
        return 0;
    }
    if (solution.complex) {
        return solution.complex->im;
    }
    return std::sqrt(std::fabs(view.k / view.a));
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

// What the window is too coarse to show, as a caption line: a root of two
// that it cannot tell from 0, or two roots (or a vertex and the axis) whose
// difference is below the 13th digit, where the ticks go unlabelled.
std::string Indistinct(const GraphView& view, long double w, const Solution& solution)
{
    const long double width = view.xMax - view.xMin;
    if (view.curve == GraphCurve::kParabola && solution.rootCount != 1 && w * 1e13L < std::fabs(view.h)) {
        return solution.rootCount == 2 ? "Корни x₁ и x₂ так близки, что рисунок не может показать их точно"
                                       : "Вершина так близко к оси x, что рисунок не может показать её точно";
    }
    if (view.roots.size() != 2 || !view.TakesInZero()) {
        return {};
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const double x = solution.roots[i];
        if (x != 0 && std::fabs(static_cast<long double>(x)) < kIndistinctPart * width) {
            return "Корни слишком далеки для одного масштаба: " + view.roots[i].label + " здесь неотличим от 0";
        }
    }
    return {};
}

// A reduced rational whose decimal does not end, as the worked solution
// writes it ("1/3", "−25/12"), where the fraction is short; none otherwise.
std::optional<std::string> ShortFraction(const mpq_class& value)
{
    mpz_class rest = value.get_den();
    for (const unsigned long prime : {2UL, 5UL}) {
        const mpz_class factor = prime;
        mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), factor.get_mpz_t());
    }
    if (rest == 1 || abs(value.get_num()) >= kShortFraction || value.get_den() >= kShortFraction) {
        return std::nullopt;
    }
    return WithTrueMinus(value.get_str());
}

}  // namespace

std::string ShortNumberText(double value, int digits)
{
    // Exact where a short decimal reads back as the same double, as the
    // result's 15 digits do: the root nearest 0.1 is "0.1".
    for (int count = 1; count <= std::max(digits + 1, 4) && value != 0 && std::isfinite(value); ++count) {
        std::array<char, 40> written{};
        if (std::snprintf(written.data(), written.size(), "%+.*e", count - 1, value) <= 0) {
            break;
        }
        if (std::strtod(written.data(), nullptr) != value) {
            continue;
        }
        // "+d.ddde+XX", the separator that of the C library's locale.
        const std::string_view text(written.data());
        const std::size_t e = text.find('e');
        std::string significand;
        for (const char c : text.substr(1, e - 1)) {
            if (c >= '0' && c <= '9') {
                significand += c;
            }
        }
        while (significand.size() > 1 && significand.back() == '0') {
            significand.pop_back();
        }
        std::string shown;
        AppendNumberLayout(shown, value < 0, significand, std::strtol(written.data() + e + 1, nullptr, 10) + 1);
        return WithTrueMinus(shown);
    }
    return ShortNumberText(mpq_class(value), digits);
}

std::string ShortNumberText(const mpq_class& value, int digits)
{
    if (std::optional<std::string> fraction = ShortFraction(value)) {
        return std::move(*fraction);
    }
    if (value == 0) {
        return "0";
    }
    const mpq_class magnitude = abs(value);
    const mpf_class approximate(magnitude, 256);
    // The magnitude rounded to `count` significant digits, 0.d1...dk x 10^exponent.
    std::array<char, 24> buffer{};
    mp_exp_t exponent = 0;
    const auto rounded = [&](int count) {
        mpf_get_str(buffer.data(), &exponent, 10, static_cast<std::size_t>(count), approximate.get_mpf_t());
        return std::string_view(buffer.data());
    };
    const std::string_view four = rounded(std::max(digits + 1, 4));
    const long shift = static_cast<long>(exponent) - static_cast<long>(four.size());
    const mpz_class power = PowerOfTen(static_cast<unsigned long>(shift < 0 ? -shift : shift));
    const mpz_class significand{std::string(four)};
    mpq_class rounded4 = shift < 0 ? mpq_class(significand, power) : mpq_class(significand * power);
    rounded4.canonicalize();
    const bool exact = rounded4 == magnitude;
    const std::string_view shown = exact ? four : rounded(digits);
    std::string text = exact ? "" : "≈";
    AppendNumberLayout(text, value < 0, shown, exponent);
    return WithTrueMinus(text);
}

std::string SpokenText(std::string_view text)
{
    struct Word {
        std::string_view written;
        std::string_view spoken;
    };
    // Longer writings first where one begins another.
    static constexpr std::array<Word, 13> kWords{{
        {"x²", "икс в квадрате"},
        {"x₁", "икс один"},
        {"x₂", "икс два"},
        {"x", "икс"},
        {"y", "игрек"},
        {"−", "минус"},
        {"-", "минус"},
        {"+", "плюс"},
        {"=", "равно"},
        {"≈", "примерно"},
        {"E", "на 10 в степени"},
        {"/", "делить на"},
        {"·", ""},
    }};
    std::string spoken;
    const auto space = [&] {
        if (!spoken.empty() && spoken.back() != ' ' && spoken.back() != '(') {
            spoken += ' ';
        }
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const auto* word = std::find_if(kWords.begin(), kWords.end(),
                                        [&](const Word& each) { return rest.starts_with(each.written); });
        if (word != kWords.end()) {
            space();
            spoken += word->spoken;
            at += word->written.size();
            space();
        } else if (text[at] == ' ') {
            space();
            ++at;
        } else {
            spoken += text[at++];
        }
    }
    // No space before a punctuation mark, nor at the end.
    std::string tidy;
    for (std::size_t at = 0; at < spoken.size(); ++at) {
        const bool beforeMark =
            at + 1 == spoken.size() || std::string_view(",.:;)").find(spoken[at + 1]) != std::string_view::npos;
        if (spoken[at] != ' ' || !beforeMark) {
            tidy += spoken[at];
        }
    }
    return tidy;
}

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

bool GraphView::TakesInZero() const noexcept { return xMin <= 0 && 0 <= xMax; }

GraphView GraphOfSolution(std::string_view aText, std::string_view bText, std::string_view cText,
                          const Solution& solution)
{
    std::array<DecimalValue, 3> exact;
    const double a = ParseNumber(aText, exact[0]);
    const double b = ParseNumber(bText, exact[1]);
    const double c = ParseNumber(cText, exact[2]);
    GraphView view;
    // "x₁ = 2", "x₂ ≈ −3.41", and "x₂ = 1/3" where the exact root is a short
    // fraction: its double, 0.333333333333333315, is no short decimal.
    const std::vector<mpq_class> rational = RationalRoots(exact, {a, b, c}, solution.equation);
    // As few digits as tell two roots apart.
    int digits = 3;
    while (solution.rootCount == 2 && digits < 15 &&
           ShortNumberText(mpq_class(solution.roots[0]), digits) ==
               ShortNumberText(mpq_class(solution.roots[1]), digits)) {
        ++digits;
    }
    const auto rootText = [&](double root) {
        const mpq_class near(root);
        const auto nearer = [&](const mpq_class& one, const mpq_class& other) {
            return abs(one - near) < abs(other - near);
        };
        const auto exactRoot = std::min_element(rational.begin(), rational.end(), nearer);
        if (exactRoot != rational.end()) {
            if (std::optional<std::string> fraction = ShortFraction(*exactRoot)) {
                return std::move(*fraction);
            }
        }
        return ShortNumberText(root, digits);
    };
    const auto named = [&](const std::string& name, double root, bool near) {
        const std::string value = near ? ShortNumberText(root, digits) : rootText(root);
        constexpr std::string_view kNear = "≈";
        return value.starts_with(kNear) ? name + " ≈ " + value.substr(kNear.size())
                                        : name + (near ? " ≈ " : " = ") + value;
    };
    if (solution.rootCount == 2 && solution.roots[0] == solution.roots[1]) {
        // Two roots that are one double: one dot, named for both.
        view.roots.push_back({solution.roots[0], named("x₁ ≈ x₂", solution.roots[0], true)});
    } else {
        for (std::size_t i = 0; i < solution.rootCount; ++i) {
            const char* name = solution.rootCount == 1 ? "x" : i == 0 ? "x₁" : "x₂";
            view.roots.push_back({solution.roots[i], named(name, solution.roots[i], false)});
        }
    }
    long double w = 2;
    switch (solution.equation) {
    case EquationKind::kQuadratic: {
        view.curve = GraphCurve::kParabola;
        view.a = a;
        const std::array<mpq_class, 2> vertex = Vertex(exact);
        w = PlaceParabola(view, vertex, solution);
        view.vertexLabel = "(" + ShortNumberText(vertex[0]) + "; " + ShortNumberText(vertex[1]) + ")";
        break;
    }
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
    const long double distinct = w;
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

    if (view.caption.empty()) {
        view.caption.push_back(FunctionText(exact, {a, b, c}));
    }
    if (std::string line = Indistinct(view, distinct, solution); !line.empty()) {
        view.caption.push_back(std::move(line));
    }
    Describe(view);
    return view;
}

std::optional<GraphView> GraphOfEquation(std::string_view aText, std::string_view bText, std::string_view cText)
{
    const SolveOutcome outcome = SolveQuietly(aText, bText, cText);
    if (!outcome.solution) {
        return std::nullopt;
    }
    return GraphOfSolution(aText, bText, cText, *outcome.solution);
}

}  // namespace quadroots::solver
