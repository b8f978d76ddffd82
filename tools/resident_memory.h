#pragma once

#include <unistd.h>

#include <fstream>

namespace quadroots::testing {

// The resident set of this process now, in KiB, from /proc/self/statm (its
// second field, in pages); 0 when that cannot be read. For the tests and
// benchmarks that watch a window's memory over many actions.
inline long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace quadroots::testing
