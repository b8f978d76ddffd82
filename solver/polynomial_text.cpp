/*
 * Lays out polynomials for display: the two quadratic wrappers pair coefficients with powers for
 * PolynomialText, which splits off each sign, skips zeros and has TermText join magnitude and
 * power.
 */
#include "solver/polynomial_text.h"

#include "solver/exact_number_text.h"

namespace quadroots::solver {
namespace {

constexpr std::string_view kMinus = "\u2212";

}  // namespace

std::string TermText(std::string_view magnitude, std::string_view power)
{
    // Tested before the "1" case, so a constant term 1 stays "1" instead of vanishing.
    if (power.empty()) {
        return std::string(magnitude);
    }
    if (magnitude == "1") {
        return std::string(power);
    }
    const bool scientific = magnitude.find('E') != std::string_view::npos;
    return std::string(magnitude) + (scientific ? "·" : "") + std::string(power);
}

std::string PolynomialText(std::initializer_list<PolynomialTerm> terms)
{
    std::string text;
    for (const auto& [coefficient, power] : terms) {
        std::string_view magnitude = coefficient;
        bool negative = false;
        if (magnitude.starts_with('-')) {
            magnitude.remove_prefix(1);
            negative = true;
        } else if (magnitude.starts_with(kMinus)) {
            magnitude.remove_prefix(kMinus.size());
            negative = true;
        }
        // The sign is already off, so "-0" is skipped too.
        if (magnitude == "0") {
            continue;
        }
        // Tests the text, not the position, since leading terms may be skipped: 0, -7, 2 gives
        // "−7x + 2".
        if (text.empty()) {
            text += negative ? kMinus : "";
        } else {
            text += negative ? " " + std::string(kMinus) + " " : " + ";
        }
        // Only an exponent's minus can remain here: "1E-5" becomes "1E−5".
        text += TermText(WithTrueMinus(magnitude), power);
    }
    return text.empty() ? "0" : text;
}

std::string QuadraticEquationText(std::string_view a, std::string_view b, std::string_view c)
{
    return PolynomialText({{a, "x²"}, {b, "x"}, {c, ""}}) + " = 0";
}

std::string QuadraticFunctionText(std::string_view a, std::string_view b, std::string_view c)
{
    return "y = " + PolynomialText({{a, "x²"}, {b, "x"}, {c, ""}});
}

}  // namespace quadroots::solver
