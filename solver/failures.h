#pragma once

// The failure kinds the program raises. Each carries the message shown to the
// user and can name its own class, which the error displays and the
// command-line front end report.
//
//   Exception
//   ├── EConvertError          a text is not a number
//   └── EOverflow              a value beyond the double range
//
// Every floating-point condition stays masked (float_environment.h), so no
// other floating-point kind can arise.

#include <exception>
#include <string>
#include <string_view>
#include <variant>

namespace quadroots::solver {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    // The message exactly as raised, without the period the displays may add.
    [[nodiscard]] const std::string& Message() const noexcept { return message_; }
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }
    [[nodiscard]] virtual std::string_view ClassName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// A class name and a base cannot be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QUADROOTS_FAILURE_KIND(Kind, Base)                                                   \
    class Kind : public Base {                                                               \
    public:                                                                                  \
        using Base::Base;                                                                    \
        [[nodiscard]] std::string_view ClassName() const noexcept override { return #Kind; } \
    }
// NOLINTEND(bugprone-macro-parentheses)

QUADROOTS_FAILURE_KIND(EConvertError, Exception);
QUADROOTS_FAILURE_KIND(EOverflow, Exception);

#undef QUADROOTS_FAILURE_KIND

// The fixed message of an overflow.
inline constexpr std::string_view kOverflowMessage = "Floating point overflow";

// "'<text>' is not a valid floating point value", the text quoted exactly as
// given (blanks and percent signs included). Never fails.
[[nodiscard]] std::string ConvertErrorMessage(std::string_view text);

// A failure of the solving handed back as a value instead of raised, for a
// caller that answers many equations: unwinding costs many times an answer.
using Failure = std::variant<EConvertError, EOverflow>;

// The failure as the exception it stands for: its class name and message.
// Never fails.
[[nodiscard]] const Exception& AsException(const Failure& failure) noexcept;

// Raises the exception the failure stands for.
[[noreturn]] void Raise(const Failure& failure);

}  // namespace quadroots::solver
