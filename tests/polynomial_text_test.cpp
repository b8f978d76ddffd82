#include "solver/polynomial_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quadroots::solver {
namespace {

struct EquationRow {
    const char* a;
    const char* b;
    const char* c;
    const char* equation;
};

TEST(PolynomialText, EquationAsSchoolWritesIt)
{
    const EquationRow rows[] = {
        {"3", "-7", "2", "3x² − 7x + 2 = 0"},
        {"1", "-1", "-1", "x² − x − 1 = 0"},                         // a factor of 1 left out, its sign kept
        {"-1", "2", "8", "−x² + 2x + 8 = 0"},                        // a leading minus without spaces
        {"2", "4", "0", "2x² + 4x = 0"},                             // a zero term left out
        {"3", "0", "-12", "3x² − 12 = 0"},                           //
        {"0", "1", "1", "x + 1 = 0"},                                // the leading term missing
        {"0", "0", "0", "0 = 0"},                                    //
        {"0", "0", "1", "1 = 0"},                                    // a constant 1 stays
        {"1E-5", "1E300", "-1E-5", "1E−5·x² + 1E300·x − 1E−5 = 0"},  // E-form apart from x, true minus inside
        {"0,5", "−1", "-1,5", "0,5x² − x − 1,5 = 0"},                // the comma and a true minus as given
    };
    for (const EquationRow& row : rows) {
        EXPECT_EQ(QuadraticEquationText(row.a, row.b, row.c), row.equation) << row.a << " " << row.b << " " << row.c;
    }
    EXPECT_EQ(QuadraticFunctionText("-1", "0", "2.5"), "y = −x² + 2.5");
    EXPECT_EQ(QuadraticFunctionText("0", "0", "0"), "y = 0");
}

TEST(PolynomialText, TermOfAnyFactor)
{
    EXPECT_EQ(TermText("1", "√2"), "√2");
    EXPECT_EQ(TermText("3", "√2"), "3√2");
    EXPECT_EQ(TermText("2E-20", "x"), "2E-20·x");  // the magnitude as given
    EXPECT_EQ(TermText("1", ""), "1");
}

}  // namespace
}  // namespace quadroots::solver
