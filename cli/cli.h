#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace quadroots::cli {

// Exit statuses of quadroots-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the coefficients raised a failure
inline constexpr int kExitUsage = 2;    // wrong usage, or a malformed batch line

// The whole command-line front end, minus the process: `args` are the
// arguments after the program name. Reads standard input only for --batch.
//   A B C            result line, remark line; a failure goes to `err` with
//                    the display period, nothing to `out`, status 1
//   --json A B C     one JSON object {"result","remark"[,"failure","message"]}
//   --batch          JSON Lines in, one object per line out; the two texts
//                    carry over from line to line; a line that is not an
//                    array of three strings gets {"error": ...}, status 2
//   --help, --version
// "--" ends the options, so a coefficient text may itself begin with "--".
// Expects ResetFloatEnvironment and ReadNumberSettings to have run.
int RunCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quadroots::cli
