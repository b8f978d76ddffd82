#include "solver/float_environment.h"

#include <cfenv>
#include <fpu_control.h>
#include <string>

namespace quadroots::solver {
namespace {

// Precision control 64-bit (0x300), round to nearest (0x000), all six
// conditions masked (0x3F), the reserved bit 6 that always reads as one
// (0x40), and the infinity-control bit (0x1000, ignored by the processor).
constexpr fpu_control_t kControlWord = 0x137F;

}  // namespace

void ResetFloatEnvironment() noexcept
{
    std::fesetenv(FE_DFL_ENV);
    fpu_control_t word = kControlWord;
    _FPU_SETCW(word);
}

Failure OverflowFailure()
{
    ResetFloatEnvironment();
    return EOverflow(std::string(kOverflowMessage));
}

void RaiseOverflow() { Raise(OverflowFailure()); }

}  // namespace quadroots::solver
