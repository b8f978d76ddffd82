#pragma once

#include <optional>
#include <string_view>

#include "solver/failures.h"
#include "solver/result_view.h"
#include "solver/solution.h"

namespace quadroots::solver {

// Solves a x^2 + b x + c = 0 for the three coefficient texts as typed,
// writes the outcome through `view` and returns it as numbers: the Solution
// whose doubles the result text was formatted from, or nothing when a text
// was empty (rule 1). Keeps no state between calls.
//
// 1. An empty text (no characters at all; blanks are not empty) gets the
//    prompt for it, tested a, b, c; the remark is left alone.
// 2. The texts are converted with ParseNumber in the order a, b, c.
// 3. The first case that holds decides (-0 counts as zero):
//    1  a = b = c = 0    "Корней нет"                 remark "Уравнение не существует"
//    2  a = c = 0        "X1=0"                       remark cleared
//    3  b = c = 0        "X= 0"                       remark cleared
//    4  a = b = 0        "Корней нет"                 remark "Т.к. а=0 и b=0 ..."
//    5  a = 0            remark "Т.к. а=0 квадратичная ..." written first, then
//                        "X= " x with x = -c/b
//    6  b = 0            t = -c/a; t > 0: "X1= " r "   X2= " -r with
//                        r = sqrt(t); otherwise "Корней нет"; remark cleared
//    7  c != 0           D = b*b - (4*a)*c; D > 0: "X1= " x1 "   X2= " x2;
//                        D < 0: "Дискриминант меньше нуля,корней нет";
//                        D = 0: "X= " -b/(2a); remark cleared
//    8  c = 0            "X1= 0       X2= " -b/a; remark cleared
//    The doubles ParseNumber gives decide the case alone (a text that
//    underflows to zero counts as zero). Within the case everything is exact:
//    x, t, D and the roots are those of the equation as typed, computed from
//    the exact decimal values of the texts, never from their doubles, so
//    x^2 - 3.4x + 2.89 has the double root 1.7 although no double is 3.4 or
//    2.89. The signs of t and D are decided exactly, and each root shown is
//    the double nearest to the true root (ties to even), a tiny one subnormal
//    or zero. In case 6, X1 is +sqrt(t); in case 7, X1 is (-b + sqrt(D))/(2a).
//    The roots come from nearest_roots.h: a fast path in 128-bit integers
//    for the texts people type, the exact path for the others.
// 4. The Solution: the case of rule 3 (solution.h: DecideCase), the kind of
//    equation by the same zero tests (cases
//    1 identity, 4 contradiction, 2 and 5 linear, the others quadratic); the
//    roots shown, in their order (case 2: 0; case 3: the double root 0; case
//    8: 0 and -b/a; no roots in cases 1 and 4 and without real roots); and
//    in cases 6 and 7 when D < 0 (t < 0 in case 6, where b counts as zero)
//    the complex pair -b/(2a) ± i sqrt(-D)/(2|a|), each part rounded as the
//    roots are (complex_roots.h), none when a part is beyond the double
//    range: that alone raises nothing.
//
// Failures (not caught): EConvertError or EOverflow from ParseNumber before
// anything is written; EOverflow when a root is beyond the double range (D
// and t may be of any size), with nothing written except, in case 5, the
// remark.
std::optional<Solution> SolveEquation(std::string_view aText, std::string_view bText, std::string_view cText,
                                      TResultView& view);

// The same, with the failure handed back in `failure` (set only when one
// occurs; nothing is returned then) instead of raised, the view as the raise
// would leave it: for a caller that answers many equations, a failing one
// costs no more than a solved one. Never fails (std::bad_alloc aside).
std::optional<Solution> SolveEquation(std::string_view aText, std::string_view bText, std::string_view cText,
                                      TResultView& view, std::optional<Failure>& failure);

// What SolveEquation returns for the texts, with its texts discarded: the
// Solution (nothing for a prompt or a failure), and whether it raised a
// failure, for the front ends that show the working and write a failure
// their own way. Never fails (std::bad_alloc aside).
struct SolveOutcome {
    std::optional<Solution> solution;
    bool failed = false;
};
[[nodiscard]] SolveOutcome SolveQuietly(std::string_view aText, std::string_view bText, std::string_view cText);

}  // namespace quadroots::solver
