#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quadroots::solver {

// What a line of a worked solution is, so that a front end can set it apart.
enum class StepKind {
    kEquation,  // the equation and its coefficients as read
    kWorking,   // a step of the method, the numbers put in
    kAnswer,    // the real roots, or that there are none
    kComplex,   // the complex roots, where the real ones are missing
    kNote,      // a side remark: a coefficient read as zero, a text as read
    kFailure,   // why the equation is not solved, and what the program says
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
// coefficient texts as SolveEquation takes them; it takes the same road
// (the prompts, ParseNumber in the order a, b, c, the same eight cases
// decided by the doubles) and shows the same roots, the doubles of
// nearest_roots.h written by FormatNumber. Numbers use DecimalSeparator().
//
// Exact values come from the exact decimal values of the texts:
// - D = b^2 - 4ac, written whole up to kExactDigits digits, else rounded;
// - sqrt(D) exact when D is a square, else k sqrt(m) when SimplestSquareRoot
//   can factor it, else rounded;
// - each root in exact form (a decimal, a fraction p/q, or (p ± q√m)/r) when
//   one exists within kExactDigits digits, besides the decimal the window
//   shows ("x₁ = (3 + √5)/2 ≈ 2.61803398874989");
// - for D < 0 also the complex pair -b/(2a) ± i·√(-D)/(2|a|), exact where
//   short, in decimals each part the nearest double (complex_roots.h).
// A failure step says which coefficient or value fails, with the message
// the error box shows. Costs nothing unless called; a call factors at most
// one number below kFactoredBound. Never fails (std::bad_alloc aside).
[[nodiscard]] WorkedSolution WorkOutSolution(std::string_view aText, std::string_view bText, std::string_view cText);

// The name of a step kind as the command line's JSON writes it ("equation",
// "working", "answer", "complex", "note", "failure"). Never fails.
[[nodiscard]] std::string_view StepKindName(StepKind kind) noexcept;

}  // namespace quadroots::solver
