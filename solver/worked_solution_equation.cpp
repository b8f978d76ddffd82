/*
 * Turns the three coefficient texts into integers that share one power of ten, so that the case
 * writers can compute exactly, and writes the opening lines of the page. Reading comes first: it
 * parses each text, scales the values together and shows the equation. MakeLeadingPositive relies
 * on the integers and the scale set there, so it may only follow a successful read. Texts that
 * cannot be read become failure steps on the page.
 */
#include "solver/worked_solution_equation.h"

#include <algorithm>
#include <array>
#include <limits>

#include "solver/failures.h"
#include "solver/final_period.h"
#include "solver/format_number.h"
#include "solver/integer_coefficients.h"
#include "solver/number_settings.h"
#include "solver/parse_number.h"
#include "solver/polynomial_text.h"

namespace quadroots::solver::worked_solution {

Equation::Equation(std::string_view aText, std::string_view bText, std::string_view cText)
{
    a.name = "a";
    a.text = aText;
    b.name = "b";
    b.text = bText;
    c.name = "c";
    c.text = cText;
}

bool Equation::Read(Page& page)
{
    // All three are checked for being empty before any is parsed, so a missing c is reported even
    // when a is unreadable.
    for (const Coefficient* coefficient : {&a, &b, &c}) {
        if (coefficient->text.empty()) {
            page.Add(StepKind::kFailure, "Коэффициент " + std::string(coefficient->name) +
                                             " не введён: программа просит «введите значение " +
                                             std::string(coefficient->name) + "».");
            return false;
        }
    }
    for (Coefficient* coefficient : {&a, &b, &c}) {
        if (!Read(*coefficient, page)) {
            return false;
        }
    }
    // Scale must precede WriteEquation, which prints the `typed` forms it fills.
    Scale();
    WriteEquation(page);
    return true;
}

void Equation::MakeLeadingPositive(Page& page)
{
    if (a.integer >= 0) {
        return;
    }
    // Decided once, before the signs change, so that the lines before and after the multiplication
    // appear together or not at all.
    const bool written = AllWrittenExactly();
    if (written) {
        page.Add(StepKind::kWorking, QuadraticEquationText(a.written.text, b.written.text, c.written.text) + " | · (" +
                                         std::string(kMinus) + "1)");
    }
    negated = true;
    for (Coefficient* coefficient : {&a, &b, &c}) {
        // The scale stays as it is, since only signs change; `written` is rebuilt from the
        // integer, while `typed` keeps the value as entered.
        coefficient->integer = -coefficient->integer;
        coefficient->written = Scaled(coefficient->integer);
    }
    if (written) {
        page.Add(StepKind::kWorking, QuadraticEquationText(a.written.text, b.written.text, c.written.text) + "; a = " +
                                         Math(a.written) + "; b = " + Math(b.written) + "; c = " + Math(c.written));
    } else {
        page.Add(StepKind::kWorking, "a < 0: обе части уравнения умножаются на −1.");
    }
}

// The value is integer · 10^(factor · scale), where `factor` is how many coefficients were
// multiplied together. For a = 0.5 and c = 1.5 with scale −1 the integers are 5 and 15; their
// product 75 needs factor 2 to give 0.75.
NumberText Equation::Scaled(const mpz_class& integer, long factor) const
{
    return DecimalText(integer, factor * static_cast<long>(scale));
}

// Both numbers must be of the first degree in the coefficients, such as −b and 2a. An empty result
// means that one of them has no exact text, and the caller then leaves this link out of its chain.
std::string Equation::PutIn(const mpz_class& numerator, const mpz_class& denominator) const
{
    const NumberText top = Scaled(numerator);
    const NumberText bottom = Scaled(denominator);
    return top.exact && bottom.exact ? Fraction(Math(top), Math(bottom)) : "";
}

bool Equation::Read(Coefficient& coefficient, Page& page)
{
    const ShownText shown = Shown(coefficient.text);
    const std::string quoted = Quoted(coefficient.text);
    const std::string name(coefficient.name);
    try {
        coefficient.value = ParseNumber(coefficient.text, coefficient.exact);
        return true;
    } catch (const EConvertError&) {
        std::string step = "Коэффициент " + name + ": текст " + quoted +
                           " не читается как число; программа сообщает «" +
                           WithFinalPeriod(ConvertErrorMessage(shown.cut ? "…" : shown.text)) + "»";
        // The usual slip: the separator of another locale.
        const std::string_view separator = DecimalSeparator();
        // The separator in use is skipped, so the hint appears only for the other one: with a
        // comma in use, "1.5" gets it.
        for (const std::string_view other : {".", ","}) {
            if (other != separator && coefficient.text.find(other) != std::string_view::npos) {
                step += " Дробную часть отделяйте знаком «" + std::string(separator) + "».";
                break;
            }
        }
        page.Add(StepKind::kFailure, std::move(step));
    } catch (const EOverflow&) {
        page.Add(StepKind::kFailure, OverflowStep("Коэффициент " + name + " = " + quoted));
    }
    return false;
}

void Equation::Scale()
{
    // Taken from each value as parsed, before tiny ones are replaced by zero below, so that the
    // note can still show them.
    for (Coefficient* coefficient : {&a, &b, &c}) {
        coefficient->typed = TypedValueText(coefficient->exact);
    }
    const DecimalValue zero;
    // A coefficient read as zero must not affect the common scale: an exact 1e-400 would force it
    // down to −400 and make the other integers hundreds of digits long.
    const auto read = [&](const Coefficient& coefficient) {
        return coefficient.ReadAsZero() ? &zero : &coefficient.exact;
    };
    const std::array<const DecimalValue*, 3> values{read(a), read(b), read(c)};
    std::array<mpz_class, 3> integers;
    ScaleToIntegers(values, integers);
    scale = LeastScale(values);
    // Left as it is, this marker would be used as an exponent, and Scaled with factor 2 would
    // overflow.
    if (scale == std::numeric_limits<std::int64_t>::max()) {
        scale = 0;  // all three zero
    }
    const std::array<Coefficient*, 3> coefficients{&a, &b, &c};
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        coefficients[i]->integer = integers[i];
        coefficients[i]->written = Scaled(integers[i]);
    }
}

void Equation::WriteEquation(Page& page) const
{
    if (a.typed.exact && b.typed.exact && c.typed.exact) {
        page.Add(StepKind::kEquation, "Уравнение: " + QuadraticEquationText(a.typed.text, b.typed.text, c.typed.text));
    } else {
        page.Add(StepKind::kEquation, "Уравнение: ax² + bx + c = 0");
    }
    std::string list;
    for (const Coefficient* coefficient : {&a, &b, &c}) {
        list += list.empty() ? "" : "; ";
        list += std::string(coefficient->name) + (coefficient->typed.exact ? " = " : " ≈ ") + Math(coefficient->typed);
        // How a text was read, when it was typed otherwise ("+3", "1e3").
        std::string_view typed = coefficient->text;
        // Trims spaces only: " +3 " loses one character at the front, then 3 − (1 + 1) = 1 at the
        // end. For a text of spaces alone the first search finds nothing and min() limits the cut
        // to the whole text; the second then gives npos + 1 = 0, so nothing more is removed.
        typed.remove_prefix(std::min(typed.find_first_not_of(' '), typed.size()));
        typed.remove_suffix(typed.size() - (typed.find_last_not_of(' ') + 1));
        if (typed != coefficient->typed.text && typed.size() <= kQuotedBytes) {
            list += " (введено " + Quoted(typed) + ")";
        }
    }
    page.Add(StepKind::kEquation, std::move(list));
    for (const Coefficient* coefficient : {&a, &b, &c}) {
        // A plain 0 needs no remark; the note is for a nonzero value that became zero, such as
        // 1e-400.
        if (coefficient->ReadAsZero() && coefficient->typed.text != "0") {
            page.Add(StepKind::kNote, std::string(coefficient->name) + " = " + Math(coefficient->typed) +
                                          " по модулю меньше наименьшего числа double (" +
                                          Math(FormatNumber(std::numeric_limits<double>::denorm_min())) +
                                          ") и читается как 0: программа решает уравнение с " +
                                          std::string(coefficient->name) + " = 0.");
        }
    }
}

}  // namespace quadroots::solver::worked_solution
