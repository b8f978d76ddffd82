#pragma once

#include <string>
#include <string_view>

namespace quadroots::solver {

// The process-wide decimal separator shared by ParseNumber and FormatNumber:
// one character (one Unicode code point, as UTF-8), "." until
// ReadNumberSettings finds another. No thousands separator is ever read or
// written. Never fails.
[[nodiscard]] std::string_view DecimalSeparator() noexcept;

// Sets the decimal separator from the user's numeric locale: the first of
// LC_ALL, LC_NUMERIC and LANG that is set and not empty, opened with
// newlocale (LOCPATH is honoured) and read with nl_langinfo_l, so the
// process's global locale is neither read nor changed. The separator is "."
// when no variable names a locale, the locale is unknown, or its separator is
// not exactly one valid UTF-8 character or is one the number syntax uses
// (see SeparatorFromSetting). Runs at start-up and whenever the
// desktop announces a settings change. Never fails.
void ReadNumberSettings();

// The separator rule on one setting: `setting` itself when it is exactly one
// valid UTF-8 character other than those the number syntax uses (the blank,
// "+", "-", the digits, "e" and "E"), "." otherwise. Never fails.
[[nodiscard]] std::string SeparatorFromSetting(std::string_view setting);

}  // namespace quadroots::solver
