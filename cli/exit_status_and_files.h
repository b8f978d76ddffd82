#pragma once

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

}  // namespace quadroots::cli
