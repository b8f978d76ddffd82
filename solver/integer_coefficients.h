#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <span>

#include "solver/decimal_value.h"

namespace quadroots::solver {

// Coefficients multiplied by one common power of ten, the least that makes
// every one an integer. An equation's roots do not change when all its
// coefficients are multiplied by the same positive number, so the integer
// equation has the roots of the decimal one: 1 x^2 - 3.4 x + 2.89 = 0 becomes
// 100 x^2 - 340 x + 289 = 0. A zero value becomes 0 and takes no part in
// choosing the power.

// Fills `integers` (as long as `values`) when every scaled coefficient has a
// magnitude below 2^62 and returns true; returns false, with `integers`
// unspecified, otherwise. Never fails.
[[nodiscard]] bool ScaleToSmallIntegers(std::span<const DecimalValue* const> values,
                                        std::span<std::int64_t> integers) noexcept;

// Fills `integers` (as long as `values`) with the scaled coefficients of any
// size. Fails only as memory allocation does (GMP aborts when it runs out).
void ScaleToIntegers(std::span<const DecimalValue* const> values, std::span<mpz_class> integers);

// The common power: the least scale (DecimalValue::scale) of the nonzero
// values, so that value = integer x 10^LeastScale for each; the largest
// int64 when every value is zero. Never fails.
[[nodiscard]] std::int64_t LeastScale(std::span<const DecimalValue* const> values) noexcept;

// 10^n, the one power of ten every scaling here and in the texts builds.
// Never fails (memory allocation aside).
[[nodiscard]] mpz_class PowerOfTen(unsigned long n);

// The bound of the small form: 2^62 keeps b^2 - 4ac within a signed 128-bit
// integer, |b^2| + |4ac| < 2^124 + 2^126 < 2^127.
inline constexpr std::int64_t kSmallIntegerBound = std::int64_t{1} << 62;

}  // namespace quadroots::solver
