#pragma once

#include <string>
#include <string_view>

#include "solver/exact_number_text.h"
#include "solver/worked_solution_equation.h"
#include "solver/worked_solution_page.h"

// Each case's working, from the equation's coefficients to the answer, one
// function a case. Those that divide by a expect a > 0
// (Equation::MakeLeadingPositive).
namespace quadroots::solver::worked_solution {

// a = c = 0 or b = c = 0: b x = 0 or a x² = 0 (`unknown` "x" or "x²"),
// the root 0.
void WriteZeroRoot(Page& page, std::string working, const NumberText& coefficient, std::string_view unknown);

// b x + c = 0.
void WriteLinear(const Equation& equation, Page& page);

// a x² + c = 0: x² = −c/a, x = ±√(−c/a).
void WriteWithoutB(const Equation& equation, Page& page);

// a x² + b x = 0: the common factor taken out, the roots 0 and −b/a.
void WriteWithoutC(const Equation& equation, Page& page);

// a x² + b x + c = 0: by D₁ = k² − ac for a short integer equation with an
// even b = 2k, else by D = b² − 4ac.
void WriteFull(const Equation& equation, Page& page);

}  // namespace quadroots::solver::worked_solution
