#pragma once

#include <string_view>

namespace quadroots::cli {

// Writes "quadroots-cli: <what>: <strerror(error)>" as one line, in one
// write(2), to `fd`, and returns kExitIoError. Whether that write succeeds
// changes nothing: there is nowhere left to report to. Never fails.
int ReportIoFailure(int fd, std::string_view what, int error);

// Writes `text` to `fd`, standard error as a rule, in one write(2). It is the
// last place to report to: a failure there has nowhere to go, and the exit
// status already tells. Never fails.
void WriteLastResort(int fd, std::string_view text) noexcept;

inline constexpr std::string_view kCannotWrite = "cannot write the output";
inline constexpr std::string_view kCannotRead = "cannot read the input";

}  // namespace quadroots::cli
