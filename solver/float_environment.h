#pragma once

// The floating-point rules of the solver.
//
// Numbers rest as IEEE 754 doubles; every operation on them runs in the x87
// 80-bit extended format (64-bit significand, round to nearest, ties to even),
// and a value is rounded to a double whenever it is stored.
//
// Every condition stays masked in the processor: an unmasked trap would turn a
// harmless overflow anywhere in the process (the GUI toolkit, the image
// decoder, a font library) into a crash. Instead each operation below checks
// its own result and raises the failure kind the program reports for that
// condition, before the value can be stored, compared or shown:
//   NaN from non-NaN operands            -> EInvalidOp
//   finite nonzero divided by zero       -> EZeroDivide
//   infinity from finite operands        -> EOverflow
// Underflow, denormal operands and inexact results are not failures.
// The environment is reset before any of these failures travels on.

#include <limits>

namespace quadroots::solver {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "quadroots needs long double to be the x87 80-bit extended format "
              "(64-bit significand), as on x86-64 Linux");
static_assert(std::numeric_limits<double>::is_iec559, "doubles must be IEEE 754 binary64");

// Clears every status flag and sets round to nearest with the 64-bit
// significand, all conditions masked (x87 control word 0x137F; SSE in its
// default state). Runs at start-up before anything else and before every
// floating-point failure travels on. Never fails.
void ResetFloatEnvironment() noexcept;

// Checked extended arithmetic: each returns the correctly rounded extended
// result or raises the failure listed above.
[[nodiscard]] Extended Add(Extended x, Extended y);
[[nodiscard]] Extended Sub(Extended x, Extended y);
[[nodiscard]] Extended Mul(Extended x, Extended y);
[[nodiscard]] Extended Div(Extended x, Extended y);
[[nodiscard]] Extended Sqrt(Extended x);

// Rounds an extended value to the double it is stored as (to nearest, ties to
// even). Raises EOverflow when the rounded magnitude exceeds the largest
// finite double; tiny values become subnormal or zero, keeping their sign.
[[nodiscard]] double Store(Extended x);

}  // namespace quadroots::solver
