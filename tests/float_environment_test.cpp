/*
 * Puts the x87 control word and the exception flags into a disturbed state, then checks that
 * ResetFloatEnvironment and RaiseOverflow leave the same control word and no flags. A second group
 * pins down the exception classes: the name each reports, its branch of the hierarchy and the
 * wording of the conversion message.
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
    // Each test starts from the reset state, where exceptions are masked, so raising overflow in a
    // test sets a flag and does not trap.
    void SetUp() override { ResetFloatEnvironment(); }
};

TEST_F(FloatEnvironment, ResetLoadsMaskedExtendedRoundToNearest)
{
    fpu_control_t disturbed = 0x0C72;  // 24-bit significand, toward zero, traps on
    _FPU_SETCW(disturbed);
    // The word 0x0C72 still masks inexact and underflow, so raising these two sets flags without
    // trapping.
    std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
    ResetFloatEnvironment();
    // 0x137F has all six exception masks set, precision bits 11 for a 64-bit significand and
    // rounding bits 00 for nearest.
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

struct KindRow {
    const char* name;
    // A reference keeps the dynamic type that the casts below test; a copy would be cut down to
    // Exception. The object must outlive the row.
    const Exception& failure;
    bool isExternal;
    bool isMath;
};

TEST(FailureKinds, NamesAndHierarchy)
{
    const EAbort abort("");
    const EConvertError convert("c");
    const EExternal external("x");
    const EMathError math("m");
    const EInvalidOp invalid("i");
    const EZeroDivide zero("z");
    const EOverflow overflow("o");
    const EUnderflow underflow("u");
    const KindRow rows[] = {
        {"EAbort", abort, false, false},      {"EConvertError", convert, false, false},
        {"EExternal", external, true, false}, {"EMathError", math, true, true},
        {"EInvalidOp", invalid, true, true},  {"EZeroDivide", zero, true, true},
        {"EOverflow", overflow, true, true},  {"EUnderflow", underflow, true, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.failure.ClassName(), row.name);
        EXPECT_EQ(dynamic_cast<const EExternal*>(&row.failure) != nullptr, row.isExternal) << row.name;
        EXPECT_EQ(dynamic_cast<const EMathError*>(&row.failure) != nullptr, row.isMath) << row.name;
    }
    EXPECT_STREQ(overflow.what(), "o");
    EXPECT_EQ(Exception("base").ClassName(), "Exception");
}

TEST(FailureKinds, ConvertMessageQuotesTextVerbatim)
{
    EXPECT_EQ(ConvertErrorMessage(""), "'' is not a valid floating point value");
    EXPECT_EQ(ConvertErrorMessage(" 1%s%n "), "' 1%s%n ' is not a valid floating point value");
    // The explicit length 3 keeps the bytes after the NUL, where a plain literal would stop at
    // "a".
    const std::string withNul{"a\0b", 3};
    EXPECT_EQ(ConvertErrorMessage(withNul), "'" + withNul + "' is not a valid floating point value");
}

}  // namespace
}  // namespace quadroots::solver
