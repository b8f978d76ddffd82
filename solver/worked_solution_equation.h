#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "solver/decimal_value.h"
#include "solver/exact_number_text.h"
#include "solver/solution.h"
#include "solver/worked_solution_page.h"

namespace quadroots::solver::worked_solution {

// One coefficient: its text, its exact value as typed and as the working
// has it.
struct Coefficient {
    std::string_view name;
    std::string_view text;
    DecimalValue exact;
    double value = 0;
    NumberText typed;    // the exact value typed, "-" for a minus
    mpz_class integer;   // as worked with: integer x 10^scale, scale common to the three; 0 when read as 0
    NumberText written;  // integer x 10^scale

    [[nodiscard]] bool ReadAsZero() const { return value == 0; }
};

// The coefficients' part of the page: the texts read as SolveEquation reads
// them, the equation and its coefficients written, and the integers over
// one power of ten that the working uses, with a > 0 where the working
// divides by a.
class Equation {
public:
    Equation(std::string_view aText, std::string_view bText, std::string_view cText);

    // Reads the three texts and writes the equation; false, with the step
    // that says why, when the working cannot begin.
    bool Read(Page& page);

    [[nodiscard]] EquationCase Case() const { return DecideCase(a.ReadAsZero(), b.ReadAsZero(), c.ReadAsZero()); }

    // a < 0: both sides multiplied by −1, as school does before dividing
    // by a, "−x² + 2x + 8 = 0 | · (−1)".
    void MakeLeadingPositive(Page& page);

    [[nodiscard]] bool AllWrittenExactly() const { return a.written.exact && b.written.exact && c.written.exact; }

    // The number integer x 10^(factor x scale), written.
    [[nodiscard]] NumberText Scaled(const mpz_class& integer, long factor = 1) const;

    // An exact quotient as it is put in, "−c/b = 4/(−2)", or nothing.
    [[nodiscard]] std::string PutIn(const mpz_class& numerator, const mpz_class& denominator) const;

    Coefficient a;
    Coefficient b;
    Coefficient c;
    std::int64_t scale = 0;
    bool negated = false;  // multiplied by −1 (MakeLeadingPositive)

private:
    // ParseNumber as SolveEquation calls it; a failure becomes the step
    // that ends the solution.
    static bool Read(Coefficient& coefficient, Page& page);

    // The three as integers over one power of ten: as typed for the
    // equation's lines, as read (a tiny one as 0) for the working, so that
    // the working solves the equation SolveEquation solves.
    void Scale();

    void WriteEquation(Page& page) const;
};

}  // namespace quadroots::solver::worked_solution
