// Randomised comparison of the whole calculation against a reference written
// here from nothing but GMP rationals: each coefficient is the rational its
// text spells, the signs of t and D are rational signs, and each root is
// located by bisection over the doubles, comparing it with a rational point
// by squaring instead of by any square root. It shares no code with the
// solver's arithmetic.

#include <gmpxx.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "solver/equation_texts.h"
#include "solver/failures.h"
#include "solver/format_number.h"
#include "solver/parse_number.h"
#include "solver/solve_equation.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

constexpr int kMaxReported = 5;

class RecordingView final : public TResultView {
public:
    void SetResult(std::string_view text) override { writes.push_back("result: " + std::string(text)); }
    void SetRemark(std::string_view text) override { writes.push_back("remark: " + std::string(text)); }
    std::vector<std::string> writes;
};

// The doubles in order, as keys -kInfinity..kInfinity: key k >= 0 is the
// double whose encoding is k, -k its negation; both zeros are key 0 and the
// infinities stand for +-2^1024, the next value past the largest double.
constexpr std::int64_t kInfinity = 0x7FF0000000000000;

mpq_class KeyValue(std::int64_t key)
{
    const std::int64_t magnitude = key < 0 ? -key : key;
    mpq_class value;
    if (magnitude == kInfinity) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 2, 1024);
        value = power;
    } else {
        value = mpq_class(std::bit_cast<double>(magnitude));
    }
    return key < 0 ? mpq_class(-value) : value;
}

// The double nearest to r (ties to even), given sign(p - r) for any rational
// p; std::nullopt when that is beyond the largest double. r is never 0.
std::optional<double> NearestDouble(const std::function<int(const mpq_class&)>& compare, bool& belowNormalRange)
{
    if (compare(KeyValue(kInfinity)) <= 0 || compare(KeyValue(-kInfinity)) >= 0) {
        return std::nullopt;
    }
    std::int64_t low = -kInfinity;  // value <= r
    std::int64_t high = kInfinity;  // value > r
    // The distance of up to 2 kInfinity only fits unsigned.
    auto distance = [&] { return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low); };
    while (distance() > 1) {
        const auto middle = static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + distance() / 2);
        (compare(KeyValue(middle)) <= 0 ? low : high) = middle;
    }
    std::int64_t nearest = low;
    if (compare(KeyValue(low)) != 0) {
        const int side = compare((KeyValue(low) + KeyValue(high)) / 2);
        nearest = side < 0 ? high : side > 0 ? low : (low % 2 == 0 ? low : high);
    }
    if (nearest == kInfinity || nearest == -kInfinity) {
        return std::nullopt;
    }
    belowNormalRange = belowNormalRange || (nearest > -0x0010000000000000 && nearest < 0x0010000000000000);
    if (nearest == 0) {
        return compare(mpq_class(0)) > 0 ? -0.0 : 0.0;
    }
    const double magnitude = std::bit_cast<double>(nearest < 0 ? -nearest : nearest);
    return nearest < 0 ? -magnitude : magnitude;
}

// One coefficient: its text and the rational it spells.
struct Coefficient {
    std::string text;
    mpq_class value;
};

// significand x 10^exponent, written as "[-]digits[.digits]e<exponent>".
Coefficient MakeCoefficient(bool negative, const std::string& digits, int exponent, std::size_t point)
{
    std::string text = negative ? "-" : "";
    text += digits.substr(0, point) + "." + digits.substr(point) + "e" + std::to_string(exponent);
    mpz_class numerator(digits, 10);
    const long scale = exponent - static_cast<long>(digits.size() - point);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    mpq_class value = scale < 0 ? mpq_class(numerator, power) : mpq_class(numerator * power);
    value.canonicalize();
    return {text, negative ? mpq_class(-value) : value};
}

int Sign(const mpq_class& x) { return sgn(x); }

std::string Result(std::string_view text) { return "result: " + std::string(text); }
std::string Remark(std::string_view text) { return "remark: " + std::string(text); }

struct Expected {
    std::vector<std::string> writes;
    bool overflow = false;
    bool belowNormalRange = false;  // a root shown is subnormal or zero
};

std::string Roots(double x1, std::string_view infix, double x2)
{
    return std::string(texts::kFirstRoot) + FormatNumber(x1) + std::string(infix) + FormatNumber(x2);
}

// The answer for a x^2 + b x + c = 0 as typed. The doubles, read by
// ParseNumber, only choose the case.
Expected ReferenceCase(const Coefficient& a, const Coefficient& b, const Coefficient& c, bool& tiny)
{
    const bool aZero = ParseNumber(a.text) == 0;
    const bool bZero = ParseNumber(b.text) == 0;
    const bool cZero = ParseNumber(c.text) == 0;
    Expected expected;
    auto single = [&](std::optional<double> x) {
        if (!x) {
            expected.overflow = true;
            return;
        }
        expected.writes.push_back(Result(std::string(texts::kSingleRoot) + FormatNumber(*x)));
    };
    // sign(p - (-q/p1)) for the root of p1 x + q.
    auto linearRoot = [&tiny](const mpq_class& p1, const mpq_class& q) {
        return NearestDouble([&](const mpq_class& p) { return Sign(p + q / p1); }, tiny);
    };
    if (cZero && aZero && bZero) {
        expected.writes = {Result(texts::kNoRoots), Remark(texts::kNoEquation)};
    } else if (cZero && aZero) {
        expected.writes = {Result(texts::kZeroRoot), Remark("")};
    } else if (cZero && bZero) {
        expected.writes = {Result("X= 0"), Remark("")};
    } else if (aZero && bZero) {
        expected.writes = {Result(texts::kNoRoots), Remark(texts::kNoEquationAandBZero)};
    } else if (aZero) {
        expected.writes.push_back(Remark(texts::kLinear));
        single(linearRoot(b.value, c.value));
    } else if (bZero) {
        const mpq_class t = -c.value / a.value;
        if (Sign(t) <= 0) {
            expected.writes = {Result(texts::kNoRoots), Remark("")};
            return expected;
        }
        // sign(p - sqrt(t)): -1 for p <= 0, else sign(p^2 - t).
        const std::optional<double> root =
            NearestDouble([&](const mpq_class& p) { return Sign(p) <= 0 ? -1 : Sign(p * p - t); }, tiny);
        if (!root) {
            expected.overflow = true;
            return expected;
        }
        expected.writes = {Result(Roots(*root, texts::kSecondRoot, -*root)), Remark("")};
    } else if (!cZero) {
        const mpq_class d = b.value * b.value - 4 * a.value * c.value;
        if (Sign(d) < 0) {
            expected.writes = {Result(texts::kNegativeDiscriminant), Remark("")};
            return expected;
        }
        if (Sign(d) == 0) {
            single(linearRoot(2 * a.value, b.value));
            if (!expected.overflow) {
                expected.writes.push_back(Remark(""));
            }
            return expected;
        }
        // With u = 2a p + b: p - (-b +- sqrt(D)) / (2a) = (u -+ sqrt(D)) / (2a),
        // and the sign of u -+ sqrt(D) follows from u's sign and u^2 - D.
        const int signA = Sign(a.value);
        const std::optional<double> x1 = NearestDouble(
            [&](const mpq_class& p) {
                const mpq_class u = 2 * a.value * p + b.value;
                return signA * (Sign(u) <= 0 ? -1 : Sign(u * u - d));
            },
            tiny);
        const std::optional<double> x2 = NearestDouble(
            [&](const mpq_class& p) {
                const mpq_class u = 2 * a.value * p + b.value;
                return signA * (Sign(u) >= 0 ? 1 : Sign(d - u * u));
            },
            tiny);
        if (!x1 || !x2) {
            expected.overflow = true;
            return expected;
        }
        expected.writes = {Result(Roots(*x1, texts::kSecondRoot, *x2)), Remark("")};
    } else {
        const std::optional<double> x2 = linearRoot(a.value, b.value);
        if (!x2) {
            expected.overflow = true;
            return expected;
        }
        expected.writes = {Result(Roots(0, texts::kSecondRootCZero, *x2)), Remark("")};
    }
    if (!expected.overflow && expected.writes.size() == 1 && !aZero) {
        expected.writes.push_back(Remark(""));
    }
    return expected;
}

Expected Reference(const Coefficient& a, const Coefficient& b, const Coefficient& c)
{
    bool tiny = false;
    Expected expected = ReferenceCase(a, b, c, tiny);
    expected.belowNormalRange = tiny && !expected.overflow;
    return expected;
}

class RootsDifferential : public ::testing::Test {
protected:
    // Runs one equation; returns false (after reporting) when the solver and
    // the reference differ.
    bool Check(const Coefficient& a, const Coefficient& b, const Coefficient& c)
    {
        const Expected expected = Reference(a, b, c);
        overflows_ += expected.overflow ? 1 : 0;
        tinyRoots_ += expected.belowNormalRange ? 1 : 0;
        for (const auto& write : expected.writes) {
            negativeDiscriminants_ += write == Result(texts::kNegativeDiscriminant) ? 1 : 0;
            twoRoots_ += write.find("   X2=") != std::string::npos ? 1 : 0;
        }
        RecordingView view;
        bool overflow = false;
        try {
            SolveEquation(a.text, b.text, c.text, view);
        } catch (const EOverflow&) {
            overflow = true;
        }
        if (overflow == expected.overflow && view.writes == expected.writes) {
            return true;
        }
        std::string got;
        for (const auto& write : view.writes) {
            got += "[" + write + "]";
        }
        std::string want;
        for (const auto& write : expected.writes) {
            want += "[" + write + "]";
        }
        ADD_FAILURE() << "a=\"" << a.text << "\" b=\"" << b.text << "\" c=\"" << c.text << "\": got " << got
                      << (overflow ? " EOverflow" : "") << ", reference " << want
                      << (expected.overflow ? " EOverflow" : "");
        return false;
    }

    Coefficient Random(int maxDigits, int minExponent, int maxExponent)
    {
        const auto pick = [&](int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); };
        if (pick(12) == 0) {
            return {pick(2) == 0 ? "0" : "-0", mpq_class(0)};
        }
        const auto count = static_cast<std::size_t>(1 + pick(maxDigits));
        std::string digits;
        for (std::size_t i = 0; i < count; ++i) {
            digits += static_cast<char>('0' + (i == 0 ? 1 + pick(9) : pick(10)));
        }
        const int exponent = minExponent + pick(maxExponent - minExponent + 1);
        return MakeCoefficient(pick(2) == 0, digits, exponent,
                               static_cast<std::size_t>(pick(static_cast<int>(count) + 1)));
    }

    testing::ScopedNumericLocale locale_{testing::kPointLocale};
    std::mt19937_64 random_{20261223};
    // What the reference answered, so each test can show it reached the
    // outcomes it is there for.
    int overflows_ = 0;
    int tinyRoots_ = 0;
    int negativeDiscriminants_ = 0;
    int twoRoots_ = 0;
};

// Exponents from -330 to 290: roots from far below the double range (zero or
// subnormal) to far beyond it (EOverflow), discriminants of any size, and
// coefficients that underflow to a zero double.
TEST_F(RootsDifferential, WideExponents)
{
    int failures = 0;
    for (int i = 0; i < 4000 && failures < kMaxReported; ++i) {
        const Coefficient a = Random(20, -330, 290);
        const Coefficient b = Random(20, -330, 290);
        const Coefficient c = Random(20, -330, 290);
        failures += Check(a, b, c) ? 0 : 1;
    }
    EXPECT_GT(overflows_, 100);
    EXPECT_GT(tinyRoots_, 10);
}

// Short texts near 1, the fast path's ground, including its rare fall-backs.
TEST_F(RootsDifferential, TypicalTexts)
{
    int failures = 0;
    for (int i = 0; i < 20000 && failures < kMaxReported; ++i) {
        const Coefficient a = Random(6, -3, 2);
        const Coefficient b = Random(6, -3, 2);
        const Coefficient c = Random(6, -3, 2);
        failures += Check(a, b, c) ? 0 : 1;
    }
}

// c chosen as b^2 / 4a to 17 digits: D is tiny against b^2 and 4ac, of
// either sign or zero, and its sign alone decides the answer.
TEST_F(RootsDifferential, NearlyZeroDiscriminant)
{
    int failures = 0;
    for (int i = 0; i < 3000 && failures < kMaxReported; ++i) {
        const Coefficient a = Random(17, -150, 130);
        const Coefficient b = Random(17, -150, 130);
        const double ratio = ParseNumber(b.text) * (ParseNumber(b.text) / (4 * ParseNumber(a.text)));
        if (!std::isfinite(ratio) || ratio == 0) {
            continue;
        }
        char text[40];
        std::snprintf(text, sizeof text, "%.16e", ratio);
        const std::string s(text);
        const std::size_t e = s.find('e');
        std::string digits = s.substr(s[0] == '-' ? 1 : 0, e - (s[0] == '-' ? 1 : 0));
        digits.erase(1, 1);  // the point
        const Coefficient c = MakeCoefficient(s[0] == '-', digits, std::stoi(s.substr(e + 1)) - 16, digits.size());
        failures += Check(a, b, c) ? 0 : 1;
    }
    EXPECT_GT(negativeDiscriminants_, 300);
    EXPECT_GT(twoRoots_, 300);
}

}  // namespace
}  // namespace quadroots::solver
