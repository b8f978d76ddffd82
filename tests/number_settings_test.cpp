#include "solver/number_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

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

// Which variable names the numeric locale: the three variables as a row sets
// them (nullptr: unset) and the separator read from them.
struct VariablesRow {
    const char* name;
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* separator;
};

std::ostream& operator<<(std::ostream& out, const VariablesRow& row) { return out << row.name; }

class LocaleVariablesRead : public LocaleVariables, public ::testing::WithParamInterface<VariablesRow> {};

TEST_P(LocaleVariablesRead, FirstSetAndNotEmptyWins)
{
    const VariablesRow& row = GetParam();
    // Read a different separator first, so that a row passes only when the
    // read replaces it (a fallback to "." must not be the value left over).
    Set("LC_ALL", std::string_view(row.separator) == "." ? testing::kCommaLocale : testing::kPointLocale);
    ReadNumberSettings();
    ASSERT_NE(DecimalSeparator(), row.separator);
    ::unsetenv("LC_ALL");

    for (const auto& [name, value] :
         {std::pair{"LC_ALL", row.lcAll}, std::pair{"LC_NUMERIC", row.lcNumeric}, std::pair{"LANG", row.lang}}) {
        if (value != nullptr) {
            Set(name, value);
        }
    }
    ReadNumberSettings();
    EXPECT_EQ(DecimalSeparator(), row.separator);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LocaleVariablesRead,
    ::testing::Values(VariablesRow{"nothing_set_means_point", nullptr, nullptr, nullptr, "."},
                      VariablesRow{"lang_alone", nullptr, nullptr, testing::kCommaLocale, ","},
                      VariablesRow{"numeric_overrides_lang", nullptr, testing::kPointLocale, testing::kCommaLocale,
                                   "."},
                      VariablesRow{"all_overrides_numeric", testing::kCommaLocale, testing::kPointLocale, nullptr, ","},
                      VariablesRow{"empty_variable_is_skipped", "", testing::kCommaLocale, nullptr, ","},
                      VariablesRow{"unknown_locale_falls_back_to_point", "qq_QQ.UTF-8", nullptr, nullptr, "."},
                      VariablesRow{"two_byte_separator_is_one_character", testing::kArabicSeparatorLocale, nullptr,
                                   nullptr, "\u066b"}),
    [](const auto& row) { return std::string(row.param.name); });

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
