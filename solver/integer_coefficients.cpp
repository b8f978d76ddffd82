/*
 * Turns decimal coefficients into integers over one shared power of ten, either as 64-bit numbers
 * or as GMP integers. Both scaling functions first ask LeastScale for the common power, then shift
 * each nonzero significand up by the distance of its own scale from it. The 64-bit form works from
 * the significand already gathered in the value and gives up at the first one that does not fit,
 * while the GMP form rebuilds it from the digit texts.
 */
#include "solver/integer_coefficients.h"

#include <algorithm>
#include <limits>
#include <string>

namespace quadroots::solver {
namespace {

// The significant digits of both parts, as one integer.
mpz_class Significand(const DecimalValue& value)
{
    std::string digits;
    digits.reserve(value.integerDigits.size() + value.fractionDigits.size());
    digits += value.integerDigits;
    digits += value.fractionDigits;
    // The value must be nonzero, or there is no first digit to find and substr throws. Trailing
    // zeros are cut because the scale already counts them: "0.0250" gives "00250", then "25" with
    // scale -3.
    const std::size_t first = digits.find_first_not_of('0');
    digits = digits.substr(first, value.significantDigits);
    return mpz_class(digits, 10);
}

}  // namespace

std::int64_t LeastScale(std::span<const DecimalValue* const> values) noexcept
{
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (const DecimalValue* value : values) {
        // A zero written "0.000" has scale -3 and would needlessly multiply the others by 1000.
        if (!value->IsZero()) {
            least = std::min(least, value->scale);
        }
    }
    return least;
}

bool ScaleToSmallIntegers(std::span<const DecimalValue* const> values, std::span<std::int64_t> integers) noexcept
{
    constexpr std::int64_t kPowers[] = {1,
                                        10,
                                        100,
                                        1000,
                                        10000,
                                        100000,
                                        1000000,
                                        10000000,
                                        100000000,
                                        1000000000,
                                        10000000000,
                                        100000000000,
                                        1000000000000,
                                        10000000000000,
                                        100000000000000,
                                        1000000000000000,
                                        10000000000000000,
                                        100000000000000000,
                                        1000000000000000000};
    constexpr auto kLargestPower = static_cast<std::int64_t>(std::size(kPowers) - 1);
    const std::int64_t least = LeastScale(values);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const DecimalValue& value = *values[i];
        if (value.IsZero()) {
            integers[i] = 0;
            continue;
        }
        // The significand is complete only for a short value, so IsShort comes first.
        if (!value.IsShort() || value.significand >= static_cast<std::uint64_t>(kSmallIntegerBound)) {
            return false;
        }
        // Never negative, since least is the minimum over the nonzero values.
        const std::int64_t shift = value.scale - least;
        if (shift > kLargestPower) {
            return false;
        }
        const auto significand = static_cast<std::int64_t>(value.significand);
        const std::int64_t power = kPowers[shift];
        // Dividing the bound avoids overflow in the product: for power 10^18 the quotient is 4, so
        // 4 passes and 5 is refused.
        if (significand > (kSmallIntegerBound - 1) / power) {
            return false;
        }
        integers[i] = value.negative ? -significand * power : significand * power;
    }
    return true;
}

mpz_class PowerOfTen(unsigned long n)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, n);
    return power;
}

void ScaleToIntegers(std::span<const DecimalValue* const> values, std::span<mpz_class> integers)
{
    const std::int64_t least = LeastScale(values);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const DecimalValue& value = *values[i];
        if (value.IsZero()) {
            integers[i] = 0;
            continue;
        }
        // For 1, -3.4 and 2.89 the scales are 0, -1 and -2, so 34 is multiplied by 10^1.
        integers[i] = Significand(value) * PowerOfTen(static_cast<unsigned long>(value.scale - least));
        if (value.negative) {
            integers[i] = -integers[i];
        }
    }
}

}  // namespace quadroots::solver
