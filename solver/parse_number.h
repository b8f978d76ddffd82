#pragma once

#include <string_view>

namespace quadroots::solver {

// Reads a coefficient text as a double.
//
// Form, read from the left (the blank is the space character only):
//   blanks* [+|-] digits* [SEP digits*] [(E|e) [+|-] exponent-digits] blanks*
// where SEP is the current DecimalSeparator() and the integer and fraction
// parts together hold at least one digit or the separator ("5.", ".5" and a
// lone separator are numbers). Exponent digits are read while the exponent so
// far is below 500: the digit that brings it to 500 or more is the last one
// read, so "1e5000" leaves a digit over. Missing exponent digits mean 0.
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
// Leaves the floating-point environment and the separator as it found them.
[[nodiscard]] double ParseNumber(std::string_view text);

}  // namespace quadroots::solver
