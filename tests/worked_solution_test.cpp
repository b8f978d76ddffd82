/*
 * Checks the step-by-step written solution of ax² + bx + c = 0 that WorkOutSolution builds from
 * three coefficient texts. A table of cases compares chosen lines word for word and in order, two
 * smaller tests check the kinds of the steps and the decimal separator, and a randomised test runs
 * the same texts through SolveEquation and demands the same failures and the same roots. Each test
 * sets a numeric locale before it calls the solver, because both the reading of the coefficients
 * and the wording of the lines depend on the separator in force. The expected lines are UTF-8 and
 * use the typographic minus "−", not the ASCII hyphen, so a copied line has to keep that
 * character.
 */
#include "solver/worked_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solver/failures.h"
#include "solver/solve_equation.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

// Drops the kind of each step and keeps the texts in their order, so that std::find can search
// them and PrintToString can show a whole solution in a failure message.
std::vector<std::string> Texts(const WorkedSolution& solution)
{
    std::vector<std::string> texts;
    for (const SolutionStep& step : solution.steps) {
        texts.push_back(step.text);
    }
    return texts;
}

// One case of the table. The name becomes part of the test's name, so it must be unique in the
// table and hold only letters, digits and underscores. The coefficients are texts as typed, not
// numbers, since spellings such as " 1e300", "-0" or "1e-400" are themselves under test.
struct SolutionRow {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    // Lines the solution holds, in this order (others may stand between).
    std::vector<std::string> lines;
    // Set only in rows whose working must end in an error. An unreadable text, a coefficient too
    // large for a double and a real root too large for one all count as failures. A coefficient
    // too small for a double does not: it is read as 0 and the working goes on. Nor does a complex
    // part out of range: with a = 5e-324, b = 1e-8, c = 1e308 it would be about 4E315, but the
    // equation has no real roots either way, so the row expects an ordinary answer.
    bool failed = false;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a test.
// It has to stay in the namespace of SolutionRow; without it the parameter would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const SolutionRow& row) { return out << row.name; }

class Solution : public ::testing::TestWithParam<SolutionRow> {
protected:
    // Built anew for each row before the test body runs, so the point is the separator by the time
    // the coefficients are read. The row that gives "-3,4" relies on this: the comma makes that
    // text unreadable here.
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

// Looks for the row's lines as an ordered subsequence of the solution. A row can therefore name
// just the lines it is about, as surd_of_decimals_simplified does when it starts at the line for
// D, and a new step between two listed lines breaks nothing.
TEST_P(Solution, Row)
{
    const SolutionRow& row = GetParam();
    const WorkedSolution solution = WorkOutSolution(row.a, row.b, row.c);
    const std::vector<std::string> texts = Texts(solution);
    // The place where the next search starts. It moves only forward, so a line that stands earlier
    // than the one matched before it counts as missing. A match leaves it on the matched step, not
    // past it.
    auto at = texts.begin();
    for (const std::string& line : row.lines) {
        // The comparison is of whole texts: a listed line has to be the complete step, down to its
        // closing full stop, not a part of it.
        at = std::find(at, texts.end(), line);
        // Stops the row at the first line not found. The cursor is then at the end, so every later
        // line would be reported as missing too and hide the one that matters.
        ASSERT_NE(at, texts.end()) << "missing, or out of order: " << line << "\nin:\n"
                                   << ::testing::PrintToString(texts);
    }
    EXPECT_EQ(solution.failed, row.failed);
}

// Each row isolates one branch or one way of writing a result. In surd_of_decimals_simplified, D =
// 0.09 − 0.04 = 0.05 = 0.01 · 5, so √D = 0.1√5, and multiplying (0.3 ± 0.1√5)/0.2 by 10/10 and
// cancelling gives (3 ± √5)/2. In negative_a_turns_the_signs the denominator is −2, so x₁, taken
// with the plus sign, is the smaller root, while the final answer of such rows still lists the
// roots in ascending order. The lambda at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, Solution,
    ::testing::Values(
        // The whole solution of two rows, line by line.
        SolutionRow{"perfect_square_decimals_double_root",
                    "1",
                    "-3.4",
                    "2.89",
                    {"Уравнение: x² − 3.4x + 2.89 = 0", "a = 1; b = −3.4; c = 2.89",
                     "D = b² − 4ac = (−3.4)² − 4 · 1 · 2.89", "D = 11.56 − 11.56 = 0",
                     "D = 0: уравнение имеет один корень.", "x = −b/(2a) = 3.4/2 = 1.7", "Ответ: 1.7."}},
        SolutionRow{"surd_roots",
                    "1",
                    "-3",
                    "1",
                    {"Уравнение: x² − 3x + 1 = 0", "a = 1; b = −3; c = 1", "D = b² − 4ac = (−3)² − 4 · 1 · 1",
                     "D = 9 − 4 = 5", "D > 0: уравнение имеет два корня.", "√D = √5 ≈ 2.23606797749979",
                     "x₁,₂ = (−b ± √D)/(2a) = (3 ± √5)/2", "x₁ = (3 + √5)/2 ≈ 2.61803398874989",
                     "x₂ = (3 − √5)/2 ≈ 0.381966011250105", "Ответ: (3 − √5)/2; (3 + √5)/2."}},
        SolutionRow{"surd_of_decimals_simplified",
                    "0.1",
                    "-0.3",
                    "0.1",
                    {"D = 0.09 − 0.04 = 0.05", "√D = 0.1√5 ≈ 0.223606797749979",
                     "x₁,₂ = (−b ± √D)/(2a) = (0.3 ± 0.1√5)/0.2 = (3 ± √5)/2",
                     "x₁ = (0.3 + 0.1√5)/0.2 = (3 + √5)/2 ≈ 2.61803398874989"}},
        SolutionRow{"square_factor_taken_out",
                    "1",
                    "2",
                    "-1",
                    {"D = 4 + 4 = 8", "√D = 2√2 ≈ 2.82842712474619", "x₁,₂ = (−b ± √D)/(2a) = (−2 ± 2√2)/2 = −1 ± √2",
                     "x₁ = (−2 + 2√2)/2 = −1 + √2 ≈ 0.414213562373095",
                     // −2.41421356237309504…: 15 digits round up to …7310.
                     "x₂ = (−2 − 2√2)/2 = −1 − √2 ≈ −2.4142135623731", "Ответ: −1 − √2; −1 + √2."}},
        SolutionRow{"negative_a_turns_the_signs",
                    "-1",
                    "3",
                    "1",
                    {"x₁,₂ = (−b ± √D)/(2a) = (−3 ± √13)/(−2) = (3 ± √13)/2",
                     "x₁ = (−3 + √13)/(−2) = (3 − √13)/2 ≈ −0.302775637731995",
                     "x₂ = (−3 − √13)/(−2) = (3 + √13)/2 ≈ 3.30277563773199"}},
        // (1 − √7)/3 = −0.54858377035486353…: the double's 15 digits end in
        // 863, the value's in 864.
        SolutionRow{"rounded_from_the_exact_value_not_the_double",
                    "-9",
                    "6",
                    "6",
                    {"√D = 6√7 ≈ 15.8745078663875", "x₁ = (−6 + 6√7)/(−18) = (1 − √7)/3 ≈ −0.548583770354864"}},
        SolutionRow{"each_root_from_the_formula",
                    "3",
                    "-7",
                    "2",
                    {"D = 49 − 24 = 25", "√D = 5", "x₁,₂ = (−b ± √D)/(2a) = (7 ± 5)/6", "x₁ = (7 + 5)/6 = 2",
                     "x₂ = (7 − 5)/6 = 1/3 ≈ 0.333333333333333", "Проверка: x₁ + x₂ = 7/3 = −b/a; x₁ · x₂ = 2/3 = c/a.",
                     "Ответ: 1/3; 2."}},
        SolutionRow{"fraction_reduced",
                    "6",
                    "7",
                    "-3",
                    {"D = 49 + 72 = 121", "√D = 11", "x₁,₂ = (−b ± √D)/(2a) = (−7 ± 11)/12",
                     "x₁ = (−7 + 11)/12 = 1/3 ≈ 0.333333333333333", "x₂ = (−7 − 11)/12 = −1.5", "Ответ: −1.5; 1/3."}},
        SolutionRow{"even_b_second_way_and_vieta",
                    "1",
                    "-6",
                    "5",
                    {"x₁ = (6 + 4)/2 = 5", "x₂ = (6 − 4)/2 = 1",
                     "Иначе, для чётного b = 2k, k = −3: D₁ = k² − ac = 9 − 5 = 4; x₁,₂ = (−k ± √D₁)/a = 3 ± 2.",
                     "Проверка: x₁ + x₂ = 6 = −b/a; x₁ · x₂ = 5 = c/a.", "Ответ: 1; 5."}},
        SolutionRow{"even_b_second_way_reduced",
                    "-9",
                    "6",
                    "6",
                    {"Иначе, для чётного b = 2k, k = 3: D₁ = k² − ac = 9 + 54 = 63; x₁,₂ = (−k ± √D₁)/a = "
                     "(−3 ± 3√7)/(−9) = (1 ± √7)/3.",
                     "Ответ: (1 − √7)/3; (1 + √7)/3."}},
        SolutionRow{"complex_surd_pair",
                    "1",
                    "1",
                    "1",
                    {"D = 1 − 4 = −3", "D < 0, значит, уравнение не имеет действительных корней.",
                     "Для справки: в комплексных числах x₁,₂ = −b/(2a) ± i·√(−D)/(2|a|) = −0.5 ± i·√3/2.",
                     "x₁,₂ ≈ −0.5 ± 0.866025403784439i", "Ответ: корней нет."}},
        SolutionRow{
            "complex_pair_short_and_exact",
            "1",
            "2",
            "5",
            {"D = 4 − 20 = −16", "Для справки: в комплексных числах x₁,₂ = −b/(2a) ± i·√(−D)/(2|a|) = −1 ± 2i."}},
        SolutionRow{"complex_fraction_pair",
                    "3",
                    "1",
                    "1",
                    {"Для справки: в комплексных числах x₁,₂ = −b/(2a) ± i·√(−D)/(2|a|) = −1/6 ± i·√11/6.",
                     "x₁,₂ ≈ −0.166666666666667 ± 0.552770798392567i"}},
        SolutionRow{"b_zero_surd",
                    "2",
                    "0",
                    "-5",
                    {"b = 0: неполное уравнение ax² + c = 0, x² = −c/a = 5/2 = 2.5.", "x₁,₂ = ±√(−c/a) = ±√10/2",
                     "x₁ = √10/2 ≈ 1.58113883008419", "x₂ = −√10/2 ≈ −1.58113883008419", "Ответ: −√10/2; √10/2."}},
        SolutionRow{"b_zero_quotient_written_once",
                    "3",
                    "0",
                    "-5",
                    {"b = 0: неполное уравнение ax² + c = 0, x² = −c/a = 5/3.", "x₁,₂ = ±√(−c/a) = ±√15/3"}},
        SolutionRow{"b_zero_rational_roots_checked",
                    "1",
                    "0",
                    "-4",
                    {"b = 0: неполное уравнение ax² + c = 0, x² = −c/a = 4.", "x₁,₂ = ±√(−c/a) = ±2", "x₁ = 2",
                     "x₂ = −2", "Проверка: x₁ + x₂ = 0 = −b/a; x₁ · x₂ = −4 = c/a.", "Ответ: −2; 2."}},
        SolutionRow{"b_zero_square_cannot_be_negative",
                    "1",
                    "0",
                    "4",
                    {"b = 0: неполное уравнение ax² + c = 0, x² = −c/a = −4.",
                     "x² = −4 < 0: квадрат числа не может быть отрицательным, действительных корней нет.",
                     "Для справки: в комплексных числах x₁,₂ = ±i·√(c/a) = ±2i.", "Ответ: корней нет."}},
        // b below the double range is read as 0, and stays 0 in the working.
        SolutionRow{"b_read_as_zero_stays_zero",
                    "1",
                    "1e-400",
                    "4",
                    {"a = 1; b = 1E−400 (введено «1e-400»); c = 4",
                     "b = 1E−400 по модулю меньше наименьшего числа double (4.94065645841247E−324) и читается как 0: "
                     "программа решает уравнение с b = 0.",
                     "Для справки: в комплексных числах x₁,₂ = ±i·√(c/a) = ±2i.", "Ответ: корней нет."}},
        SolutionRow{"b_read_as_zero_leaves_no_real_part",
                    "2e-155",
                    "1e-400",
                    "9.99",
                    {"x² = −4.995E155 < 0: квадрат числа не может быть отрицательным, действительных корней нет.",
                     "Для справки: в комплексных числах x₁,₂ = ±i·√(c/a).", "x₁,₂ ≈ ±i·7.06753139363385E77"}},
        SolutionRow{"linear",
                    "0",
                    "2",
                    "-4",
                    {"Уравнение: 2x − 4 = 0", "a = 0: уравнение линейное, bx + c = 0, то есть 2x − 4 = 0.",
                     "x = −c/b = 4/2 = 2", "Ответ: 2."}},
        SolutionRow{"linear_no_division_by_one", "0", "1", "1", {"x = −c/b = −1", "Ответ: −1."}},
        SolutionRow{"double_root_no_division_by_one", "0.5", "-3", "4.5", {"x = −b/(2a) = 3", "Ответ: 3."}},
        SolutionRow{"a_and_c_zero",
                    "0",
                    "5",
                    "0",
                    {"a = 0 и c = 0: уравнение принимает вид bx = 0, то есть 5x = 0.", "x = 0", "Ответ: 0."}},
        SolutionRow{
            "b_and_c_zero",
            "3",
            "0",
            "0",
            {"b = 0 и c = 0: уравнение принимает вид ax² = 0, то есть 3x² = 0, откуда x² = 0.", "x = 0", "Ответ: 0."}},
        SolutionRow{"b_and_c_zero_a_one",
                    "1",
                    "0",
                    "0",
                    {"b = 0 и c = 0: уравнение принимает вид ax² = 0, то есть x² = 0.", "x = 0", "Ответ: 0."}},
        SolutionRow{"a_and_b_zero",
                    "0",
                    "0",
                    "3",
                    {"a = 0 и b = 0: уравнение принимает вид c = 0, то есть 3 = 0, а это неверно ни при каком x.",
                     "Ответ: корней нет."}},
        SolutionRow{"all_zero_every_x",
                    "0",
                    "-0",
                    "0",
                    {"a = 0; b = 0 (введено «-0»); c = 0", "a = 0, b = 0 и c = 0: уравнение принимает вид 0 = 0.",
                     "0 = 0 верно при любом x.", "Ответ: x — любое число."}},
        SolutionRow{
            "c_zero",
            "2",
            "-4",
            "0",
            {"c = 0: неполное уравнение ax² + bx = 0, x(ax + b) = 0, то есть x(2x − 4) = 0, откуда x = 0 или "
             "ax + b = 0.",
             "x₁ = 0", "x₂ = −b/a = 4/2 = 2", "Проверка: x₁ + x₂ = 2 = −b/a; x₁ · x₂ = 0 = c/a.", "Ответ: 0; 2."}},
        // Only decimals are short: D has 301 digits, the roots no short form.
        SolutionRow{
            "huge_a_only_decimals",
            " 1e300",
            "1",
            "1",
            {"Уравнение: 1E300·x² + x + 1 = 0", "a = 1E300 (введено «1e300»); b = 1; c = 1", "D = 1 − 4E300 ≈ −4E300",
             "Для справки: в комплексных числах x₁,₂ = −b/(2a) ± i·√(−D)/(2|a|).", "x₁,₂ ≈ −5E−301 ± i·1E−150"}},
        SolutionRow{"tiny_a_only_decimals",
                    "1e-20",
                    "1",
                    "1",
                    {"D = 1 − 4E−20 = 0.99999999999999999996", "√D ≈ 1", "x₁,₂ = (−b ± √D)/(2a)", "x₁ ≈ −1",
                     "x₂ ≈ −1E20", "Ответ: ≈ −1E20; ≈ −1."}},
        SolutionRow{"complex_part_beyond_double",
                    "5e-324",
                    "1e-8",
                    "1e308",
                    {"D = 1E−16 − 2E−15 = −1.9E−15", "D < 0, значит, уравнение не имеет действительных корней.",
                     "Часть комплексного корня по модулю больше наибольшего числа double (1.79769313486232E308).",
                     "Ответ: корней нет."}},
        SolutionRow{"coefficient_read_as_zero",
                    "1e-400",
                    "2",
                    "-4",
                    {"a = 1E−400 по модулю меньше наименьшего числа double (4.94065645841247E−324) и читается как 0: "
                     "программа решает уравнение с a = 0.",
                     "a = 0: уравнение линейное, bx + c = 0, то есть 2x − 4 = 0.", "x = −c/b = 4/2 = 2"}},
        SolutionRow{"decimal_comma_free_list", "0.5", "-3", "4.5", {"a = 0.5; b = −3; c = 4.5"}},
        SolutionRow{
            "missing_coefficient", "1", "", "", {"Коэффициент b не введён: программа просит «введите значение b»."}},
        SolutionRow{"not_a_number_with_the_other_separator",
                    "1",
                    "-3,4",
                    "x",
                    {"Коэффициент b: текст «-3,4» не читается как число; программа сообщает «'-3,4' is not a valid "
                     "floating point value.» Дробную часть отделяйте знаком «.»."},
                    true},
        SolutionRow{"long_text_quoted_in_part",
                    "1",
                    "1234567890123456789012345678901234567890x",
                    "1",
                    {"Коэффициент b: текст «1234567890123456789012345678901234567890…» не читается как число; "
                     "программа сообщает «'…' is not a valid floating point value.»"},
                    true},
        SolutionRow{"coefficient_beyond_double",
                    "1e500",
                    "1",
                    "1",
                    {"Коэффициент a = «1e500» по модулю больше наибольшего числа double (1.79769313486232E308): "
                     "программа сообщает «Floating point overflow.»"},
                    true},
        SolutionRow{"linear_root_beyond_double",
                    "0",
                    "1e-300",
                    "1e300",
                    {"x = −c/b = −1E300/(1E−300)",
                     "x = −1E600 по модулю больше наибольшего числа double "
                     "(1.79769313486232E308): программа сообщает «Floating point "
                     "overflow.»"},
                    true},
        SolutionRow{"larger_root_beyond_double",
                    "1e-300",
                    "1e300",
                    "1",
                    {"D = 1E600 − 4E−300 ≈ 1E600",
                     "x₂ по модулю больше наибольшего числа double "
                     "(1.79769313486232E308): программа сообщает «Floating point "
                     "overflow.»"},
                    true}),
    [](const ::testing::TestParamInfo<SolutionRow>& row) { return std::string(row.param.name); });

// The kinds let a caller pick out steps without parsing their text, so this test pins both which
// steps carry a kind and where those steps stand.
TEST(SolutionSteps, KindsSetTheAnswerApart)
{
    const testing::ScopedNumericLocale locale(testing::kPointLocale);
    // D = 9 − 8 = 1 gives the whole roots 2 and 1, so each root line is short and ends without an
    // approximation.
    const WorkedSolution solution = WorkOutSolution("1", "-3", "2");
    std::vector<std::string> answers;
    for (const SolutionStep& step : solution.steps) {
        if (step.kind == StepKind::kAnswer) {
            answers.push_back(step.text);
        }
    }
    // The whole list is compared, so a step wrongly marked kAnswer fails the test as surely as a
    // missing one. The general line for x₁,₂ must have another kind, and x₁ with the plus sign
    // comes first.
    EXPECT_EQ(answers, (std::vector<std::string>{"x₁ = (3 + 1)/2 = 2", "x₂ = (3 − 1)/2 = 1"}));
    EXPECT_EQ(solution.steps.front().kind, StepKind::kEquation);
    EXPECT_EQ(solution.steps.back().kind, StepKind::kFinalAnswer);
    // An unreadable coefficient closes the solution with the failure itself; no final answer
    // follows it.
    EXPECT_EQ(WorkOutSolution("1", "x", "1").steps.back().kind, StepKind::kFailure);
    const WorkedSolution complex = WorkOutSolution("1", "1", "1");
    EXPECT_EQ(complex.steps.back().kind, StepKind::kFinalAnswer);
    // With D = 1 − 4 = −3 the complex pair is given for reference only, so it comes just before
    // the final answer and does not replace it.
    EXPECT_EQ(complex.steps[complex.steps.size() - 2].kind, StepKind::kComplex);
}

// The same working under a decimal comma: the separator must change in what is read and in what is
// written alike.
TEST(SolutionSteps, NumbersUseTheSeparator)
{
    const testing::ScopedNumericLocale locale(testing::kCommaLocale);
    const std::vector<std::string> texts = Texts(WorkOutSolution("1", "-3,4", "2,89"));
    // Both terms are computed, not typed: 3,4² = 11,56 and 4 · 1 · 2,89 = 11,56. The comma thus
    // has to reach worked-out numbers as well as the coefficients that are repeated.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "D = 11,56 − 11,56 = 0"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "x = −b/(2a) = 3,4/2 = 1,7"), texts.end());
    // A list of numbers is separated by "; ", never by the decimal comma.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "a = 1; b = −3,4; c = 2,89"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ответ: 1,7."), texts.end());
    // D = 49 + 72 = 121, so the roots are (−7 − 11)/12 = −1,5 and (−7 + 11)/12 = 1/3. One answer
    // line then holds a decimal with a comma beside a fraction that needs no separator.
    const std::vector<std::string> two = Texts(WorkOutSolution("6", "7", "-3"));
    EXPECT_EQ(two.back(), "Ответ: −1,5; 1/3.");
    // The mirror of the table's "-3,4" row: the point is now the wrong separator, the working ends
    // at b, and the advice must name the comma.
    const std::vector<std::string> point = Texts(WorkOutSolution("1", "-3.4", "2.89"));
    EXPECT_EQ(point.back(),
              "Коэффициент b: текст «-3.4» не читается как число; программа сообщает «'-3.4' is not a valid floating "
              "point value.» Дробную часть отделяйте знаком «,».");
}

// The solution takes the window's road: it fails exactly when SolveEquation
// does, and its answers end in the numbers the result label shows.
class ResultTexts final : public TResultView {
public:
    // Copies the text, since a string_view need not outlive the call, and the test reads the
    // result after SolveEquation has returned. A later call replaces an earlier one.
    void SetResult(std::string_view text) override { result = text; }
    // The remark takes no part in the comparison of roots.
    void SetRemark(std::string_view /*text*/) override {}
    std::string result;
};

// Draws triples of coefficient texts, gives each to SolveEquation and to WorkOutSolution, and
// compares the outcomes. The roots are matched by position and as numbers, because the two sides
// write the minus sign differently and may differ in the last digit.
TEST(SolutionSteps, AnswersShowTheWindowsRoots)
{
    const testing::ScopedNumericLocale locale(testing::kPointLocale);
    // The fixed seed gives the same triples on every run. The remainder is used to pick a piece
    // because the standard fixes the generator's output but not that of its distributions, so the
    // triples also agree between standard libraries.
    std::mt19937_64 random(20261224);
    // Ordinary numbers stand beside ones that are read as 0, cannot be read, overflow on reading,
    // or overflow and underflow only once multiplied or divided, as 1e200 and 3e-200 do. The 17
    // pieces make 4913 possible triples, of which 3000 draws reach a good part.
    const std::vector<std::string> pieces = {"0",     "1",      "-1", "2",     "-3.4",  "2.89",
                                             "0.1",   "1e-400", "7",  "-12.5", "1e200", "3e-200",
                                             "1e300", "x",      "",   "1e500", "0.25"};
    int failures = 0;
    // Ends after five disagreements, because each one prints a whole solution and a general fault
    // would otherwise fill the log.
    for (int i = 0; i < 3000 && failures < 5; ++i) {
        // Separate statements fix the order of the draws. Inside one call's argument list the
        // order would be up to the compiler, and the same seed could give other triples.
        const std::string a = pieces[random() % pieces.size()];
        const std::string b = pieces[random() % pieces.size()];
        const std::string c = pieces[random() % pieces.size()];
        // A fresh view for each triple, so a result left by the previous one cannot be taken for
        // this one's.
        ResultTexts view;
        bool raised = false;
        try {
            SolveEquation(a, b, c, view);
        } catch (const Exception&) {
            // Only the fact of the failure is kept; the wording of the messages is the table's
            // concern.
            raised = true;
        }
        const WorkedSolution solution = WorkOutSolution(a, b, c);
        // The lines that work out a root ("x₁ = (3 + 1)/2 = 2"), not those
        // that say why there is none.
        std::vector<std::string> answers;
        for (const SolutionStep& step : solution.steps) {
            // The test for '<' is needed because "x² = −4 < 0: …" also begins with x but gives no
            // root.
            if (step.kind == StepKind::kAnswer && step.text.starts_with("x") &&
                step.text.find('<') == std::string::npos) {
                answers.push_back(step.text);
            }
        }
        // "X1= r1   X2= r2" (or seven blanks), "X= r", "X1=0": the last word of each answer.
        std::vector<std::string> shown;
        std::string result = view.result;
        // Splitting at blanks turns "X1= 2   X2= 1" into "X1=", "2", "X2=", "1", and dropping the
        // words that begin with X leaves the roots in order. "X1=0" has no blank and would be
        // dropped whole, hence its own branch. Any other result leaves the list empty, and the
        // solution must then have no root lines either.
        if (result.starts_with("X1= ") || result.starts_with("X= ")) {
            std::istringstream words(result);
            for (std::string word; words >> word;) {
                if (!word.starts_with("X")) {
                    shown.push_back(word);
                }
            }
        } else if (result == "X1=0") {
            shown.push_back("0");
        }
        // Each ends in the root rounded to 15 digits from its exact value,
        // the window's from its double: the same but for the last place.
        bool rootsAgree = answers.size() == shown.size();
        // Unequal counts clear rootsAgree beforehand, so the loop is skipped and shown[k] stays in
        // range. The first root that differs ends it.
        for (std::size_t k = 0; rootsAgree && k < answers.size(); ++k) {
            // The decimal value comes last on a root line: "x₂ = (7 − 5)/6 = 1/3 ≈
            // 0.333333333333333" yields "0.333333333333333".
            std::string last = answers[k].substr(answers[k].rfind(' ') + 1);
            if (last.starts_with("−")) {
                // The typographic minus takes three bytes in UTF-8, and "E−" below takes four.
                // Both must become ASCII for strtold: "−5E−301" turns into "-5E-301", whereas
                // unchanged it would be read as 0, and "5E−301" as 5.
                last.replace(0, 3, "-");
            }
            if (const std::size_t e = last.find("E−"); e != std::string::npos) {
                last.replace(e, 4, "E-");
            }
            // Two ways to agree follow. Narrowed to double, a worked 3E−500 becomes 0 and equals
            // the window's 0. Otherwise the gap may be up to 1e-14 of the window's value: for
            // 0.333333333333333 that is about 3e-15, or three units of the fifteenth digit.
            const long double worked = std::strtold(last.c_str(), nullptr);
            const long double window = std::strtold(shown[k].c_str(), nullptr);
            // A root below the double range is 0 in the window.
            rootsAgree = static_cast<double>(worked) == static_cast<double>(window) ||
                         std::fabs(worked - window) <= 1e-14L * std::fabs(window);
        }
        // Roots count only when neither side failed. After a failure, the solution can hold lines
        // such as "x₂ по модулю больше…" that begin with x but carry no number to compare.
        if (raised != solution.failed || (!raised && !rootsAgree)) {
            ++failures;
            // Does not end the test, so several disagreements can be seen in one run. The inputs
            // are quoted so that the triple can be copied into a row of the table.
            ADD_FAILURE() << "a=\"" << a << "\" b=\"" << b << "\" c=\"" << c << "\": window \"" << view.result
                          << "\" raised " << raised << "; solution\n"
                          << ::testing::PrintToString(Texts(solution));
        }
    }
}

}  // namespace
}  // namespace quadroots::solver
