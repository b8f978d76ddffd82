// libFuzzer target over the number texts and the whole calculation.
//
// Each input is split at its first two '\n' into the three coefficient
// texts. Whatever the bytes, nothing may crash or leak, every failure must
// be one of the program's own kinds, and every text ParseNumber accepts must
// format and read back to within 1e-14 of its value.
//
// The fast path must agree bit for bit with the exact path wherever it
// answers, for the real roots and for the complex pair: on the three texts
// when they scale to small integers, and on the input's first 24 bytes read
// as three integers below 2^62 in magnitude.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "cli/stored_result_view.h"
#include "solver/complex_roots.h"
#include "solver/decimal_value.h"
#include "solver/exact_roots.h"
#include "solver/failures.h"
#include "solver/fast_roots.h"
#include "solver/float_environment.h"
#include "solver/format_number.h"
#include "solver/integer_coefficients.h"
#include "solver/parse_number.h"
#include "solver/solve_equation.h"

namespace {

using namespace quadroots::solver;
using quadroots::cli::StoredResultView;

void CheckRoundTrip(std::string_view text)
{
    double value = 0;
    try {
        value = ParseNumber(text);
    } catch (const EConvertError&) {
        return;
    } catch (const EOverflow&) {
        return;
    }
    const double again = ParseNumber(FormatNumber(value));  // must not throw
    // "0" is written for both zeros, so the sign is checked on nonzero values.
    const bool close =
        value == 0 ? again == 0
                   : std::signbit(again) == std::signbit(value) && std::fabs(again - value) <= 1e-14 * std::fabs(value);
    if (!close) {
        std::abort();
    }
}

bool Same(double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); }

mpz_class Big(std::int64_t n) { return mpz_class(static_cast<signed long>(n)); }

// Either path may raise EOverflow; the exact path never does on small
// integers, whose roots lie well inside the double range.
void CheckFastAgainstExact(std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (b != 0 && c != 0) {
        if (const std::optional<double> fast = FastLinearRoot(b, c);
            fast && !Same(*fast, ExactLinearRoot(Big(b), Big(c)))) {
            std::abort();
        }
    }
    if (a != 0 && c != 0) {
        if (const std::optional<QuadraticRoots> fast = FastQuadraticRoots(a, b, c)) {
            const QuadraticRoots exact = ExactQuadraticRoots(Big(a), Big(b), Big(c));
            if (fast->count != exact.count || (exact.count > 0 && !Same(fast->x1, exact.x1)) ||
                (exact.count > 1 && !Same(fast->x2, exact.x2))) {
                std::abort();
            }
        }
    }
    if (a != 0 && Big(b) * Big(b) - 4 * Big(a) * Big(c) < 0) {
        if (const std::optional<ComplexPair> fast = FastComplexRoots(a, b, c)) {
            const std::optional<ComplexPair> exact = ExactComplexRoots(Big(a), Big(b), Big(c));
            if (!exact || !Same(fast->re, exact->re) || !Same(fast->im, exact->im)) {
                std::abort();
            }
        }
    }
}

void CheckTextsFastAgainstExact(std::string_view a, std::string_view b, std::string_view c)
{
    std::array<DecimalValue, 3> values;
    try {
        (void)ParseNumber(a, values[0]);
        (void)ParseNumber(b, values[1]);
        (void)ParseNumber(c, values[2]);
    } catch (const Exception&) {
        return;
    }
    const std::array<const DecimalValue*, 3> pointers{&values[0], &values[1], &values[2]};
    if (std::array<std::int64_t, 3> small{}; ScaleToSmallIntegers(pointers, small)) {
        CheckFastAgainstExact(small[0], small[1], small[2]);
    }
}

std::int64_t SmallInteger(const std::uint8_t* bytes)
{
    std::int64_t n = 0;
    std::memcpy(&n, bytes, sizeof n);
    return n % kSmallIntegerBound;  // |n| < 2^62, either sign
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ResetFloatEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\n');
    const std::size_t second = first == std::string_view::npos ? first : input.find('\n', first + 1);
    const std::string_view a = input.substr(0, first);
    const std::string_view b =
        first == std::string_view::npos ? std::string_view{} : input.substr(first + 1, second - first - 1);
    const std::string_view c = second == std::string_view::npos ? std::string_view{} : input.substr(second + 1);

    CheckRoundTrip(a);
    CheckTextsFastAgainstExact(a, b, c);
    if (size >= 24) {
        CheckFastAgainstExact(SmallInteger(data), SmallInteger(data + 8), SmallInteger(data + 16));
    }
    StoredResultView view;
    try {
        SolveEquation(a, b, c, view);
    } catch (const EConvertError&) {
    } catch (const EOverflow&) {
    }
    return 0;
}
