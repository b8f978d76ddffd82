#pragma once

#include "cli/output_file.h"

namespace quadroots::cli {

// While the object lives, an allocation by GMP (and so by MPFR, which
// allocates through GMP) that fails ends the process at once, after writing
// out what `out` holds (whole answer lines only: a line's answer is built
// after its arithmetic) and one line on `errFd`, with status
// kExitOutOfMemory. GMP cannot go on after a failed allocation: its manual
// gives a longjmp or a C++ exception from the allocation function undefined
// results, so the line being solved is not answered. The functions allocate
// with malloc as GMP's own do, so blocks made before or after mix freely.
// Never fails.
class GmpMemoryGuard {
public:
    GmpMemoryGuard(OutputFile& out, int errFd) noexcept;
    // Puts GMP's own functions back. Never fails.
    ~GmpMemoryGuard();
    GmpMemoryGuard(const GmpMemoryGuard&) = delete;
    GmpMemoryGuard& operator=(const GmpMemoryGuard&) = delete;
};

}  // namespace quadroots::cli
