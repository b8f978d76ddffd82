/*
 * Runs SolveEquation on coefficient texts and checks what reaches the user: the result and remark
 * written to the view, their order, and the failure raised. A recording view turns each write into
 * a prefixed string, so table rows compare whole sequences of writes against literals. Two seeded
 * random tests go further: one expands equations from chosen roots and expects those roots back,
 * the other rebuilds the result text from the returned numbers. The rest cover conversion order,
 * reuse after an overflow, the comma locale and the exact letters of the fixed texts. The tests
 * set a numeric locale before solving, because the decimal separator affects both reading and
 * writing.
 */
#include "solver/solve_equation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "solver/equation_texts.h"
#include "solver/failures.h"
#include "solver/format_number.h"
#include "solver/parse_number.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

namespace t = texts;

// Records every write in order, so a row can check which texts were set,
// in which order, and which were left alone.
class RecordingView final : public TResultView {
public:
    // The prefix lets results and remarks share one list, which is what makes their relative order
    // testable. The text is copied into a string of its own, so the record does not depend on how
    // long the caller's buffer lives.
    void SetResult(std::string_view text) override { writes.push_back("result: " + std::string(text)); }
    void SetRemark(std::string_view text) override { writes.push_back("remark: " + std::string(text)); }
    // Nothing empties this list: a view used for two solves holds the writes of both, and the
    // tests that reuse a view count on that.
    std::vector<std::string> writes;
};

// Builds the same prefix as RecordingView::SetResult. The two must change together, along with the
// search for "result: " in NumbersAreTheDoublesTheResultShows.
std::string Result(std::string_view text) { return "result: " + std::string(text); }
std::string Remark(std::string_view text) { return "remark: " + std::string(text); }
// This is a write in its own right. A row with no remark entry, such as a_empty_prompts_a, demands
// instead that the remark was not touched at all.
const std::string kCleared = Remark("");

// One solve and everything it must do. Rows that leave out the last field expect no failure, and
// an empty list of writes means that the view must not be touched.
struct SolveRow {
    // Becomes part of the GoogleTest test name through the lambda that ends each suite, so it may
    // hold only letters, digits and underscores and must be unique within its suite.
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    std::vector<std::string> writes;  // in order
    std::string failure = {};         // class name of the failure raised, if any
};

// GoogleTest prints a parameter with this operator when it reports a test; without it the row
// would appear as a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const SolveRow& row) { return out << row.name; }

class Solve : public ::testing::TestWithParam<SolveRow> {
protected:
    // As a fixture member it is built before the test body and destroyed after it, so the whole
    // solve reads and writes numbers under the point locale.
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_P(Solve, Row)
{
    const SolveRow& row = GetParam();
    RecordingView view;
    std::string raised;
    try {
        SolveEquation(row.a, row.b, row.c, view);
    } catch (const Exception& failure) {
        // Keeping the class name as a string lets each row state its failure as plain data, where
        // EXPECT_THROW would need a type fixed at compile time.
        raised = failure.ClassName();
    }
    // With no failure raised stays empty and matches a row's default, so an unexpected failure is
    // caught here as well as a missing one.
    EXPECT_EQ(raised, row.failure);
    // Compared after a failure too: linear_root_overflows_after_remark expects the remark to have
    // been written before the overflow was raised.
    EXPECT_EQ(view.writes, row.writes);
}

// One row for each ordinary branch. For 6, 7, -3 the discriminant is 49 + 72 = 121, so the roots
// are (-7 + 11) / 12 = 1/3, shown with 15 digits, and (-7 - 11) / 12 = -1.5. The linear case is
// the one that writes its remark before its result; a prompt row stops at the first empty text and
// writes nothing else.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Solve,
    ::testing::Values(SolveRow{"two_roots", "1", "-3", "2", {Result("X1= 2   X2= 1"), kCleared}},
                      SolveRow{"negative_discriminant", "1", "2", "5", {Result(t::kNegativeDiscriminant), kCleared}},
                      SolveRow{"c_zero_root_and_quotient", "2", "-4", "0", {Result("X1= 0       X2= 2"), kCleared}},
                      SolveRow{"linear_remark_before_root", "0", "2", "-4", {Remark(t::kLinear), Result("X= 2")}},
                      SolveRow{"a_and_c_zero", "0", "5", "0", {Result(t::kZeroRoot), kCleared}},
                      SolveRow{"a_and_b_zero", "0", "0", "3", {Result(t::kNoRoots), Remark(t::kNoEquationAandBZero)}},
                      SolveRow{"all_zero", "0", "0", "0", {Result(t::kNoRoots), Remark(t::kNoEquation)}},
                      SolveRow{"b_zero_no_real_roots", "1", "0", "4", {Result(t::kNoRoots), kCleared}},
                      SolveRow{"a_empty_prompts_a", "", "1", "1", {Result(t::kPromptA)}},
                      SolveRow{"b_empty_prompts_b", "1", "", "", {Result(t::kPromptB)}},
                      SolveRow{"c_empty_prompts_c", "1", "2", "", {Result(t::kPromptC)}},
                      SolveRow{"one_third_and_minus_one_and_a_half",
                               "6",
                               "7",
                               "-3",
                               {Result("X1= 0.333333333333333   X2= -1.5"), kCleared}}),
    [](const auto& row) { return std::string(row.param.name); });

// With b = 0 the roots are plus and minus the square root of t = -c/a: 4, 0, -9 gives t = 2.25 and
// roots 1.5 and -1.5. The root of 2 rounds to 1.41421356237310 at 15 digits and loses its final
// zero. A zero discriminant shows a single "X=" rather than two equal roots.
INSTANTIATE_TEST_SUITE_P(
    OpenCases, Solve,
    ::testing::Values(SolveRow{"b_and_c_zero_single_root_zero", "3", "0", "0", {Result("X= 0"), kCleared}},
                      SolveRow{"b_zero_two_opposite_roots",
                               "1",
                               "0",
                               "-2",
                               {Result("X1= 1.4142135623731   X2= -1.4142135623731"), kCleared}},
                      SolveRow{"b_zero_square_roots_exact", "4", "0", "-9", {Result("X1= 1.5   X2= -1.5"), kCleared}},
                      // t = 1e-600 is far below the double range, its square root is not.
                      SolveRow{"b_zero_tiny_quotient_still_has_roots",
                               "1e300",
                               "0",
                               "-1e-300",
                               {Result("X1= 1E-300   X2= -1E-300"), kCleared}},
                      SolveRow{"double_root", "1", "2", "1", {Result("X= -1"), kCleared}},
                      SolveRow{"double_root_fraction", "4", "-4", "1", {Result("X= 0.5"), kCleared}},
                      // D = 1e-400 - 4e-400 is below the double range, and negative.
                      SolveRow{"tiny_negative_discriminant_decided_exactly",
                               "1e-200",
                               "1e-200",
                               "1e-200",
                               {Result(t::kNegativeDiscriminant), kCleared}}),
    [](const auto& row) { return std::string(row.param.name); });

// For 1, 1e10, 1 the discriminant 1e20 - 4 rounds to 1e20 in a double, so -b + sqrt(D) would give
// 0 there; the expected small root is -1E-10. The last two rows fix which root is X1: for -1, -3,
// 4 it is (3 + 5) / -2 = -4, although 1 is larger.
INSTANTIATE_TEST_SUITE_P(
    Cancellation, Solve,
    ::testing::Values(SolveRow{"large_positive_b_small_root_survives",
                               "1",
                               "1e10",
                               "1",
                               {Result("X1= -1E-10   X2= -10000000000"), kCleared}},
                      SolveRow{"large_negative_b_small_root_survives",
                               "1",
                               "-1e10",
                               "1",
                               {Result("X1= 10000000000   X2= 1E-10"), kCleared}},
                      SolveRow{"x1_is_plus_root_for_negative_a", "-1", "-3", "4", {Result("X1= -4   X2= 1"), kCleared}},
                      SolveRow{"x1_is_plus_root_for_positive_b", "1", "3", "2", {Result("X1= -1   X2= -2"), kCleared}}),
    [](const auto& row) { return std::string(row.param.name); });

// A negative zero has to choose the same branch as zero and must not show up as "-0" in the
// result. A separator without digits is read as zero, so ".", "5", "." has both a and c zero.
INSTANTIATE_TEST_SUITE_P(
    Zeros, Solve,
    ::testing::Values(SolveRow{"negative_zero_a_is_linear", "-0", "2", "-4", {Remark(t::kLinear), Result("X= 2")}},
                      SolveRow{"negative_zero_b_and_c", "1", "-0", "-0", {Result("X= 0"), kCleared}},
                      SolveRow{"lone_separator_is_zero", ".", "5", ".", {Result(t::kZeroRoot), kCleared}}),
    [](const auto& row) { return std::string(row.param.name); });

// Blanks are converted and rejected, while a truly empty text gives a prompt, and an empty a is
// noticed before an invalid b. The failure class depends on size: 1e500 exceeds only the double
// range, 1e4933 the extended range as well. Valid coefficients can still overflow in the root:
// 1e-300, 1e10, 1 has one near -1e310.
INSTANTIATE_TEST_SUITE_P(
    Failures, Solve,
    ::testing::Values(
        SolveRow{"invalid_a", "x", "1", "1", {}, "EConvertError"},
        SolveRow{"blanks_are_not_empty", "   ", "1", "1", {}, "EConvertError"},
        SolveRow{"empty_a_wins_over_invalid_b", "", "x", "1", {Result(t::kPromptA)}},
        SolveRow{"coefficient_beyond_double", "1", "1e500", "1", {}, "EOverflow"},
        SolveRow{"coefficient_beyond_extended", "1", "1", "1e4933", {}, "EConvertError"},
        SolveRow{"root_beyond_double_after_huge_discriminant", "1e-200", "1e200", "1", {}, "EOverflow"},
        SolveRow{"linear_root_overflows_after_remark", "0", "1e-300", "1e300", {Remark(t::kLinear)}, "EOverflow"},
        SolveRow{"b_zero_root_overflows", "5e-324", "0", "-1e308", {}, "EOverflow"},
        SolveRow{"quadratic_root_overflows", "1e-300", "1e10", "1", {}, "EOverflow"},
        SolveRow{"c_zero_quotient_overflows", "1e-300", "1e300", "0", {}, "EOverflow"}),
    [](const auto& row) { return std::string(row.param.name); });

// Equations whose answer depends on computing from the texts as typed: each
// coefficient's double differs from its decimal, or D, t, b^2 or 4ac lies
// outside the double range.
INSTANTIATE_TEST_SUITE_P(
    AsTyped, Solve,
    ::testing::Values(
        SolveRow{"decimal_perfect_square_is_one_root", "1", "-3.4", "2.89", {Result("X= 1.7"), kCleared}},
        SolveRow{"scaled_perfect_square_is_one_root", "8", "-4.8", "0.72", {Result("X= 0.3"), kCleared}},
        SolveRow{"perfect_square_not_split_in_two", "4", "39.2", "96.04", {Result("X= -4.9"), kCleared}},
        SolveRow{"short_decimal_roots_read_as_typed", "1", "1.78", "0.792", {Result("X1= -0.88   X2= -0.9"), kCleared}},
        SolveRow{"near_double_root_from_decimals", "10", "-7.8", "1.521", {Result("X= 0.39"), kCleared}},
        SolveRow{"b_squared_beyond_double", "1", "1e200", "1", {Result("X1= -1E-200   X2= -1E200"), kCleared}},
        SolveRow{"all_products_below_double", "1e-200", "4e-200", "-5e-200", {Result("X1= 1   X2= -5"), kCleared}},
        SolveRow{"b_zero_t_below_double", "1e300", "0", "-1e-300", {Result("X1= 1E-300   X2= -1E-300"), kCleared}},
        SolveRow{"integers_beyond_2_to_53_negative_discriminant",
                 "16675184804162890",
                 "-18014398509481974",
                 "4865291711450953",
                 {Result(t::kNegativeDiscriminant), kCleared}},
        SolveRow{"discriminant_beyond_double_roots_within",
                 "1e200",
                 "1e200",
                 "1",
                 {Result("X1= -1E-200   X2= -1"), kCleared}},
        // -1e-400 becomes -0 without failure; "0" is written for it.
        SolveRow{"small_root_below_double_is_zero", "1", "1e300", "1e-100", {Result("X1= 0   X2= -1E300"), kCleared}},
        SolveRow{"linear_root_subnormal",
                 "0",
                 "1e300",
                 "-4.94065645841247e-24",
                 {Remark(t::kLinear), Result("X= 4.94065645841247E-324")}},
        // The doubles decide the case: 1e-400 is a zero a, so the equation is linear.
        SolveRow{"underflowing_a_counts_as_zero", "1e-400", "2", "-4", {Remark(t::kLinear), Result("X= 2")}},
        SolveRow{"long_texts_take_the_exact_path",
                 "1.000000000000000000000000000001",
                 "-2.000000000000000000000000000002",
                 "1.000000000000000000000000000001",
                 {Result("X= 1"), kCleared}}),
    [](const auto& row) { return std::string(row.param.name); });

// n x 10^-places as a plain decimal text ("-12.5"), trailing zeros dropped:
// how FormatNumber writes a short decimal between 0.0001 and 10^15.
std::string PlainDecimal(std::int64_t n, int places)
{
    // The digits are handled without their sign, which is put back at the end. With places = 2,
    // -1250 splits into "12" and "50", and the result is "-12.5".
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() <= static_cast<std::size_t>(places)) {
        // Pads until one digit is left before the point: 5 with places = 2 becomes "005" and then
        // "0.05". Without the extra zero the lengths passed to substr below would wrap around for
        // short numbers.
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
    std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(places));
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    // A whole number gets no point at all, so 300 with places = 2 gives "3", and zero gives "0".
    if (!fraction.empty()) {
        text += "." + fraction;
    }
    return (n < 0 ? "-" : "") + text;
}

// School exercises a (x - r1)(x - r2), expanded exactly into decimal texts,
// with a, r1 and r2 of at most two decimals and a third of them perfect
// squares: the roots shown must read exactly as r1 and r2.
TEST(SolveSchoolExercises, RootsReadAsChosen)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    // The fixed seed repeats the same exercises on each run with a given standard library; the
    // values drawn through uniform_int_distribution may differ between libraries.
    std::mt19937 random(20261223);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int failures = 0;
    // Stops after five failures, so that one broken rule does not flood the report with thousands
    // of lines.
    for (int i = 0; i < 3000 && failures < 5; ++i) {
        // Everything in hundredths: a = A/100, r = R/100.
        const std::int64_t a = pick(1, 999) * (pick(0, 1) == 0 ? 1 : -1);
        const std::int64_t r1 = pick(-2000, 2000);
        const std::int64_t r2 = i % 3 == 0 ? r1 : pick(-2000, 2000);
        // A zero root makes c zero, and the solver then writes a different line, with X1= 0 first
        // and a wider gap, which the expected text below does not model.
        if (r1 == 0 || r2 == 0) {
            continue;
        }
        // b = -a (r1 + r2): 10^-4; c = a r1 r2: 10^-6.
        const std::string aText = PlainDecimal(a, 2);
        // The scales of the factors add up: hundredths times hundredths gives four places. For A =
        // 200, R1 = 50, R2 = -150, b is -200 x -100 = 20000, written "2".
        const std::string bText = PlainDecimal(-a * (r1 + r2), 4);
        // With the same numbers the product is -1500000, written "-1.5". It can reach 999 x 2000 x
        // 2000 = 3996000000, which does not fit in 32 bits, hence the 64-bit factors.
        const std::string cText = PlainDecimal(a * r1 * r2, 6);
        // X1 is the (-b + sqrt(D)) / (2a) root: the larger for a > 0.
        const std::int64_t larger = r1 > r2 ? r1 : r2;
        const std::int64_t smaller = r1 > r2 ? r2 : r1;
        // Dividing by a negative 2a reverses the order of the two roots, so X1 is then the smaller
        // one.
        const std::int64_t x1 = a > 0 ? larger : smaller;
        const std::int64_t x2 = a > 0 ? smaller : larger;
        const std::string expected =
            r1 == r2 ? "X= " + PlainDecimal(r1, 2) : "X1= " + PlainDecimal(x1, 2) + "   X2= " + PlainDecimal(x2, 2);
        RecordingView view;
        SolveEquation(aText, bText, cText, view);
        if (view.writes != std::vector<std::string>{Result(expected), kCleared}) {
            ++failures;
            ADD_FAILURE() << aText << " " << bText << " " << cText << ": " << view.writes.front() << ", expected "
                          << expected;
        }
    }
}

// The numbers SolveEquation returns are the doubles its result text shows,
// in the text's order, on every kind of line a batch sends: small integers
// and decimals, zeros, huge and tiny values for the exact path.
TEST(SolveSolution, NumbersAreTheDoublesTheResultShows)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    std::mt19937 random(20261224);
    // Twelve texts make 1728 possible triples, so 20000 draws meet most of them several times.
    const char* const texts[] = {"0", "-0", "1", "-3", "2", "2.5", "-0.001", "4", "1e300", "-1e-300", "7.25", "-1"};
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        const auto pick = [&] { return std::string(texts[random() % std::size(texts)]); };
        const std::string a = pick();
        const std::string b = pick();
        const std::string c = pick();
        RecordingView view;
        std::optional<Solution> solution;
        try {
            solution = SolveEquation(a, b, c, view);
        } catch (const Exception&) {
            // A draw such as 0, -1e-300, 1e300 has the root 1e600 and raises an overflow, which
            // leaves no numbers to compare.
            continue;
        }
        // None of the texts is empty, so no draw ends at a prompt, and a solve that raised nothing
        // has to return a solution.
        ASSERT_TRUE(solution.has_value());
        std::string shown;
        for (const std::string& write : view.writes) {
            if (write.starts_with("result: ")) {
                shown = write.substr(8);
            }
        }
        std::string expected;
        const double aValue = ParseNumber(a);
        const double bValue = ParseNumber(b);
        const double cValue = ParseNumber(c);
        if (solution->rootCount == 0) {
            expected = shown;  // checked through the kind below
            // The no-roots text alone is ambiguous: 1, 0, 4 shows it because x^2 = -4, while 0, 0,
            // 4 shows it because there is no equation. Only the first counts as a negative
            // discriminant, so a has to be consulted.
            const bool negative = shown == t::kNegativeDiscriminant || (shown == t::kNoRoots && aValue != 0);
            EXPECT_EQ(solution->negativeDiscriminant, negative) << a << " " << b << " " << c;
        } else if (aValue == 0 && cValue == 0) {
            // With a and c both zero the solver writes a fixed text for the root 0 instead of a
            // formatted number.
            expected = std::string(t::kZeroRoot);
        } else if (solution->rootCount == 1) {
            expected = std::string(t::kSingleRoot) + FormatNumber(solution->roots[0]);
        } else {
            // When c is zero the gap before X2 is wider, so the separator depends on the
            // coefficient and not on the roots.
            const std::string_view infix = cValue == 0 ? t::kSecondRootCZero : t::kSecondRoot;
            expected = std::string(t::kFirstRoot) + FormatNumber(solution->roots[0]) + std::string(infix) +
                       FormatNumber(solution->roots[1]);
        }
        // Derived from the parsed doubles, independently of the solver. Negative zero compares
        // equal to zero here, so "-0" as a leads to the linear kind or one of the two kinds
        // without x.
        const EquationKind kind = aValue != 0   ? EquationKind::kQuadratic
                                  : bValue != 0 ? EquationKind::kLinear
                                  : cValue == 0 ? EquationKind::kIdentity
                                                : EquationKind::kContradiction;
        if (shown != expected || solution->equation != kind) {
            ADD_FAILURE() << a << " " << b << " " << c << ": shows " << shown << ", numbers give " << expected;
            ++failures;
        }
    }
}

// Which text a failure names shows which coefficient was converted first.
TEST(SolveOrder, FirstInvalidTextIsNamed)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    RecordingView view;
    try {
        // Both a and b are invalid, so the name in the message shows that a is converted first.
        SolveEquation("a?", "b?", "1", view);
        FAIL() << "accepted";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(failure.Message(), "'a?' is not a valid floating point value");
    }
    try {
        // Here b and c are both invalid and b has to be named. The blanks around it make it
        // invalid and are kept in the quoted text.
        SolveEquation("1", " b ", "c", view);
        FAIL() << "accepted";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(failure.Message(), "' b ' is not a valid floating point value");
    }
}

TEST(SolveOrder, ComputesAgainAfterAnOverflow)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    RecordingView view;
    // The coefficient itself is beyond the double range. The same view is used again below, so the
    // exact list at the end also proves that this failed call wrote nothing.
    EXPECT_THROW(SolveEquation("1", "1e400", "1", view), EOverflow);
    SolveEquation("1", "-3", "2", view);
    EXPECT_EQ(view.writes, (std::vector<std::string>{Result("X1= 2   X2= 1"), kCleared}));
}

TEST(SolveSeparator, CommaLocaleReadsAndWritesCommas)
{
    testing::ScopedNumericLocale locale{testing::kCommaLocale};
    RecordingView view;
    // D = 1 + 8 = 9 gives the roots 1 and -0.5, so the comma is tested in the output even though
    // the input has no fraction.
    SolveEquation("2", "-1", "-1", view);
    SolveEquation("1", "-2,5", "1", view);
    EXPECT_EQ(view.writes,
              (std::vector<std::string>{Result("X1= 1   X2= -0,5"), kCleared, Result("X1= 2   X2= 0,5"), kCleared}));
    // The point is not accepted as a second separator: under the comma locale the text is rejected
    // rather than read as 2.5.
    EXPECT_THROW(SolveEquation("1", "-2.5", "1", view), EConvertError);
}

// The fixed texts' letters that look alike in Latin and Cyrillic.
TEST(SolveTexts, LatinAndCyrillicLettersWhereRequired)
{
    // substr counts bytes, and a Cyrillic letter takes two in UTF-8, so a two-byte tail holding a
    // space and a letter can only end in the Latin one.
    EXPECT_EQ(t::kPromptA.substr(t::kPromptA.size() - 2), " a");
    EXPECT_EQ(t::kPromptB.substr(t::kPromptB.size() - 2), " b");
    EXPECT_EQ(t::kPromptC.substr(t::kPromptC.size() - 2), " c");
    // The escapes make the mixture visible: the a of "a=0" is the Cyrillic U+0430, while the b is
    // Latin.
    EXPECT_TRUE(t::kNoEquationAandBZero.starts_with("\u0422.\u043a. \u0430=0 \u0438 b=0 "));
    EXPECT_TRUE(t::kLinear.starts_with("\u0422.\u043a. \u0430=0 "));
    // Spelled out as literals because other tests build their expected text from these constants
    // and would not notice a change in them.
    EXPECT_EQ(t::kFirstRoot, "X1= ");
    EXPECT_EQ(t::kSecondRoot, "   X2= ");
    EXPECT_EQ(t::kSecondRootCZero, "       X2= ");
    EXPECT_EQ(t::kInitialResult,
              "\u0417\u0434\u0435\u0441\u044c \u0431\u0443\u0434\u0443\u0442  "
              "\u043a\u043e\u0440\u043d\u0438 \u0443\u0440\u0430\u0432\u043d\u0435\u043d\u0438\u044f.");
    // Only a comma followed by a space is ruled out; a comma directly followed by another
    // character would pass.
    EXPECT_EQ(t::kLinear.find(", "), std::string_view::npos);
    EXPECT_EQ(t::kNegativeDiscriminant.find(", "), std::string_view::npos);
}

}  // namespace
}  // namespace quadroots::solver
