/*
 * Checks the written-out solution of ax² + bx + c = 0 that WorkOutSolution builds from three
 * coefficient texts, as a list of steps with a text and a kind. A table of rows feeds the
 * coefficients through the parameterised test, which looks for the expected lines in order and,
 * for some rows, demands the whole page. Separate tests look at the kinds of the steps and at the
 * comma as decimal sign. The last test runs random coefficients through both SolveEquation and
 * WorkOutSolution and demands that they fail together and end in the same roots. The separator is
 * chosen by a locale object that must exist before a solution is worked out.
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

// Flattens a solution to its lines in step order and drops the kinds, so that the tests can search
// and compare plain strings. The strings are copied into the result, which is why callers may pass
// the temporary returned by WorkOutSolution and keep the list after the solution is gone.
std::vector<std::string> Texts(const WorkedSolution& solution)
{
    std::vector<std::string> texts;
    for (const SolutionStep& step : solution.steps) {
        texts.push_back(step.text);
    }
    return texts;
}

// One case of the table. The rows are filled by position, so the order of the fields is part of
// the contract: a new field belongs at the end with a default, or the rows already written would
// put their values in the wrong places. A row that sets the last flag must also spell out the one
// before it.
struct SolutionRow {
    // Becomes the last part of the test's name through the lambda that closes the table, so it has
    // to be unique in the table and made of letters, digits and underscores only.
    const char* name;
    // The coefficients are kept as text, exactly as typed, because the typing itself is under
    // test: a leading blank in " 1e300", the sign of "-0", an empty field, or a comma where a
    // point is expected would all be lost if these were numbers.
    const char* a;
    const char* b;
    const char* c;
    // Lines the solution holds, in this order (others may stand between).
    std::vector<std::string> lines;
    // Compared for every row, so leaving it out still claims that the solution does not fail. A
    // coefficient not entered counts as no failure: the row with an empty b expects the line that
    // asks for the value and leaves this flag false.
    bool failed = false;
    bool whole = false;  // the lines are the whole solution
};

// GoogleTest prints a parameter with this operator when it finds one, so a failing case is
// reported by its name and not as a dump of the row's bytes.
std::ostream& operator<<(std::ostream& out, const SolutionRow& row) { return out << row.name; }

class Solution : public ::testing::TestWithParam<SolutionRow> {
protected:
    // A member and not a local, so that it is constructed before the test body runs and lives
    // until the body has ended. GoogleTest makes a new fixture object for each row, and the
    // numbers in the table are all written for the decimal point.
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

// Checks a row in three stages: the listed lines occur in the listed order, the failure flag
// agrees, and, where the row asks for it, nothing else stands on the page. The first stage lets a
// row name just the lines it is about, so a change elsewhere on the page does not break it.
TEST_P(Solution, Row)
{
    const SolutionRow& row = GetParam();
    const WorkedSolution solution = WorkOutSolution(row.a, row.b, row.c);
    const std::vector<std::string> texts = Texts(solution);
    // The position reached so far in the page. It moves forward only, which is what turns a set of
    // separate searches into a check of the order.
    auto at = texts.begin();
    for (const std::string& line : row.lines) {
        // Searches from the last match and not from the beginning, so a line that stands too early
        // is not found. With "√D = √5" listed after "D = 1 + 4 = 5", a page that gave the root
        // before the discriminant would fail here.
        at = std::find(at, texts.end(), line);
        // Has to stop the test at once: after a miss the position is the end of the list, and each
        // later line would be reported as missing too. The message therefore names the first line
        // that went wrong, and prints the whole page to show whether it is absent, misplaced or
        // worded differently.
        ASSERT_NE(at, texts.end()) << "missing, or out of order: " << line << "\nin:\n"
                                   << ::testing::PrintToString(texts);
    }
    EXPECT_EQ(solution.failed, row.failed);
    // The ordered search accepts extra lines, so only full equality can prove that a line is
    // absent. The page for 2x² + 4x = 0 needs this: a check of the roots added after "x₂ = −2"
    // would pass the search and fail here.
    if (row.whole) {
        EXPECT_EQ(texts, row.lines);
    }
}

// Expected lines use the typographic minus "−", while quoted input keeps the hyphen that was
// typed; the two are different characters and do not compare equal. The order of x₁ and x₂ follows
// the coefficients as typed. For −x² + 2x + 8 = 0, D = 4 + 32 = 36 and (−2 + 6)/(−2) = −2, so
// after multiplying by −1 the root x₁ is 1 − 3 and not 1 + 3. The final answer is sorted by value
// instead, whichever root is x₁.
INSTANTIATE_TEST_SUITE_P(
    Cases, Solution,
    ::testing::Values(
        // Whole pages of school exercises, line by line.
        SolutionRow{"page_discriminant_odd_b",
                    "1",
                    "-5",
                    "6",
                    {"Уравнение: x² − 5x + 6 = 0", "a = 1; b = −5; c = 6", "D = b² − 4ac = (−5)² − 4 · 1 · 6",
                     "D = 25 − 24 = 1", "D > 0, значит, уравнение имеет два корня.", "√D = 1",
                     "x₁,₂ = (−b ± √D)/(2a) = (5 ± 1)/2", "x₁ = (5 + 1)/2 = 3", "x₂ = (5 − 1)/2 = 2",
                     "Проверка: x₁ + x₂ = 3 + 2 = 5, −b/a = 5; x₁ · x₂ = 3 · 2 = 6, c/a = 6.", "Ответ: 2; 3."},
                    false,
                    true},
        // An even b is solved by D₁ from start to end, each root worked out.
        SolutionRow{
            "page_even_b_by_d1",
            "5",
            "-8",
            "3",
            {"Уравнение: 5x² − 8x + 3 = 0", "a = 5; b = −8; c = 3", "b = −8 — чётное: k = b/2 = −4.",
             "D₁ = k² − ac = (−4)² − 5 · 3", "D₁ = 16 − 15 = 1", "D₁ > 0, значит, уравнение имеет два корня.",
             "√D₁ = 1", "x₁,₂ = (−k ± √D₁)/a = (4 ± 1)/5", "x₁ = (4 + 1)/5 = 1", "x₂ = (4 − 1)/5 = 0.6",
             "Проверка: x₁ + x₂ = 1 + 0.6 = 1.6, −b/a = 1.6; x₁ · x₂ = 1 · 0.6 = 0.6, c/a = 0.6.", "Ответ: 0.6; 1."},
            false,
            true},
        // With numbers, the common factor taken out; no check where c = 0.
        SolutionRow{"page_without_c_common_factor",
                    "2",
                    "4",
                    "0",
                    {"Уравнение: 2x² + 4x = 0", "a = 2; b = 4; c = 0",
                     "c = 0: неполное уравнение, 2x(x + 2) = 0, откуда x = 0 или x + 2 = 0.", "x₁ = 0", "x₂ = −2",
                     "Ответ: −2; 0."},
                    false,
                    true},
        SolutionRow{"page_without_c_fraction",
                    "3",
                    "-7",
                    "0",
                    {"Уравнение: 3x² − 7x = 0", "a = 3; b = −7; c = 0",
                     "c = 0: неполное уравнение, x(3x − 7) = 0, откуда x = 0 или 3x − 7 = 0.", "x₁ = 0", "x₂ = 7/3",
                     "Ответ: 0; 7/3."},
                    false,
                    true},
        SolutionRow{
            "page_without_b_with_numbers",
            "3",
            "0",
            "-12",
            {"Уравнение: 3x² − 12 = 0", "a = 3; b = 0; c = −12", "b = 0: неполное уравнение, 3x² = 12, x² = 12/3 = 4.",
             "x₁,₂ = ±√4 = ±2", "x₁ = 2", "x₂ = −2", "Ответ: −2; 2."},
            false,
            true},
        // a < 0: the equation multiplied by −1 first, never divided by a
        // negative; x₁ is still the window's X1, (−b + √D)/(2a) as typed.
        SolutionRow{"page_negative_a_multiplied_by_minus_one",
                    "-1",
                    "2",
                    "8",
                    {"Уравнение: −x² + 2x + 8 = 0", "a = −1; b = 2; c = 8", "−x² + 2x + 8 = 0 | · (−1)",
                     "x² − 2x − 8 = 0; a = 1; b = −2; c = −8", "b = −2 — чётное: k = b/2 = −1.",
                     "D₁ = k² − ac = (−1)² − 1 · (−8)", "D₁ = 1 + 8 = 9", "D₁ > 0, значит, уравнение имеет два корня.",
                     "√D₁ = 3", "x₁,₂ = (−k ± √D₁)/a = 1 ± 3", "x₁ = 1 − 3 = −2", "x₂ = 1 + 3 = 4",
                     "Проверка: x₁ + x₂ = −2 + 4 = 2, −b/a = 2; x₁ · x₂ = −2 · 4 = −8, c/a = −8.", "Ответ: −2; 4."},
                    false,
                    true},
        // 2a = 1: no denominator, and no bracket left standing alone.
        SolutionRow{
            "page_two_a_is_one",
            "0.5",
            "-1",
            "-1.5",
            {"Уравнение: 0.5x² − x − 1.5 = 0", "a = 0.5; b = −1; c = −1.5", "D = b² − 4ac = (−1)² − 4 · 0.5 · (−1.5)",
             "D = 1 + 3 = 4", "D > 0, значит, уравнение имеет два корня.", "√D = 2", "x₁,₂ = (−b ± √D)/(2a) = 1 ± 2",
             "x₁ = 1 + 2 = 3", "x₂ = 1 − 2 = −1",
             "Проверка: x₁ + x₂ = 3 + (−1) = 2, −b/a = 2; x₁ · x₂ = 3 · (−1) = −3, c/a = −3.", "Ответ: −1; 3."},
            false,
            true},
        // Irrational roots keep "≈" after the exact form; √D ends at its own.
        SolutionRow{"page_surd_roots_by_d1",
                    "1",
                    "-2",
                    "-1",
                    {"Уравнение: x² − 2x − 1 = 0", "a = 1; b = −2; c = −1", "b = −2 — чётное: k = b/2 = −1.",
                     "D₁ = k² − ac = (−1)² − 1 · (−1)", "D₁ = 1 + 1 = 2", "D₁ > 0, значит, уравнение имеет два корня.",
                     "√D₁ = √2", "x₁,₂ = (−k ± √D₁)/a = 1 ± √2", "x₁ = 1 + √2 ≈ 2.4142135623731",
                     "x₂ = 1 − √2 ≈ −0.414213562373095", "Ответ: 1 − √2; 1 + √2."},
                    false,
                    true},
        // A rational root ends at its exact form: no "≈ 0.333333333333333".
        SolutionRow{
            "page_fraction_root_checked_with_working",
            "3",
            "-7",
            "2",
            {"Уравнение: 3x² − 7x + 2 = 0", "a = 3; b = −7; c = 2", "D = b² − 4ac = (−7)² − 4 · 3 · 2",
             "D = 49 − 24 = 25", "D > 0, значит, уравнение имеет два корня.", "√D = 5",
             "x₁,₂ = (−b ± √D)/(2a) = (7 ± 5)/6", "x₁ = (7 + 5)/6 = 2", "x₂ = (7 − 5)/6 = 1/3",
             "Проверка: x₁ + x₂ = 2 + 1/3 = 7/3, −b/a = 7/3; x₁ · x₂ = 2 · 1/3 = 2/3, c/a = 2/3.", "Ответ: 1/3; 2."},
            false,
            true},
        SolutionRow{"perfect_square_decimals_double_root",
                    "1",
                    "-3.4",
                    "2.89",
                    {"Уравнение: x² − 3.4x + 2.89 = 0", "a = 1; b = −3.4; c = 2.89",
                     "D = b² − 4ac = (−3.4)² − 4 · 1 · 2.89", "D = 11.56 − 11.56 = 0",
                     "D = 0, значит, уравнение имеет один корень.", "x = −b/(2a) = 3.4/2 = 1.7", "Ответ: 1.7."},
                    false,
                    true},
        SolutionRow{"surd_of_decimals_simplified",
                    "0.1",
                    "-0.3",
                    "0.1",
                    {"D = 0.09 − 0.04 = 0.05", "√D = 0.1√5", "x₁,₂ = (−b ± √D)/(2a) = (0.3 ± 0.1√5)/0.2 = (3 ± √5)/2",
                     "x₁ = (0.3 + 0.1√5)/0.2 = (3 + √5)/2 ≈ 2.61803398874989"}},
        SolutionRow{"two_a_is_one_surd",
                    ".5",
                    "-5",
                    "1",
                    {"x₁,₂ = (−b ± √D)/(2a) = 5 ± √23", "x₁ = 5 + √23 ≈ 9.79583152331272", "Ответ: 5 − √23; 5 + √23."}},
        SolutionRow{"negative_a_surd",
                    "-1",
                    "3",
                    "1",
                    {"x² − 3x − 1 = 0; a = 1; b = −3; c = −1", "x₁,₂ = (−b ± √D)/(2a) = (3 ± √13)/2",
                     "x₁ = (3 − √13)/2 ≈ −0.302775637731995", "x₂ = (3 + √13)/2 ≈ 3.30277563773199",
                     "Ответ: (3 − √13)/2; (3 + √13)/2."}},
        // (1 − √7)/3 = −0.54858377035486353…: the double's 15 digits end in
        // 863, the value's in 864.
        SolutionRow{"rounded_from_the_exact_value_not_the_double",
                    "-9",
                    "6",
                    "6",
                    {"9x² − 6x − 6 = 0; a = 9; b = −6; c = −6", "D₁ = 9 + 54 = 63", "√D₁ = 3√7",
                     "x₁,₂ = (−k ± √D₁)/a = (3 ± 3√7)/9 = (1 ± √7)/3",
                     "x₁ = (3 − 3√7)/9 = (1 − √7)/3 ≈ −0.548583770354864", "Ответ: (1 − √7)/3; (1 + √7)/3."}},
        SolutionRow{"fraction_and_decimal_checked",
                    "6",
                    "7",
                    "-3",
                    {"D = 49 + 72 = 121", "√D = 11", "x₁ = (−7 + 11)/12 = 1/3", "x₂ = (−7 − 11)/12 = −1.5",
                     "Проверка: x₁ + x₂ = 1/3 + (−1.5) = −7/6, −b/a = −7/6; x₁ · x₂ = 1/3 · (−1.5) = −0.5, c/a = −0.5.",
                     "Ответ: −1.5; 1/3."}},
        SolutionRow{"root_of_d_ends_at_its_surd",
                    "1",
                    "1",
                    "-1",
                    {"D = 1 + 4 = 5", "√D = √5", "x₁,₂ = (−b ± √D)/(2a) = (−1 ± √5)/2"}},
        SolutionRow{"square_factor_of_d_taken_out",
                    "1",
                    "3",
                    "-9",
                    {"D = 9 + 36 = 45", "√D = 3√5", "x₁,₂ = (−b ± √D)/(2a) = (−3 ± 3√5)/2"}},
        // D₁ is written as the D line writes its numbers: 1E16, not 16 digits.
        SolutionRow{"d1_in_the_layout_of_the_page",
                    "1",
                    "200000000",
                    "-6",
                    {"D₁ = k² − ac = 100000000² − 1 · (−6)", "D₁ = 1E16 + 6 = 1.0000000000000006E16"}},
        SolutionRow{"complex_surd_pair",
                    "1",
                    "1",
                    "1",
                    {"D = 1 − 4 = −3", "D < 0, значит, уравнение не имеет действительных корней.",
                     "Для справки: в комплексных числах x₁,₂ = −b/(2a) ± i·√(−D)/(2a) = −0.5 ± i·√3/2.",
                     "x₁,₂ ≈ −0.5 ± 0.866025403784439i", "Ответ: корней нет."}},
        SolutionRow{"complex_pair_short_and_exact_by_d1",
                    "1",
                    "2",
                    "5",
                    {"D₁ = 1 − 5 = −4", "D₁ < 0, значит, уравнение не имеет действительных корней.",
                     "Для справки: в комплексных числах x₁,₂ = −k/a ± i·√(−D₁)/a = −1 ± 2i.", "Ответ: корней нет."},
                    false,
                    false},
        SolutionRow{"complex_fraction_pair",
                    "3",
                    "1",
                    "1",
                    {"Для справки: в комплексных числах x₁,₂ = −b/(2a) ± i·√(−D)/(2a) = −1/6 ± i·√11/6.",
                     "x₁,₂ ≈ −0.166666666666667 ± 0.552770798392567i"}},
        // The "≈" pair is rounded in both parts, the real one too.
        SolutionRow{"complex_real_part_rounded",
                    "-0.1",
                    "0.3333333333333333",
                    "-2",
                    {"x₁,₂ ≈ 1.66666666666667 ± 4.14996653266291i"}},
        SolutionRow{"complex_real_part_rounded_to_even", "1", "-2.00000000000001", "5", {"x₁,₂ ≈ 1 ± 2i"}},
        SolutionRow{"b_zero_surd",
                    "2",
                    "0",
                    "-5",
                    {"b = 0: неполное уравнение, 2x² = 5, x² = 5/2 = 2.5.", "x₁,₂ = ±√2.5 = ±√10/2",
                     "x₁ = √10/2 ≈ 1.58113883008419", "x₂ = −√10/2 ≈ −1.58113883008419", "Ответ: −√10/2; √10/2."}},
        SolutionRow{"b_zero_quotient_written_once",
                    "3",
                    "0",
                    "-5",
                    {"b = 0: неполное уравнение, 3x² = 5, x² = 5/3.", "x₁,₂ = ±√(5/3) = ±√15/3"}},
        SolutionRow{"b_zero_a_one",
                    "1",
                    "0",
                    "-4",
                    {"b = 0: неполное уравнение, x² = 4.", "x₁,₂ = ±√4 = ±2", "x₁ = 2", "x₂ = −2", "Ответ: −2; 2."}},
        SolutionRow{"b_zero_negative_a",
                    "-2",
                    "0",
                    "8",
                    {"−2x² + 8 = 0 | · (−1)", "2x² − 8 = 0; a = 2; b = 0; c = −8",
                     "b = 0: неполное уравнение, 2x² = 8, x² = 8/2 = 4.", "Ответ: −2; 2."}},
        SolutionRow{"b_zero_square_cannot_be_negative",
                    "1",
                    "0",
                    "4",
                    {"b = 0: неполное уравнение, x² = −4.",
                     "x² = −4 < 0: квадрат числа не может быть отрицательным, действительных корней нет.",
                     "Для справки: в комплексных числах x₁,₂ = ±i·√4 = ±2i.", "Ответ: корней нет."}},
        // b below the double range is read as 0, and stays 0 in the working.
        SolutionRow{"b_read_as_zero_stays_zero",
                    "1",
                    "1e-400",
                    "4",
                    {"a = 1; b = 1E−400 (введено «1e-400»); c = 4",
                     "b = 1E−400 по модулю меньше наименьшего числа double (4.94065645841247E−324) и читается как 0: "
                     "программа решает уравнение с b = 0.",
                     "Для справки: в комплексных числах x₁,₂ = ±i·√4 = ±2i.", "Ответ: корней нет."}},
        SolutionRow{"b_read_as_zero_leaves_no_real_part",
                    "2e-155",
                    "1e-400",
                    "9.99",
                    {"x² = −4.995E155 < 0: квадрат числа не может быть отрицательным, действительных корней нет.",
                     "Для справки: в комплексных числах x₁,₂ = ±i·√(4.995E155).", "x₁,₂ ≈ ±i·7.06753139363385E77"}},
        SolutionRow{"linear",
                    "0",
                    "2",
                    "-4",
                    {"Уравнение: 2x − 4 = 0", "a = 0: уравнение линейное, bx + c = 0, то есть 2x − 4 = 0.",
                     "x = −c/b = 4/2 = 2", "Ответ: 2."}},
        SolutionRow{"linear_no_division_by_one", "0", "1", "1", {"x = −c/b = −1", "Ответ: −1."}},
        SolutionRow{"double_root_no_division_by_one", "0.5", "-3", "4.5", {"x = −b/(2a) = 3", "Ответ: 3."}},
        // A terminating value is its decimal, never a fraction over 2^n.
        SolutionRow{"long_terminating_root_as_a_decimal",
                    "0",
                    "1",
                    "-17297.048535557012655772268772125244140625",
                    {"x = −c/b ≈ 17297.048535557", "Ответ: ≈ 17297.048535557."}},
        SolutionRow{"exact_root_of_d_below_the_digits",
                    "1",
                    "-2",
                    "0.99999999999999999999999999999999999999999999999999999999999999999999999999999999",
                    {"D = 4E−80", "√D = 2E−40", "x₁,₂ = (−b ± √D)/(2a) = (2 ± 2E−40)/2"}},
        // The answer in ascending order of the exact values, not the doubles.
        SolutionRow{"roots_equal_as_doubles_in_order",
                    "1",
                    "-2.00000000000000000001",
                    "1.00000000000000000001",
                    {"Ответ: 1; 1.00000000000000000001."}},
        SolutionRow{"root_below_the_doubles_in_order",
                    "8",
                    "2.5e-324",
                    "0",
                    {"x₂ = −2.5E−324/8 = −3.125E−325", "Ответ: −3.125E−325; 0."}},
        SolutionRow{
            "without_c_negative_a",
            "-3",
            "6",
            "0",
            {"3x² − 6x = 0; a = 3; b = −6; c = 0",
             "c = 0: неполное уравнение, 3x(x − 2) = 0, откуда x = 0 или x − 2 = 0.", "x₂ = 2", "Ответ: 0; 2."}},
        SolutionRow{"without_c_decimals_factor_x",
                    "0.5",
                    "-1",
                    "0",
                    {"c = 0: неполное уравнение, x(0.5x − 1) = 0, откуда x = 0 или 0.5x − 1 = 0.", "x₂ = 1/0.5 = 2",
                     "Ответ: 0; 2."}},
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
        // Only decimals are short: D has 301 digits, the roots no short form.
        SolutionRow{
            "huge_a_only_decimals",
            " 1e300",
            "1",
            "1",
            {"Уравнение: 1E300·x² + x + 1 = 0", "a = 1E300 (введено «1e300»); b = 1; c = 1", "D = 1 − 4E300 ≈ −4E300",
             "Для справки: в комплексных числах x₁,₂ = −b/(2a) ± i·√(−D)/(2a).", "x₁,₂ ≈ −5E−301 ± i·1E−150"}},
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
        // A text is quoted as the JSON output shows it: on one line, with
        // its control characters shown, never written, and no invalid UTF-8.
        SolutionRow{"text_with_a_line_break_on_one_line",
                    "1\n2",
                    "1",
                    "1",
                    {"Коэффициент a: текст «1\\n2» не читается как число; программа сообщает «'1\\n2' is not a valid "
                     "floating point value.»"},
                    true},
        SolutionRow{"escape_and_invalid_bytes_shown",
                    "1",
                    "\x1b[2J\xff\\",
                    "1",
                    {"Коэффициент b: текст «\\u001b[2J\uFFFD\\\\» не читается как число; программа сообщает "
                     "«'\\u001b[2J\uFFFD\\\\' is not a valid floating point value.»"},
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

// Checks the labels of the steps, which the table cannot see because it compares text alone. The
// first step is the equation, and the last one tells how the solution ended: with a final answer
// or with a failure.
TEST(SolutionSteps, KindsSetTheAnswerApart)
{
    const testing::ScopedNumericLocale locale(testing::kPointLocale);
    // b is odd and D = 9 − 8 = 1, so the roots are (3 + 1)/2 = 2 and (3 − 1)/2 = 1. Both are
    // rational, which keeps the expected lines free of "≈".
    const WorkedSolution solution = WorkOutSolution("1", "-3", "2");
    std::vector<std::string> answers;
    for (const SolutionStep& step : solution.steps) {
        if (step.kind == StepKind::kAnswer) {
            answers.push_back(step.text);
        }
    }
    // Equality on the filtered list works in both directions: the two root lines must carry this
    // kind, and no other line may, such as "√D = 1", the check of the roots or the closing answer.
    EXPECT_EQ(answers, (std::vector<std::string>{"x₁ = (3 + 1)/2 = 2", "x₂ = (3 − 1)/2 = 1"}));
    EXPECT_EQ(solution.steps.front().kind, StepKind::kEquation);
    EXPECT_EQ(solution.steps.back().kind, StepKind::kFinalAnswer);
    // The text "x" cannot be read as a number, so the page ends in the message about it and has no
    // final answer after it.
    EXPECT_EQ(WorkOutSolution("1", "x", "1").steps.back().kind, StepKind::kFailure);
    // D = 1 − 4 = −3 leaves no real roots. The page still closes with a final answer, the one
    // saying that there are none, so a negative D is an ordinary result and not a failure.
    const WorkedSolution complex = WorkOutSolution("1", "1", "1");
    EXPECT_EQ(complex.steps.back().kind, StepKind::kFinalAnswer);
    // The complex pair is given for reference and has a kind of its own, so it is not taken for an
    // answer. It stands directly before the closing line, and the index relies on the page having
    // at least two steps.
    EXPECT_EQ(complex.steps[complex.steps.size() - 2].kind, StepKind::kComplex);
}

// Runs the comma as decimal sign through both directions, reading the coefficients and writing the
// lines. Each group of checks takes a different route through the solution, because the numbers
// are put into the text at many places and one of them could keep the point.
TEST(SolutionSteps, NumbersUseTheSeparator)
{
    const testing::ScopedNumericLocale locale(testing::kCommaLocale);
    // Here 3,4² = 11,56 and 4 · 2,89 = 11,56, so D is exactly 0 and the single root is 3,4/2 =
    // 1,7. That puts decimals into the coefficients, the discriminant, the root and the answer of
    // one page.
    const std::vector<std::string> texts = Texts(WorkOutSolution("1", "-3,4", "2,89"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "D = 11,56 − 11,56 = 0"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "x = −b/(2a) = 3,4/2 = 1,7"), texts.end());
    // A list of numbers is separated by "; ", never by the decimal comma.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "a = 1; b = −3,4; c = 2,89"), texts.end());
    // The full stop that ends the sentence stays a point; only the decimal sign inside the number
    // changes.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ответ: 1,7."), texts.end());
    // D = 49 + 72 = 121 gives the roots (−7 + 11)/12 = 1/3 and (−7 − 11)/12 = −1,5. The answer
    // lists the smaller first, and shows a decimal with the separator next to a fraction that has
    // none.
    const std::vector<std::string> two = Texts(WorkOutSolution("6", "7", "-3"));
    EXPECT_EQ(two.back(), "Ответ: −1,5; 1/3.");
    // The new lines of the method take the separator too.
    const std::vector<std::string> byD1 = Texts(WorkOutSolution("-5", "8", "-3"));
    // The equation is first multiplied by −1 to 5x² − 8x + 3 = 0, then k = −4 and D₁ = 16 − 15 =
    // 1. The root x₁ takes the minus sign, (4 − 1)/5 = 0,6, because the formula with a = −5 as
    // typed gives (−8 + 2)/(−10) = 0,6.
    EXPECT_NE(std::find(byD1.begin(), byD1.end(), "x₁ = (4 − 1)/5 = 0,6"), byD1.end());
    EXPECT_NE(std::find(byD1.begin(), byD1.end(),
                        "Проверка: x₁ + x₂ = 0,6 + 1 = 1,6, −b/a = 1,6; x₁ · x₂ = 0,6 · 1 = 0,6, c/a = 0,6."),
              byD1.end());
    EXPECT_EQ(byD1.back(), "Ответ: 0,6; 1.");
    // A negative D with decimals in both parts of the pair: the real part is 0,3333…/0,2 =
    // 1,6666…, rounded to 15 digits like the imaginary one.
    const std::vector<std::string> complex = Texts(WorkOutSolution("-0,1", "0,3333333333333333", "-2"));
    EXPECT_NE(std::find(complex.begin(), complex.end(), "x₁,₂ ≈ 1,66666666666667 ± 4,14996653266291i"), complex.end());
    // With c = 0 the page goes through the factored form, where the coefficient is written inside
    // the bracket and again in the second equation, so the separator is needed twice in one line.
    const std::vector<std::string> factored = Texts(WorkOutSolution("0,5", "-1", "0"));
    EXPECT_NE(std::find(factored.begin(), factored.end(),
                        "c = 0: неполное уравнение, x(0,5x − 1) = 0, откуда x = 0 или 0,5x − 1 = 0."),
              factored.end());
    // The mirror of the table's "-3,4" row: under this locale the point is the sign that cannot be
    // read. The message quotes the text as typed and its hint names the comma, so the hint has to
    // follow the locale too.
    const std::vector<std::string> point = Texts(WorkOutSolution("1", "-3.4", "2.89"));
    EXPECT_EQ(point.back(),
              "Коэффициент b: текст «-3.4» не читается как число; программа сообщает «'-3.4' is not a valid floating "
              "point value.» Дробную часть отделяйте знаком «,».");
}

// The solution takes the window's road: it fails exactly when SolveEquation
// does, and its answers end in the numbers the result label shows.
class ResultTexts final : public TResultView {
public:
    // Copies the text, since a string_view does not own the characters it refers to and the result
    // is read after SolveEquation has returned. A later call replaces an earlier one, so the last
    // text is what gets compared.
    void SetResult(std::string_view text) override { result = text; }
    void SetRemark(std::string_view /*text*/) override {}
    // Stays empty until a result is set, and so stands for "no roots shown" when SolveEquation
    // raises before setting one.
    std::string result;
};

// Compares two routes to the same roots with no expected values written down. For each random
// triple it records whether SolveEquation raised and which roots its text shows, takes the roots
// from the answer lines of the solution, and matches them in pairs.
TEST(SolutionSteps, AnswersShowTheWindowsRoots)
{
    // The pieces below write their decimals with a point, so this must be in force before the
    // first of them is read.
    const testing::ScopedNumericLocale locale(testing::kPointLocale);
    // The seed is fixed and the standard defines the engine's output exactly, so a failure comes
    // back on the next run. Indexing by remainder keeps it so on different libraries, whose
    // distribution classes may draw differently.
    std::mt19937_64 random(20261224);
    // Chosen to meet the limits as well as ordinary roots: zeros for the incomplete equations,
    // 1e-400 that is read as 0, values such as 1e200 whose square exceeds a double, and texts that
    // are unreadable, empty or too large. These 17 pieces form 4913 triples, so 3000 draws cover a
    // good part of them but not all. Adding a piece changes the whole sequence.
    const std::vector<std::string> pieces = {"0",     "1",      "-1", "2",     "-3.4",  "2.89",
                                             "0.1",   "1e-400", "7",  "-12.5", "1e200", "3e-200",
                                             "1e300", "x",      "",   "1e500", "0.25"};
    int failures = 0;
    // Stops after five disagreements, because one mistake tends to show in many triples and each
    // report prints a whole page.
    for (int i = 0; i < 3000 && failures < 5; ++i) {
        // The three draws are separate statements, which fixes their order; as arguments of a
        // single call they could be evaluated in any order and give different triples on another
        // compiler.
        const std::string a = pieces[random() % pieces.size()];
        const std::string b = pieces[random() % pieces.size()];
        const std::string c = pieces[random() % pieces.size()];
        // Declared outside the try block, so that whatever was shown before an exception can still
        // be printed in the report.
        ResultTexts view;
        bool raised = false;
        try {
            // Only the solver's own Exception counts as a failure to solve. An exception of
            // another type is not caught here and fails the test itself.
            SolveEquation(a, b, c, view);
        } catch (const Exception&) {
            raised = true;
        }
        const WorkedSolution solution = WorkOutSolution(a, b, c);
        // The lines that work out a root ("x₁ = (3 + 1)/2 = 2"), not those
        // that say why there is none.
        std::vector<std::string> answers;
        for (const SolutionStep& step : solution.steps) {
            // A line such as "x² = −4 < 0: …" begins with x as well, so the first letter is not
            // enough and the "<" tells it apart.
            if (step.kind == StepKind::kAnswer && step.text.starts_with("x") &&
                step.text.find('<') == std::string::npos) {
                answers.push_back(step.text);
            }
        }
        // "X1= r1   X2= r2" (or seven blanks), "X= r", "X1=0": the last word of each answer.
        std::vector<std::string> shown;
        // A copy for the parsing below. Any text that fits neither form leaves the list of shown
        // roots empty, and then the solution must have no root lines either.
        std::string result = view.result;
        if (result.starts_with("X1= ") || result.starts_with("X= ")) {
            // Splitting at white space makes the number of blanks between the roots irrelevant:
            // "X1= 2   X2= 1" gives the words "X1=", "2", "X2=" and "1", and dropping those that
            // begin with X leaves 2 and 1. In "X1=0" the name and the value form one word, which
            // would be dropped whole, so that text has a branch of its own.
            std::istringstream words(result);
            for (std::string word; words >> word;) {
                if (!word.starts_with("X")) {
                    shown.push_back(word);
                }
            }
        } else if (result == "X1=0") {
            shown.push_back("0");
        }
        // Each ends in the root, exact ("7/3") or rounded to 15 digits from
        // its exact value, the window's from its double: the same but for
        // the last place, and named as the window names it.
        bool rootsAgree = answers.size() == shown.size();
        // The sizes are compared before the loop, so the index is valid in both lists, and the
        // first pair that disagrees ends it. Matching by position also checks that x₁ and x₂ have
        // not changed places.
        for (std::size_t k = 0; rootsAgree && k < answers.size(); ++k) {
            // The root follows the last blank, whether the line ends in "= 2", "= 1/3" or "≈
            // 2.61803398874989".
            std::string last = answers[k].substr(answers[k].rfind(' ') + 1);
            // strtold knows only the ASCII hyphen, while the page writes "−", which takes three
            // bytes in UTF-8. The loop is needed because the sign can occur twice, before the
            // number and in its exponent: "−1E−20" becomes "-1E-20".
            for (std::size_t minus; (minus = last.find("−")) != std::string::npos;) {
                last.replace(minus, 3, "-");
            }
            char* end = nullptr;
            // Reads as far as the text is a number and leaves end at the first character not used.
            // For "7/3" that is 7 with end at the slash, so the division below completes the
            // value; for a decimal it is the terminating zero.
            long double worked = std::strtold(last.c_str(), &end);
            if (*end == '/') {
                worked /= std::strtold(end + 1, nullptr);
            }
            // Agreement is either equality after narrowing to double, or a relative difference of
            // at most 1e-14. The digits …863 and …864 of −0.54858377035486 differ by 1e-15, about
            // 2e-15 of the value, and pass. When the window shows 0 the tolerance is 0 as well, so
            // only the narrowing can make a tiny root match.
            const long double window = std::strtold(shown[k].c_str(), nullptr);
            // A root below the double range is 0 in the window.
            rootsAgree = static_cast<double>(worked) == static_cast<double>(window) ||
                         std::fabs(worked - window) <= 1e-14L * std::fabs(window);
        }
        // Roots are compared only when SolveEquation did not raise. A solution that fails late, on
        // a root too large for a double, may already have written lines about roots that the
        // window never showed.
        if (raised != solution.failed || (!raised && !rootsAgree)) {
            ++failures;
            // Reports without leaving the loop, so the remaining triples still run. The three
            // texts are quoted to make an empty coefficient visible.
            ADD_FAILURE() << "a=\"" << a << "\" b=\"" << b << "\" c=\"" << c << "\": window \"" << view.result
                          << "\" raised " << raised << "; solution\n"
                          << ::testing::PrintToString(Texts(solution));
        }
    }
}

}  // namespace
}  // namespace quadroots::solver
