#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quadroots::solver {

// A polynomial as school writes it, from its coefficients' number texts (as
// DecimalText or FormatNumber lay them out, "-" for a minus): a term whose
// coefficient is 0 left out, a coefficient 1 left out before a power of x,
// "·" after a number in E-form (1E−5·x², not an exponent −5x), the signs
// between terms and in the numbers the true minus (U+2212):
// "3x² − 7x + 2", "−x² + 1E−5·x".

// A coefficient's magnitude before `power` ("x²", "x", or "" for the
// constant term): "x²" for "1", "1E-5·x" for "1E-5", "3x" for "3". The
// magnitude is written as given. Never fails.
[[nodiscard]] std::string TermText(std::string_view magnitude, std::string_view power);

struct PolynomialTerm {
    std::string_view coefficient;  // a number text, "-" or "−" for a minus
    std::string_view power;        // "x²", "x", "" for the constant term
};

// The terms in the given order; "0" when every coefficient is 0. Never fails.
[[nodiscard]] std::string PolynomialText(std::initializer_list<PolynomialTerm> terms);

// "3x² − 7x + 2 = 0" from the texts of a, b and c. Never fails.
[[nodiscard]] std::string QuadraticEquationText(std::string_view a, std::string_view b, std::string_view c);

// "y = 3x² − 7x + 2" from the texts of a, b and c. Never fails.
[[nodiscard]] std::string QuadraticFunctionText(std::string_view a, std::string_view b, std::string_view c);

}  // namespace quadroots::solver
