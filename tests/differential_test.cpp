// Randomised comparison of both conversions against references that share
// none of their code: glibc's strtod_l (in the "C" locale) for reading, and
// the exact decimal expansion printed by glibc's snprintf for writing, with
// the two roundings redone here on those exact digits.

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>

#include "solver/failures.h"
#include "solver/format_number.h"
#include "solver/parse_number.h"
#include "support/float_bits.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

constexpr int kCases = 200000;
constexpr int kMaxReported = 5;

class Differential : public ::testing::Test {
protected:
    void SetUp() override { cLocale_ = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr)); }
    void TearDown() override { freelocale(cLocale_); }

    testing::ScopedNumericLocale locale_{testing::kPointLocale};
    locale_t cLocale_{};
    std::mt19937_64 random_{20261223};
};

// A text in the program's own form: blanks, signs, leading zeros, a point
// anywhere, an exponent, between 1 and 40 digits.
std::string RandomText(std::mt19937_64& random)
{
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
    std::string text(static_cast<std::size_t>(pick(3)), ' ');
    const int sign = pick(3);
    if (sign == 1) {
        text += '-';
    } else if (sign == 2) {
        text += '+';
    }
    const int digits = 1 + pick(pick(2) == 0 ? 17 : 40);
    const int point = pick(digits + 1);
    for (int i = 0; i < digits; ++i) {
        if (i == point) {
            text += '.';
        }
        text += static_cast<char>('0' + (i == 0 && pick(4) != 0 ? 1 + pick(9) : pick(10)));
    }
    if (pick(3) != 0) {
        text += pick(2) == 0 ? 'e' : 'E';
        const int exponent = pick(700) - 350;
        text += std::to_string(exponent);
    }
    text.append(static_cast<std::size_t>(pick(2)), ' ');
    return text;
}

TEST_F(Differential, ParseMatchesStrtod)
{
    int failures = 0;
    for (int i = 0; i < kCases && failures < kMaxReported; ++i) {
        const std::string text = RandomText(random_);
        errno = 0;
        const double expected = strtod_l(text.c_str(), nullptr, cLocale_);
        const bool overflow = std::isinf(expected);
        try {
            const double parsed = ParseNumber(text);
            if (overflow || !testing::SameBits(parsed, expected)) {
                ++failures;
                ADD_FAILURE() << '"' << text << "\" gave " << testing::HexFloat(parsed) << ", reference "
                              << testing::HexFloat(expected);
            }
        } catch (const EOverflow&) {
            if (!overflow) {
                ++failures;
                ADD_FAILURE() << '"' << text << "\" overflowed, reference " << testing::HexFloat(expected);
            }
        }
    }
}

// The reference for FormatNumber from the exact digits of the value.
std::string ReferenceFormat(double value)
{
    if (value == 0) {
        return "0";
    }
    char exact[1100];
    std::snprintf(exact, sizeof exact, "%.800e", std::fabs(value));
    std::string digits;
    const char* p = exact;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits += *p;
        }
    }
    int e = std::atoi(p + 1) + 1;  // value = 0.digits x 10^e

    // First rounding: to 18 digits, to nearest, ties to even.
    std::string d18 = digits.substr(0, 18);
    const std::string rest = digits.substr(18);
    const bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool tie = rest[0] == '5' && !above;
    auto increment = [&](std::string& d) {
        int i = static_cast<int>(d.size()) - 1;
        while (i >= 0 && d[static_cast<std::size_t>(i)] == '9') {
            d[static_cast<std::size_t>(i--)] = '0';
        }
        if (i < 0) {
            d = "1" + std::string(d.size() - 1, '0');
            ++e;
        } else {
            ++d[static_cast<std::size_t>(i)];
        }
    };
    if (above || (tie && (d18.back() - '0') % 2 == 1)) {
        increment(d18);
    }
    // Second rounding: the 16th digit alone decides.
    std::string d15 = d18.substr(0, 15);
    if (d18[15] >= '5') {
        increment(d15);
    }
    while (d15.size() > 1 && d15.back() == '0') {
        d15.pop_back();
    }
    std::string text = value < 0 ? "-" : "";
    const int k = static_cast<int>(d15.size());
    if (e > 15 || e < -3) {
        text += d15.substr(0, 1) + (k > 1 ? "." + d15.substr(1) : "") + "E" + std::to_string(e - 1);
    } else if (e <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-e), '0') + d15;
    } else if (k <= e) {
        text += d15 + std::string(static_cast<std::size_t>(e - k), '0');
    } else {
        text += d15.substr(0, static_cast<std::size_t>(e)) + "." + d15.substr(static_cast<std::size_t>(e));
    }
    return text;
}

TEST_F(Differential, FormatMatchesExactExpansion)
{
    int failures = 0;
    for (int i = 0; i < kCases && failures < kMaxReported; ++i) {
        double value = 0;
        if (i % 2 == 0) {
            // Any finite double, subnormals included.
            do {
                value = std::bit_cast<double>(random_());
            } while (!std::isfinite(value));
        } else {
            // Values in and around the plain layouts, where most roots fall.
            std::uniform_real_distribution<double> mantissa(-10, 10);
            value = mantissa(random_) * std::pow(10.0, static_cast<int>(random_() % 24) - 6);
        }
        const std::string expected = ReferenceFormat(value);
        const std::string formatted = FormatNumber(value);
        if (formatted != expected) {
            ++failures;
            ADD_FAILURE() << testing::HexFloat(value) << " gave " << formatted << ", reference " << expected;
        }
    }
}

}  // namespace
}  // namespace quadroots::solver
