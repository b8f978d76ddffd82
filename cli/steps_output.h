#pragma once

#include <string>
#include <string_view>

#include "cli/exit_status_and_files.h"
#include "solver/worked_solution.h"

namespace quadroots::cli {

// The worked solution as plain text: one step per line, each ending in '\n'.
// Never fails (std::bad_alloc aside).
[[nodiscard]] std::string StepsText(const solver::WorkedSolution& solution);

// The steps as a JSON array of {"kind","text"} objects (StepKindName), as
// nlohmann-json writes it, invalid UTF-8 replaced by U+FFFD. Never fails
// (std::bad_alloc aside).
[[nodiscard]] std::string StepsJson(const solver::WorkedSolution& solution);

// --steps A B C: the worked solution (WorkOutSolution) as StepsText, status
// kExitFailure when SolveEquation fails for the texts, else kExitOk. With
// `json`, the object of --json with a last member "steps" (StepsJson), status
// kExitOk. A failed write: one line on `files.err`, kExitIoError.
int RunSteps(std::string_view a, std::string_view b, std::string_view c, bool json, StandardFiles files);

}  // namespace quadroots::cli
