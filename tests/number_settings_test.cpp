#include "solver/number_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "solver/format_number.h"
#include "solver/parse_number.h"
#include "support/numeric_locale.h"

namespace quadroots::solver {
namespace {

// Sets the three locale variables for one test and puts them back after.
class LocaleVariables : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
        ReadNumberSettings();
    }
    static void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(LocaleVariables, NothingSetMeansPoint)
{
    ReadNumberSettings();
    EXPECT_EQ(DecimalSeparator(), ".");
}

TEST_F(LocaleVariables, LangAlone)
{
    Set("LANG", testing::kCommaLocale);
    ReadNumberSettings();
    EXPECT_EQ(DecimalSeparator(), ",");
}

TEST_F(LocaleVariables, NumericOverridesLang)
{
    Set("LANG", testing::kCommaLocale);
    Set("LC_NUMERIC", testing::kPointLocale);
    ReadNumberSettings();
    EXPECT_EQ(DecimalSeparator(), ".");
}

TEST_F(LocaleVariables, AllOverridesNumeric)
{
    Set("LC_NUMERIC", testing::kPointLocale);
    Set("LC_ALL", testing::kCommaLocale);
    ReadNumberSettings();
    EXPECT_EQ(DecimalSeparator(), ",");
}

TEST_F(LocaleVariables, EmptyVariableIsSkipped)
{
    Set("LC_ALL", "");
    Set("LC_NUMERIC", testing::kCommaLocale);
    ReadNumberSettings();
    EXPECT_EQ(DecimalSeparator(), ",");
}

TEST_F(LocaleVariables, UnknownLocaleFallsBackToPoint)
{
    Set("LC_ALL", testing::kCommaLocale);
    ReadNumberSettings();
    ASSERT_EQ(DecimalSeparator(), ",");
    Set("LC_ALL", "qq_QQ.UTF-8");
    ReadNumberSettings();
    EXPECT_EQ(DecimalSeparator(), ".");
}

TEST_F(LocaleVariables, TwoByteSeparatorIsOneCharacter)
{
    Set("LC_ALL", testing::kArabicSeparatorLocale);
    ReadNumberSettings();
    EXPECT_EQ(DecimalSeparator(), "\u066b");
}

// With "e" as the separator, 0.5 would be written 0e5 and 1e1 read as 1.1.
TEST_F(LocaleVariables, ExponentLetterAsSeparatorFallsBackToPoint)
{
    Set("LC_ALL", testing::kLetterESeparatorLocale);
    ReadNumberSettings();
    EXPECT_EQ(DecimalSeparator(), ".");
    EXPECT_EQ(FormatNumber(0.5), "0.5");
    EXPECT_EQ(ParseNumber("1e1"), 10.0);
    EXPECT_EQ(ParseNumber("2.5"), 2.5);
}

TEST_F(LocaleVariables, ProcessLocaleIsNotChanged)
{
    Set("LC_ALL", testing::kCommaLocale);
    ReadNumberSettings();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

struct SettingRow {
    const char* name;
    std::string setting;
    const char* separator;
};

TEST(SeparatorFromSetting, OneCharacterOrPoint)
{
    const SettingRow rows[] = {
        {"comma", ",", ","},
        {"point", ".", "."},
        {"two_byte_character", "\u066b", "\u066b"},
        {"four_byte_character", "\U0001F600", "\U0001F600"},
        {"empty_setting", "", "."},
        {"two_characters", ",,", "."},
        {"truncated_sequence", "\xd9", "."},
        {"lone_continuation_byte", "\x80", "."},
        {"overlong_encoding_of_point", "\xc0\xae", "."},
        {"surrogate", "\xed\xa0\x80", "."},
        // A character the number syntax already uses would make texts
        // ambiguous: 0.5 written as 0e5, 0-5 or 015.
        {"exponent_letter_lower", "e", "."},
        {"exponent_letter_upper", "E", "."},
        {"minus_sign", "-", "."},
        {"plus_sign", "+", "."},
        {"blank", " ", "."},
        {"digit_zero", "0", "."},
        {"digit_nine", "9", "."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SeparatorFromSetting(row.setting), row.separator) << row.name;
    }
}

}  // namespace
}  // namespace quadroots::solver
