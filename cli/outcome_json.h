#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/stored_result_view.h"
#include "solver/failures.h"
#include "solver/solution.h"

namespace quadroots::cli {

// The one writer of the JSON object that answers an equation, in this key
// order, without blanks, invalid UTF-8 replaced by U+FFFD:
//   result, remark    the two texts as the window would show them
//   failure, message  on a failure only: its class and its message
//   roots             the real roots as numbers, [] for none, each in the
//                     shortest form that reads back as the same double
//   complex           only when D < 0 (a != 0): [{"re":r,"im":i},
//                     {"re":r,"im":-i}], or null when a part is beyond the
//                     double range
//   equation          "quadratic", "linear", "identity" or "contradiction"
// roots, complex and equation are absent on a failure and when a text was
// empty (the result is a prompt).
//
// The view's texts must be the solver's own (SolveEquation's, or the
// window's initial ones): they are written as they stand, unchecked, unless
// the decimal separator would need escaping.
// What SolveEquation returned (nothing for a prompt or a failure) and
// whether it failed.
struct Solved {
    std::optional<solver::Solution> solution;
    bool failed = false;
};

// Solves the equation into `view` and appends its answer and '\n' to `out`,
// with the failure when one is raised; tells `solved`, when given, what came
// of it. Never fails (std::bad_alloc aside).
void SolveAndAppendAnswer(std::string& out, std::string_view a, std::string_view b, std::string_view c,
                          StoredResultView& view, Solved* solved = nullptr);

// Solves the equation and appends its answer without the two texts, then
// '\n': {"failure":...,"message":...} on a failure, the members roots,
// complex and equation otherwise, {} when a text was empty. The answer
// depends on the three texts alone. Never fails (std::bad_alloc aside).
void SolveAndAppendMembers(std::string& out, std::string_view a, std::string_view b, std::string_view c);

// Appends {"error":problem} and '\n' to `out`. Never fails (std::bad_alloc
// aside).
void AppendErrorLine(std::string& out, std::string_view problem);

}  // namespace quadroots::cli
