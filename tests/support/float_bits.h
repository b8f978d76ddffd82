#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace quadroots::testing {

// A double spelled exactly, for failure messages: "-0x1.8p+1".
inline std::string HexFloat(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Exact equality that tells -0 from +0 and compares every bit.
inline bool SameBits(double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); }

}  // namespace quadroots::testing
