#pragma once

// The floating-point environment of the process.
//
// Every condition stays masked in the processor: an unmasked trap would turn a
// harmless overflow anywhere in the process (the GUI toolkit, the image
// decoder, a font library) into a crash. The solver reads no status flag: it
// decides its one floating-point failure, a value beyond the double range, by
// comparing exact values, and reports it with OverflowFailure.

#include "solver/failures.h"

namespace quadroots::solver {

// Clears every status flag and sets round to nearest with the 64-bit
// significand, all conditions masked (x87 control word 0x137F; SSE in its
// default state). Each program's main calls it before the toolkit or
// any thread starts (a thread begins with the environment of the one that
// made it), and it runs again before every floating-point failure travels
// on. Never fails.
void ResetFloatEnvironment() noexcept;

// Resets the environment and returns EOverflow "Floating point overflow":
// the one way the solver reports a value beyond the double range, handed
// back or raised (RaiseOverflow). Never fails (std::bad_alloc aside).
[[nodiscard]] Failure OverflowFailure();
[[noreturn]] void RaiseOverflow();

}  // namespace quadroots::solver
