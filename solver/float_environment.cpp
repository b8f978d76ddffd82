#include "solver/float_environment.h"

#include <cfenv>
#include <cmath>
#include <fpu_control.h>

#include "solver/failures.h"

namespace quadroots::solver {
namespace {

// Precision control 64-bit (0x300), round to nearest (0x000), all six
// conditions masked (0x3F), the reserved bit 6 that always reads as one
// (0x40), and the infinity-control bit (0x1000, ignored by the processor).
constexpr fpu_control_t kControlWord = 0x137F;

template <class Kind>
[[noreturn]] void Raise(std::string_view message)
{
    ResetFloatEnvironment();
    throw Kind(std::string(message));
}

Extended Checked(Extended result, Extended x, Extended y)
{
    if (std::isnan(result) && !std::isnan(x) && !std::isnan(y)) {
        Raise<EInvalidOp>(kInvalidOpMessage);
    }
    if (std::isinf(result) && std::isfinite(x) && std::isfinite(y)) {
        Raise<EOverflow>(kOverflowMessage);
    }
    return result;
}

}  // namespace

void ResetFloatEnvironment() noexcept
{
    std::fesetenv(FE_DFL_ENV);
    fpu_control_t word = kControlWord;
    _FPU_SETCW(word);
}

Extended Add(Extended x, Extended y) { return Checked(x + y, x, y); }
Extended Sub(Extended x, Extended y) { return Checked(x - y, x, y); }
Extended Mul(Extended x, Extended y) { return Checked(x * y, x, y); }

Extended Div(Extended x, Extended y)
{
    if (y == 0 && std::isfinite(x) && x != 0) {
        Raise<EZeroDivide>(kZeroDivideMessage);
    }
    return Checked(x / y, x, y);
}

Extended Sqrt(Extended x) { return Checked(std::sqrt(x), x, 0); }

double Store(Extended x)
{
    const auto stored = static_cast<double>(x);
    if (std::isinf(stored) && std::isfinite(x)) {
        Raise<EOverflow>(kOverflowMessage);
    }
    return stored;
}

}  // namespace quadroots::solver
