#include "solver/float_environment.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <fpu_control.h>
#include <limits>
#include <string>

#include "solver/failures.h"
#include "support/float_bits.h"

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
    std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
    ResetFloatEnvironment();
    EXPECT_EQ(ControlWord(), 0x137F);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

constexpr Extended kMaxExtended = std::numeric_limits<Extended>::max();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

template <class Kind, class Operation>
void ExpectFailure(Operation operation, std::string_view message)
{
    try {
        (void)operation();
        ADD_FAILURE() << "no failure";
    } catch (const Kind& failure) {
        EXPECT_EQ(failure.Message(), message);
    }
    // A failure leaves the environment freshly reset for the next calculation.
    EXPECT_EQ(ControlWord(), 0x137F);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST_F(FloatEnvironment, EachConditionRaisesItsKind)
{
    ExpectFailure<EZeroDivide>([] { return Div(1, 0); }, "Floating point division by zero");
    ExpectFailure<EZeroDivide>([] { return Div(-5, -0.0L); }, "Floating point division by zero");
    ExpectFailure<EInvalidOp>([] { return Div(0, 0); }, "Invalid floating point operation");
    ExpectFailure<EInvalidOp>([] { return Sqrt(-1); }, "Invalid floating point operation");
    ExpectFailure<EInvalidOp>([] { return Sub(kInf, kInf); }, "Invalid floating point operation");
    ExpectFailure<EOverflow>([] { return Mul(kMaxExtended, 2); }, "Floating point overflow");
    ExpectFailure<EOverflow>([] { return Add(kMaxExtended, kMaxExtended); }, "Floating point overflow");
    ExpectFailure<EOverflow>([] { return Store(1e309L); }, "Floating point overflow");
    ExpectFailure<EOverflow>([] { return Store(-1e309L); }, "Floating point overflow");
}

TEST_F(FloatEnvironment, ArithmeticIsExtended)
{
    // 2^53 + 1 is exact with a 64-bit significand but not in a double.
    EXPECT_EQ(Sub(Add(0x1p53L, 1), 0x1p53L), 1);
    // b*b beyond the double range stays representable until it is stored.
    const Extended square = Mul(1e200L, 1e200L);
    EXPECT_EQ(Store(Div(square, 1e300L)), 1e100);
    // Store rounds to nearest, ties to even: 1 + 2^-53 is halfway.
    EXPECT_TRUE(testing::SameBits(Store(1 + 0x1p-53L), 1.0));
    EXPECT_TRUE(testing::SameBits(Store(1 + 0x1.8p-52L), 0x1.0000000000002p+0));
}

TEST_F(FloatEnvironment, UnderflowIsNotAFailure)
{
    EXPECT_TRUE(testing::SameBits(Store(1e-400L), 0.0));
    EXPECT_TRUE(testing::SameBits(Store(-1e-400L), -0.0));
    EXPECT_TRUE(testing::SameBits(Store(0x1p-1074L), std::numeric_limits<double>::denorm_min()));
    EXPECT_EQ(Mul(std::numeric_limits<Extended>::min(), 0.5L), std::numeric_limits<Extended>::min() / 2);
    EXPECT_TRUE(std::isinf(Store(kInf)));  // an infinity passed in is not an overflow
}

struct KindRow {
    const char* name;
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
        {"EAbort", abort, false, false},         {"EConvertError", convert, false, false},
        {"EExternal", external, true, false},    {"EMathError", math, true, true},
        {"EInvalidOp", invalid, true, true},     {"EZeroDivide", zero, true, true},
        {"EOverflow", overflow, true, true},     {"EUnderflow", underflow, true, true},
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
    const std::string withNul{"a\0b", 3};
    EXPECT_EQ(ConvertErrorMessage(withNul), "'" + withNul + "' is not a valid floating point value");
}

}  // namespace
}  // namespace quadroots::solver
