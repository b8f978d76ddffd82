#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "solver/decimal_value.h"

namespace quadroots::solver {

// Exact values written for a reader, in the layout of FormatNumber
// (AppendNumberLayout): a value of up to 15 significant digits that a double
// holds reads the same either way. So 11.56, 0.000123 and
// 0.12345678901234567 are plain; 1E-5, 1.5E300 and 1.2345678901234567E19 not.
//
// A value is written exactly when that takes at most kExactDigits digits;
// otherwise it is rounded to 15 significant digits (to nearest, ties to
// even: not FormatNumber's second rounding, which looks at the 16th digit
// alone), and `exact` says so, for the reader to write "≈" rather than "=".
// Minus signs are "-", as the fields read them, so a number copied from a
// solution can be typed back in.
struct NumberText {
    std::string text;
    bool exact = true;
};

// Every exact form takes at most this many digits: 40 keep a line readable
// and hold the exact discriminant of coefficients of up to 20 digits.
inline constexpr std::size_t kExactDigits = 40;

// integer x 10^exponent. Never fails.
[[nodiscard]] NumberText DecimalText(const mpz_class& integer, long exponent);

// The exact value of a number text as ParseNumber read it ("+3.50" and
// "3.5e0" are "3.5"), as DecimalText writes it. Never fails.
[[nodiscard]] NumberText TypedValueText(const DecimalValue& value);

// integer x 10^exponent rounded to 15 significant digits (to nearest, ties
// to even) however short it is. Never fails.
[[nodiscard]] std::string RoundedDecimalText(const mpz_class& integer, long exponent);

// A rational, reduced first: one that terminates as its decimal (DecimalText:
// exact within kExactDigits digits, else rounded); one that does not as
// the reduced fraction "p/q" when p and q take at most kExactDigits digits
// together, else rounded as DecimalText rounds. Never fails.
[[nodiscard]] NumberText RationalText(mpq_class value);

// A rational as a decimal of at most 15 significant digits: exact when it
// has that few, else rounded as DecimalText rounds. Never fails.
[[nodiscard]] NumberText RoundedRationalText(mpq_class value);

// sqrt(radicand) x 10^exponent for a radicand > 0, rounded to 15 significant
// digits (always: the exact roots have their own forms). Never fails.
[[nodiscard]] std::string RoundedSquareRootText(const mpz_class& radicand, long exponent);

// A number text for the mathematics: every "-" (the sign, the exponent's)
// as the true minus, U+2212: "-1.5E-5" becomes "−1.5E−5". Never fails.
[[nodiscard]] std::string WithTrueMinus(std::string_view number);

// How many decimal digits the magnitude of `integer` has (1 for 0). Never
// fails.
[[nodiscard]] std::size_t DigitCount(const mpz_class& integer);

}  // namespace quadroots::solver
