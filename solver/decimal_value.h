#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quadroots::solver {

// The exact value of a number text, as ParseNumber read it: the digits are
// views into the text, so a DecimalValue lives no longer than its text.
//
//   value = (-1)^negative x <integerDigits fractionDigits> x 10^(exponent - fractionDigits.size())
//
// For "-0012.500e1": negative, integer "0012", fraction "500", exponent 1,
// that is -12500 x 10^(1 - 3) = -125.
struct DecimalValue {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;  // as read, so |exponent| < 5000

    // The digits from the first nonzero one to the last nonzero one, both
    // parts together: 0 for a zero value. For "-0012.500e1" that is "125", 3.
    std::size_t significantDigits = 0;

    // For every nonzero value: value = (-1)^negative x <the significantDigits
    // digits> x 10^scale exactly ("-0012.500e1": 125 x 10^0).
    std::int64_t scale = 0;

    // Short form, valid when 0 < significantDigits <= kShortDigits: those
    // digits as one integer (125).
    std::uint64_t significand = 0;

    // Any 19 decimal digits fit 64 bits: 10^19 - 1 < 2^64 - 1 (about 1.8e19),
    // while 20 digits may not.
    static constexpr std::size_t kShortDigits = 19;

    [[nodiscard]] bool IsZero() const noexcept { return significantDigits == 0; }
    [[nodiscard]] bool IsShort() const noexcept { return significantDigits != 0 && significantDigits <= kShortDigits; }
};

static_assert(9'999'999'999'999'999'999U <= UINT64_MAX && UINT64_MAX / 10 < 9'999'999'999'999'999'999U,
              "19 digits always fit 64 bits, 20 not always");

}  // namespace quadroots::solver
