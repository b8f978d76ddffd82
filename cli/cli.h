#pragma once

#include <span>
#include <string_view>

namespace quadroots::cli {

// Exit statuses of quadroots-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;      // the coefficients raised a failure
inline constexpr int kExitUsage = 2;        // wrong usage, or a malformed batch line
inline constexpr int kExitIoError = 3;      // the input could not be read or the output written
inline constexpr int kExitOutOfMemory = 4;  // memory ran out

// The descriptors the front end reads and writes (not owned).
struct StandardFiles {
    int in = 0;
    int out = 1;
    int err = 2;
};

// The whole command-line front end, minus the process: `args` are the
// arguments after the program name. Reads `files.in` only for --batch.
//   A B C            result line, remark line; a failure goes to `err` with
//                    the display period, nothing to `out`, status 1
//   --json A B C     one JSON object, written by OutcomeWriter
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
