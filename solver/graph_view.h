#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmpxx.h>

#include "solver/solution.h"

namespace quadroots::solver {

struct GraphTick {
    long double value;
    // FormatNumber of the value with the true minus; empty where it repeats
    // another tick's text, is beyond the double range, or the window is
    // narrower than its 13th digit.
    std::string label;
};

struct GraphRoot {
    double x;  // the root as SolveEquation returned it
    // Short, for a reader at a glance: "x₁ = 2", "x₂ = 1/3", "x₂ ≈ −3.41",
    // "x = 0.5" for a single root (ShortNumberText); "x₁ ≈ x₂ ≈ −1" for two
    // roots that are one double, drawn as one dot.
    std::string label;
};

enum class GraphCurve {
    kParabola,  // y = a (x - h)^2 + k
    kLine,      // y = a (x - r), r the root
    kXAxis,     // 0 = 0: every x is a root, the curve is the axis itself
    kNone,      // a = b = 0, c != 0: no x, nothing to draw
};

// What the picture of an equation draws: y = a x^2 + b x + c over a window
// of the plane. Values are long doubles, whose range (about 1e4932) holds
// every y the picture meets for double coefficients, so nothing overflows.
//
// The window is chosen from the roots and the vertex, never from a fixed
// range, so the curve's shape shows at any scale of the numbers:
// - a parabola: centred on the vertex h, half-width 1.25 w, where w is the
//   half-distance of the roots (for D < 0 the imaginary part of the complex
//   pair, where the curve rises by |k| from its vertex), or for a double root
//   |h|, or 1 when that is 0;
// - a line: centred on its root r, half-width 1.25 |r|, or 1.25 when r = 0;
// - the identity and the contradiction: -2.5 to 2.5;
// then widened about its centre to take in x = 0 when 0 is at most its
// width away; the y range is the curve's over it with y = 0 added (the
// roots lie on the x-axis, and for D < 0 the gap to it is the point), 20 %
// more beyond the axis or the vertex at an end, 10 % beyond the curve's.
struct GraphView {
    GraphCurve curve = GraphCurve::kNone;
    long double a = 0;  // the leading coefficient (the slope for a line)
    long double h = 0;  // the vertex's x (the root for a line)
    long double k = 0;  // the vertex's y (0 for a line)
    long double xMin = 0;
    long double xMax = 0;
    long double yMin = 0;  // always <= 0
    long double yMax = 0;  // always >= 0
    std::vector<GraphTick> xTicks;
    std::vector<GraphTick> yTicks;
    std::vector<GraphRoot> roots;  // in the order of the result text
    // A parabola's vertex, exact from the texts' values and drawn there:
    // "(1.5; −0.25)", "(7/6; −25/12)", "(≈−1.17; ≈−15.1)" (ShortNumberText).
    std::string vertexLabel;
    // One line each: what is drawn ("y = x² − 3x + 2") and what the picture
    // cannot show: a root it cannot tell from 0 (the roots too far apart for
    // one scale), or roots it cannot tell apart.
    std::vector<std::string> caption;
    // The curve, the roots and the vertex in words, as a Russian voice reads
    // them (SpokenText), for a screen reader.
    std::string description;

    // The curve's y at x (kParabola, kLine; 0 otherwise). Never fails.
    [[nodiscard]] long double CurveAt(long double x) const noexcept;
    // Where x and y stand across the window, 0 at xMin (yMin), 1 at xMax
    // (yMax). Never fails.
    [[nodiscard]] double XFraction(long double x) const noexcept;
    [[nodiscard]] double YFraction(long double y) const noexcept;
    // Whether x = 0 lies in the window, where the picture draws the y-axis.
    // Never fails.
    [[nodiscard]] bool TakesInZero() const noexcept;
};

// A root is too close to 0 to tell apart at the window's scale when it is
// within this part of the window's width (a pixel or two of the picture).
inline constexpr long double kIndistinctPart = 1.0L / 200;

// Three digits over three keep a fraction hardly wider than a rounded
// value ("−125/999", "≈ −0.125"); a longer one reads no faster than its
// decimal.
inline constexpr unsigned long kShortFraction = 1000;

// A value as a school graph writes it, with DecimalSeparator() and the true
// minus (U+2212): a value whose decimal does not end as its reduced fraction
// where numerator and denominator are below kShortFraction ("1/3",
// "−25/12", as the worked solution writes them); else exactly where 4 (or
// digits + 1) significant digits hold it ("2", "−0.25", "1E−10"), else "≈"
// and `digits` (3 to 20) significant digits, rounded to nearest ("≈2.18",
// "≈−2.5E599"). Two roots get as many digits as tell them apart. Never
// fails (std::bad_alloc aside).
[[nodiscard]] std::string ShortNumberText(const mpq_class& value, int digits = 3);

// The same for a double, exact where a decimal of that many digits reads
// back as the double (the root nearest 0.1 is "0.1", as the result writes
// it). Never fails (std::bad_alloc aside).
[[nodiscard]] std::string ShortNumberText(double value, int digits = 3);

// A text of the picture as a Russian voice reads it aloud: the signs and
// the letters as words ("x₁ = −2" becomes "икс один равно минус 2", "x²"
// "икс в квадрате", "1E−10" "1 на 10 в степени минус 10", "1/3" "1 делить
// на 3", "≈" "примерно").
// Never fails (std::bad_alloc aside).
[[nodiscard]] std::string SpokenText(std::string_view text);

// The picture of a x^2 + b x + c = 0 for three coefficient texts that
// SolveEquation solved and the Solution it returned for them, drawn
// through its roots. Tick texts are FormatNumber's with DecimalSeparator(),
// written only where they name the tick's value. Never fails (std::bad_alloc
// aside).
[[nodiscard]] GraphView GraphOfSolution(std::string_view aText, std::string_view bText, std::string_view cText,
                                        const Solution& solution);

// The same, calling SolveEquation itself: nothing where it writes a prompt
// or raises a failure. Never fails (std::bad_alloc aside).
[[nodiscard]] std::optional<GraphView> GraphOfEquation(std::string_view aText, std::string_view bText,
                                                       std::string_view cText);

}  // namespace quadroots::solver
