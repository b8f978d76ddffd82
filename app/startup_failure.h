#pragma once

#include <QString>
#include <exception>

namespace quadroots::app {

// The text of the "Application Error" box for a failure that ends start-up:
//   Exception <class> in module <module> at <address>.
//   <message>[.]
// The period follows a message that does not already end with "." (only a
// final "." suppresses it here); an empty message gets none. A failure that
// is not one of the program's kinds has no message: its text is the first
// line followed by an empty one. <address> is eight or more upper-case hex
// digits. Never fails.
[[nodiscard]] QString StartupFailureText(const std::exception_ptr& failure, const QString& module, quintptr address);

}  // namespace quadroots::app
