#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "solver/exact_number_text.h"
#include "solver/square_root_form.h"

// The texts a worked solution is made of: numbers with the true minus,
// formulas with their numbers put in, roots in exact and rounded form,
// and coefficient texts quoted.
namespace quadroots::solver::worked_solution {

inline constexpr std::string_view kMinus = "\u2212";  // −
inline constexpr std::string_view kPlusMinus = "±";

// A number in the mathematics, with the true minus, in its exponent too.
// Only texts the program writes come here, never a text as typed.
[[nodiscard]] std::string Math(std::string_view number);
[[nodiscard]] std::string Math(const NumberText& number);

// An integer in the working: "−4", "1E15".
[[nodiscard]] std::string Integer(const mpz_class& value);

// A number inside a formula: in parentheses when a sign, an exponent or a
// fraction bar would otherwise read as part of the formula: (−3)², 4 · 1 · (−2).
[[nodiscard]] std::string Operand(const std::string& number);

// A number after "+" or "·": in parentheses only when it is negative, 2 + 1/3, 4 · (−2).
[[nodiscard]] std::string Signed(const std::string& number);

// "p/q" put in for a quotient, or p alone where q is 1, for nobody divides
// by 1; a `compound` numerator ("7 ± 5") is bracketed only over a q.
[[nodiscard]] std::string Fraction(const std::string& numerator, const std::string& denominator, bool compound = false);

// "x = a = b ≈ c": values equal in turn, each written once, an empty one
// (not known exactly) left out.
class Chain {
public:
    explicit Chain(std::string start) : text_(std::move(start)) {}

    Chain& Equals(const std::string& value) { return Add(" = ", value); }
    Chain& Approximately(const std::string& value) { return Add(" ≈ ", value); }
    Chain& Is(const NumberText& value) { return Add(value.exact ? " = " : " ≈ ", Math(value)); }

    [[nodiscard]] const std::string& Text() const { return text_; }

private:
    Chain& Add(std::string_view relation, const std::string& value)
    {
        if (!value.empty() && value != last_) {
            text_ += relation;
            text_ += value;
            last_ = value;
        }
        return *this;
    }

    std::string text_;
    std::string last_;
};

// A coefficient text as the solution quotes it, shown as the JSON output
// shows it: a byte that is no UTF-8 as U+FFFD, a control character by its
// escape ("\n", "\u001b") and a backslash doubled, so that a quoted text
// never acts on the terminal nor breaks its line. Whole when short, else
// its first 40 bytes and "…", for a pasted text may be megabytes long; the
// error box shows it whole.
inline constexpr std::size_t kQuotedBytes = 40;

struct ShownText {
    std::string text;
    bool cut = false;
};

[[nodiscard]] ShownText Shown(std::string_view text);

// «shown», with "…" when cut.
[[nodiscard]] std::string Quoted(std::string_view text);

// "… по модулю больше наибольшего числа double (…): программа сообщает …"
[[nodiscard]] std::string OverflowStep(std::string_view what);
[[nodiscard]] std::string LargestDouble();

// A real root: its exact form where one is short, its value rounded, and
// the value itself where it is rational.
struct RootValue {
    std::optional<std::string> exact;  // "2", "1/3", "(3 + √5)/2"
    std::string rounded;               // to 15 digits
    std::optional<mpq_class> rational;

    // "≈" follows an irrational value's exact form, or stands for a value
    // without a short one; a rational value's exact form is the last word.
    [[nodiscard]] bool NeedsRounded() const { return !exact || !rational; }
    [[nodiscard]] std::string InAnswer() const { return exact ? *exact : "≈ " + rounded; }
};

[[nodiscard]] RootValue Rational(const mpq_class& value);

// (p + sign √d)/r with √d = k√m as SimplestSquareRoot gives it (or none):
// in lowest terms, rational where m = 1.
[[nodiscard]] RootValue SurdRoot(const mpz_class& p, int sign, const mpz_class& d,
                                 const std::optional<SquareRootForm>& root, const mpz_class& r);

// "x₁ = substituted = exact ≈ rounded", each part once.
[[nodiscard]] std::string RootLine(std::string_view name, const std::string& substituted, const RootValue& root);

// "re ± im" with im a factor of i ("2i", "i·√3/2"), the real part left out
// when it is 0.
[[nodiscard]] std::string ComplexText(const std::string& re, const std::string& im);

}  // namespace quadroots::solver::worked_solution
