// libFuzzer target over the number texts and the whole calculation.
//
// Each input is split at its first two '\n' into the three coefficient
// texts. Whatever the bytes, nothing may crash or leak, every failure must
// be one of the program's own kinds, and every text ParseNumber accepts must
// format and read back to within 1e-14 of its value.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "solver/failures.h"
#include "solver/float_environment.h"
#include "solver/format_number.h"
#include "solver/parse_number.h"
#include "solver/solve_equation.h"
#include "cli/stored_result_view.h"

namespace {

using namespace quadroots::solver;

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
    const bool close = value == 0 ? again == 0
                                  : std::signbit(again) == std::signbit(value) &&
                                        std::fabs(again - value) <= 1e-14 * std::fabs(value);
    if (!close) {
        std::abort();
    }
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
    const std::string_view b = first == std::string_view::npos ? std::string_view{} : input.substr(first + 1, second - first - 1);
    const std::string_view c = second == std::string_view::npos ? std::string_view{} : input.substr(second + 1);

    CheckRoundTrip(a);
    StoredResultView view;
    try {
        SolveEquation(a, b, c, view);
    } catch (const EConvertError&) {
    } catch (const EOverflow&) {
    }
    return 0;
}
