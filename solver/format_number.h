#pragma once

#include <string>
#include <string_view>

namespace quadroots::solver {

// Writes a double as text with at most 15 significant digits.
//
//   Zero of either sign             "0"
//   Infinity / NaN                  "INF", "-INF" / "NAN"
//   otherwise the magnitude is rounded twice: first exactly to 18
//   significant digits (to nearest, ties to even), then those 18 digits to
//   15 by looking at the 16th alone (5 or more rounds up). Trailing zeros go.
//   The digits are then laid out by AppendNumberLayout.
// Never fails.
[[nodiscard]] std::string FormatNumber(double value);

// Appends FormatNumber(value) to `text`, so that a text made of several
// numbers is built without a string for each. Never fails (std::bad_alloc
// aside).
void AppendFormattedNumber(std::string& text, double value);

// std::to_chars(magnitude)'s text, the shortest that reads back as
// `magnitude` (positive or +0: "1.7", "1e+300"), remembered for the last
// few values on the thread: AppendFormattedNumber takes most roots' digits
// from it, so that the JSON number written after the result text costs no
// second conversion. The view stays valid until four more values are
// converted. Never fails.
[[nodiscard]] std::string_view ShortestText(double magnitude) noexcept;

// The layout of every number the program writes, plain from 0.0001 up to
// below 10^15, scientific beyond: appends the number 0.d1...dk x 10^E given
// by its significant digits (d1 not zero, no trailing zeros) and E, "-"
// first when `negative`:
//     E > 15 or E < -3    d1[SEP d2...dk]E<E-1>     1E15, 1.5E300, -1.2345E-5
//     -3 <= E <= 0        0 SEP <-E zeros> d1...dk   0.001, 0.00012345
//     1 <= E <= 15        d1...dE (zero-filled) [SEP rest]   123.456
// SEP is the current DecimalSeparator(). Never fails (std::bad_alloc aside).
void AppendNumberLayout(std::string& text, bool negative, std::string_view digits, long exponent);

}  // namespace quadroots::solver
