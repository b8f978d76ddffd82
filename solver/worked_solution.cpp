/*
 * Picks the working that fits the equation's case and returns the steps gathered on one page. The
 * texts are read first, which fills the equation's integers; when one cannot be read, its failure
 * step is already on the page and the call ends there. Otherwise the case decides which writer
 * adds its lines. Cases that divide by a pass through MakeLeadingPositive before their writer,
 * because it changes the coefficients the writer works with.
 */
#include "solver/worked_solution.h"

#include "solver/solve_equation.h"
#include "solver/worked_solution_cases.h"
#include "solver/worked_solution_equation.h"
#include "solver/worked_solution_page.h"
#include "solver/worked_solution_texts.h"

// The page is written in parts, as it reads: the coefficients
// (worked_solution_equation), each case's working (worked_solution_cases),
// the answer (worked_solution_page), from the texts of
// worked_solution_texts.
namespace quadroots::solver {

WorkedSolution WorkOutSolution(std::string_view aText, std::string_view bText, std::string_view cText,
                               const std::optional<Solution>& solution, bool failed)
{
    worked_solution::Page page(solution, failed);
    worked_solution::Equation equation(aText, bText, cText);
    if (!equation.Read(page)) {
        return page.Take();
    }
    // The solution's own case takes precedence; Case() is asked only when there is no solution, as
    // when the texts read well but the solver failed.
    switch (solution ? solution->equationCase : equation.Case()) {
    case EquationCase::kAllZero:
        page.Add(StepKind::kWorking, "a = 0, b = 0 и c = 0: уравнение принимает вид 0 = 0.");
        page.Add(StepKind::kAnswer, "0 = 0 верно при любом x.");
        page.Add(StepKind::kFinalAnswer, "Ответ: x — любое число.");
        break;
    case EquationCase::kAandCZero:
        worked_solution::WriteZeroRoot(page, "a = 0 и c = 0: уравнение принимает вид bx = 0", equation.b.written, "x");
        break;
    // With a = 2 the writer shows both 2x² = 0 and x² = 0; with a = 1 the term already is x², so
    // the second is left out.
    case EquationCase::kBandCZero:
        worked_solution::WriteZeroRoot(page, "b = 0 и c = 0: уравнение принимает вид ax² = 0", equation.a.written,
                                       "x²");
        break;
    case EquationCase::kAandBZero:
        page.Add(StepKind::kWorking,
                 "a = 0 и b = 0: уравнение принимает вид c = 0" +
                     (equation.c.written.exact ? ", то есть " + worked_solution::Math(equation.c.written) + " = 0"
                                               : std::string()) +
                     ", а это неверно ни при каком x.");
        page.Add(StepKind::kFinalAnswer, "Ответ: корней нет.");
        break;
    case EquationCase::kLinear:
        worked_solution::WriteLinear(equation, page);
        break;
    case EquationCase::kWithoutB:
        equation.MakeLeadingPositive(page);
        worked_solution::WriteWithoutB(equation, page);
        break;
    case EquationCase::kFull:
        // −x² + 3x − 2 = 0 becomes x² − 3x + 2 = 0; the writer then consults `negated` so that x₁
        // stays (−3 + 1)/(−2) = 1, now written (3 − 1)/2.
        equation.MakeLeadingPositive(page);
        worked_solution::WriteFull(equation, page);
        break;
    case EquationCase::kWithoutC:
        equation.MakeLeadingPositive(page);
        worked_solution::WriteWithoutC(equation, page);
        break;
    }
    return page.Take();
}

WorkedSolution WorkOutSolution(std::string_view aText, std::string_view bText, std::string_view cText)
{
    const SolveOutcome outcome = SolveQuietly(aText, bText, cText);
    return WorkOutSolution(aText, bText, cText, outcome.solution, outcome.failed);
}

std::string_view StepKindName(StepKind kind) noexcept
{
    switch (kind) {
    case StepKind::kEquation:
        return "equation";
    case StepKind::kWorking:
        return "working";
    case StepKind::kAnswer:
        return "answer";
    case StepKind::kComplex:
        return "complex";
    case StepKind::kNote:
        return "note";
    case StepKind::kFailure:
        return "failure";
    case StepKind::kFinalAnswer:
        return "final_answer";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

}  // namespace quadroots::solver
