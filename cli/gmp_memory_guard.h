#pragma once

#include <string_view>

#include "cli/output_file.h"

namespace quadroots::cli {

// While the object lives, an allocation by GMP (and so by MPFR, which
// allocates through GMP) that fails ends the process at once with status
// kExitOutOfMemory, after one line on `errFd`. GMP cannot go on after a
// failed allocation: its manual gives a longjmp or a C++ exception from the
// allocation function undefined results and asks it to end the program, so
// the equation being solved is not answered. The functions allocate with
// malloc as GMP's own do, so blocks made before or after mix freely.
class GmpMemoryGuard {
public:
    // For a batch: what `answered` holds is written out first (whole answer
    // lines only: a line's answer is built after its arithmetic), and a
    // failed operator new throws std::bad_alloc, which the batch answers as
    // the line's error. Never fails.
    GmpMemoryGuard(OutputFile& answered, int errFd) noexcept;
    // For one equation: nothing goes to standard output, as its answer is
    // built whole before any of it is written, and a failed operator new
    // ends the process the same way (std::set_new_handler). Never fails.
    explicit GmpMemoryGuard(int errFd) noexcept;
    // Puts GMP's own functions and the start-up's handling back. Never fails.
    ~GmpMemoryGuard();
    GmpMemoryGuard(const GmpMemoryGuard&) = delete;
    GmpMemoryGuard& operator=(const GmpMemoryGuard&) = delete;
};

// From here on, while no guard above is in place, a failed operator new ends
// the process at once with kExitOutOfMemory after kOutOfMemoryAtStart on
// `errFd`: nothing has been answered yet, and this early the runtime may
// not even have the memory to throw std::bad_alloc. For main(), first
// thing. Never fails.
void EndProcessWhenOutOfMemory(int errFd) noexcept;

inline constexpr std::string_view kOutOfMemoryAtStart = "quadroots-cli: out of memory\n";
// The line on standard error when one equation's answer ran out of memory.
inline constexpr std::string_view kOutOfMemoryOnOneEquation =
    "quadroots-cli: out of memory while solving the equation\n";

}  // namespace quadroots::cli
