#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace quadroots::bench {

// `count` decimal digits drawn from `seed`, the first not zero: the same
// digits for the same seed, so each benchmark's long texts are the same in
// every run.
inline std::string RandomDigits(std::size_t count, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::string digits;
    digits.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + (i == 0 ? 1 + random() % 9 : random() % 10));
    }
    return digits;
}

}  // namespace quadroots::bench
