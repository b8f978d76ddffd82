#pragma once

#include <span>
#include <string_view>

#include "cli/exit_status_and_files.h"

namespace quadroots::cli {

// The whole command-line front end, minus the process: `args` are the
// arguments after the program name. Reads `files.in` only for --batch.
//   A B C            result line, remark line; a failure goes to `err` with
//                    the display period, nothing to `out`, status 1
//   --json A B C     one JSON object, written by SolveAndAppendAnswer
//   --steps A B C    the worked solution, a step a line; --json --steps (in
//                    either order) the object with the steps added (RunSteps)
//   --batch          RunBatch
//   --batch --independent
//                    RunBatch with LineTexts::kInitial
//   -h, --help, --version
// "--" ends the options, so a coefficient text may itself begin with "--".
// Every write to `out` is checked: when one fails, or the input cannot be
// read, one line on `err` says what failed and the status is kExitIoError.
// When memory runs out for one equation (GmpMemoryGuard), the process ends
// with kExitOutOfMemory after one line on `err`, nothing written to `out`.
// Expects ResetFloatEnvironment and ReadNumberSettings to have run.
int RunCli(std::span<const std::string_view> args, StandardFiles files);

}  // namespace quadroots::cli
