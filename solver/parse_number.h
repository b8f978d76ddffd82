#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "solver/decimal_value.h"
#include "solver/failures.h"

namespace quadroots::solver {

// Reads a coefficient text as a double.
//
// Form, read from the left (the blank is the space character only):
//   blanks* [+|-] digits* [SEP digits*] [(E|e) [+|-] exponent-digits] blanks*
// where SEP is the current DecimalSeparator() and the integer and fraction
// parts together hold at least one digit or the separator ("5.", ".5" and a
// lone separator are numbers). Exponent digits are read while the exponent so
// far is below 500: the digit that brings it to 500 or more is the last one
// read, so "1e5000" leaves a digit over: exponents of up to 4999, leading
// zeros aside, are read, larger ones never. Missing exponent digits mean 0.
//
// Value: the text's decimal value, correctly rounded to a double (to nearest,
// ties to even), its sign kept ("-0" and "-SEP" give negative zero). Values
// too small for a double become subnormal or zero. Any length of text is read
// in time linear in its length.
//
// Failures, checked in this order:
//   EConvertError "'<text>' is not a valid floating point value"  the text is
//       not of the form, or its value is beyond the extended range (above
//       about 1.19e4932);
//   EOverflow "Floating point overflow"  the value rounds beyond the largest
//       finite double.
// EOverflow resets the floating-point environment before it travels on.
// Leaves the separator and the floating-point control settings (precision,
// rounding, masks) as it found them; a conversion may raise the inexact or
// underflow status flags, which nothing in the program reads.
[[nodiscard]] double ParseNumber(std::string_view text);

// The same, and also fills `exact` with the text's exact decimal value (views
// into `text`, valid while it lives). Same failures; `exact` is unspecified
// after one.
[[nodiscard]] double ParseNumber(std::string_view text, DecimalValue& exact);

// The same, with a failure handed back in `failure` (set only when one
// occurs; the value is then 0) instead of raised, the environment reset as
// for EOverflow. Never fails (std::bad_alloc aside).
[[nodiscard]] double ParseNumber(std::string_view text, DecimalValue& exact, std::optional<Failure>& failure);

// Cuts on E, the decimal exponent of a nonzero value 0.d1d2... x 10^E, that
// is 10^(E-1) <= value < 10^E, which decide the range without converting.
//
// The extended format overflows, rounding to nearest, from 2^16384 - 2^16319
// (about 1.18973e4932) on, a 4933-digit integer: so E >= 4934 means
// value >= 10^4933 beyond it, and the text is not a number.
inline constexpr std::int64_t kLeadExponentBeyondExtended = 4934;
// A double rounds to zero below 2^-1075 (half the smallest subnormal), a
// number of 324 integer digits when inverted: 10^323 <= 2^1075 < 10^324. So
// E <= -324 means value < 10^-324 < 2^-1075, and the double is zero.
inline constexpr std::int64_t kLeadExponentRoundsToZero = -324;

// The characters ParseNumber gives a meaning of its own besides the
// separator: the blank, the signs, the digits and the exponent letters.
inline constexpr std::string_view kNumberSyntaxCharacters = " +-0123456789eE";

}  // namespace quadroots::solver
