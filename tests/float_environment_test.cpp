/*
 * ResetFloatEnvironment must put the x87 control word and the exception flags into one known
 * state, and RaiseOverflow must leave that same state behind when it throws. Both outlast a single
 * test, so the fixture resets them before each test that touches them. The remaining tests check
 * how failures name themselves and quote the text they reject.
 */
#include "solver/float_environment.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <fpu_control.h>
#include <string>

#include "solver/failures.h"

namespace quadroots::solver {
namespace {

fpu_control_t ControlWord()
{
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    return word;
}

class FloatEnvironment : public ::testing::Test {
protected:
    void SetUp() override { ResetFloatEnvironment(); }
};

TEST_F(FloatEnvironment, ResetLoadsMaskedExtendedRoundToNearest)
{
    fpu_control_t disturbed = 0x0C72;  // 24-bit significand, toward zero, traps on
    _FPU_SETCW(disturbed);
    // The word just loaded masks underflow and inexact, so raising them only sets flags; overflow,
    // unmasked there, could trap.
    std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
    ResetFloatEnvironment();
    // The six low bits mask the x87 exceptions, bits 8 and 9 select the 64-bit significand, and
    // clear bits 10 and 11 mean round to nearest.
    EXPECT_EQ(ControlWord(), 0x137F);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

// The solver's one floating-point failure leaves the environment freshly reset
// for the next calculation, whatever the flags before.
TEST_F(FloatEnvironment, RaiseOverflowResetsThenRaises)
{
    std::feraiseexcept(FE_INEXACT | FE_OVERFLOW);
    try {
        RaiseOverflow();
    } catch (const EOverflow& failure) {
        EXPECT_EQ(failure.Message(), "Floating point overflow");
    }
    EXPECT_EQ(ControlWord(), 0x137F);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST(FailureKinds, Names)
{
    const EConvertError convert("c");
    const EOverflow overflow("o");
    EXPECT_EQ(convert.ClassName(), "EConvertError");
    EXPECT_EQ(overflow.ClassName(), "EOverflow");
    EXPECT_EQ(Exception("base").ClassName(), "Exception");
    EXPECT_STREQ(overflow.what(), "o");
    EXPECT_EQ(overflow.Message(), "o");
}

TEST(FailureKinds, ConvertMessageQuotesTextVerbatim)
{
    EXPECT_EQ(ConvertErrorMessage(""), "'' is not a valid floating point value");
    EXPECT_EQ(ConvertErrorMessage(" 1%s%n "), "' 1%s%n ' is not a valid floating point value");
    // The explicit length keeps the embedded NUL; built from the pointer alone, the string would
    // end after the a.
    const std::string withNul{"a\0b", 3};
    EXPECT_EQ(ConvertErrorMessage(withNul), "'" + withNul + "' is not a valid floating point value");
}

}  // namespace
}  // namespace quadroots::solver
