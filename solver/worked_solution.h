#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/solution.h"

namespace quadroots::solver {

// What a line of a worked solution is, so that a front end can set it apart.
enum class StepKind {
    kEquation,     // the equation and its coefficients as read
    kWorking,      // a step of the method, the numbers put in
    kAnswer,       // a real root worked out, or why there is none
    kComplex,      // for reference: the complex roots, where the real ones are missing
    kNote,         // a side remark: a coefficient read as zero
    kFailure,      // why the equation is not solved, and what the program says
    kFinalAnswer,  // the last line, "Ответ: ...", as an exercise book ends
};

struct SolutionStep {
    StepKind kind;
    std::string text;  // one line, UTF-8
};

struct WorkedSolution {
    std::vector<SolutionStep> steps;
    // SolveEquation raises a failure for these texts (the last step says
    // which); a missing coefficient is no failure.
    bool failed = false;
};

// The school method for a x^2 + b x + c = 0, step by step, for the three
// coefficient texts as SolveEquation takes them, with what SolveEquation
// returned for them: `solution` (nothing for a prompt or a failure) and
// whether it raised a failure. The case and the roots are that Solution's;
// the texts are read again with ParseNumber only to say what each was read
// as, or why it fails. Numbers use DecimalSeparator() and the true minus
// (U+2212); a list of numbers is separated by "; ".
//
// Every "=" stands between exact values and every "≈" before the exact
// value rounded to 15 significant digits (to nearest, ties to even), from
// the exact decimal values of the texts; a coefficient read as 0 is 0 all
// through the working. "≈" follows the exact form of an irrational value
// (a root (3 + √5)/2, a complex pair's part √3/2) and stands alone for a
// value with no short exact form; a value with a short exact form (a
// decimal, a fraction p/q, k√m) ends there.
// - a < 0: the equation is first multiplied by −1 (for the cases that
//   divide by a); x₁ stays the root the window calls X1, (−b + √D)/(2a) of
//   the equation as typed;
// - for short integer coefficients with an even b = 2k: D₁ = k² − ac, √D₁
//   and x = (−k ± √D₁)/a from start to end; else D = b^2 - 4ac, written
//   whole up to kExactDigits digits, else rounded, √D (exact when D is a
//   square, else k√m when SimplestSquareRoot can factor it, else rounded)
//   and x = (−b ± √D)/(2a);
// - each root on its line, the numbers put in, in exact form (a decimal, a
//   fraction p/q, or (p ± q√m)/r) when one exists within kExactDigits
//   digits; for two rational roots of an equation with b and c nonzero a
//   check by Vieta's theorem that shows its working;
// - ax² + bx = 0 with the common factor taken out (2x(x + 2) = 0), ax² + c
//   = 0 by x² = −c/a and ±√, both with numbers;
// - for D < 0 also, for reference, the complex pair −b/(2a) ± i·√(−D)/(2a);
// - last, "Ответ: " and the real roots in ascending order of their exact
//   values, each in its exact form, else "≈" and its rounded value; or that
//   there are none, or that every x is one.
// A coefficient text is quoted with its control characters escaped and
// invalid UTF-8 replaced, as JSON shows it, so a step is always one line.
// A failure step says which coefficient or root fails, with the message the
// error box shows. A call factors at most two numbers below kFactoredBound.
// Never fails (std::bad_alloc aside).
[[nodiscard]] WorkedSolution WorkOutSolution(std::string_view aText, std::string_view bText, std::string_view cText,
                                             const std::optional<Solution>& solution, bool failed);

// The same, calling SolveEquation itself. Never fails (std::bad_alloc aside).
[[nodiscard]] WorkedSolution WorkOutSolution(std::string_view aText, std::string_view bText, std::string_view cText);

// The name of a step kind as the command line's JSON writes it ("equation",
// "working", "answer", "complex", "note", "failure", "final_answer"). Never
// fails.
[[nodiscard]] std::string_view StepKindName(StepKind kind) noexcept;

}  // namespace quadroots::solver
