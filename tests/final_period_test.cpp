/*
 * Checks by table how WithFinalPeriod ends a message: a period is added when the last byte has a
 * value above that of the period itself, 0x2E, and otherwise the text is expected back as it was.
 * The rows compare the whole result, so a change to the text before the end fails too.
 */
#include "solver/final_period.h"

#include <gtest/gtest.h>

namespace quadroots::solver {
namespace {

struct PeriodRow {
    const char* name;
    const char* message;
    const char* shown;
};

TEST(WithFinalPeriod, PeriodAfterCharactersAboveThePoint)
{
    // The last byte decides: '/' is 0x2F and gets a period, while '-' is 0x2D and does not. The
    // Cyrillic row ends in byte 0xB0 in UTF-8, which is above 0x2E only when bytes are compared as
    // unsigned.
    const PeriodRow rows[] = {
        {"letter_gets_period", "Floating point division by zero", "Floating point division by zero."},
        {"period_stays_single", "Done.", "Done."},
        {"exclamation_unchanged", "Stop!", "Stop!"},
        {"closing_parenthesis_unchanged", "(x)", "(x)"},
        {"question_mark_gets_period", "Why?", "Why?."},
        {"colon_gets_period", "Value:", "Value:."},
        {"digit_gets_period", "JPEG error #42", "JPEG error #42."},
        {"slash_is_above_the_point", "a/", "a/."},
        {"comma_unchanged", "a,", "a,"},
        {"hyphen_unchanged", "a-", "a-"},
        {"blank_unchanged", "a ", "a "},
        {"line_break_unchanged", "a\n", "a\n"},
        {"empty_stays_empty", "", ""},
        {"cyrillic_letter_gets_period", "\u041e\u0448\u0438\u0431\u043a\u0430",
         "\u041e\u0448\u0438\u0431\u043a\u0430."},
        {"quoted_text_gets_period", "'x' is not a valid floating point value",
         "'x' is not a valid floating point value."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WithFinalPeriod(row.message), row.shown) << row.name;
    }
}

TEST(WithFinalPeriod, InvalidTrailingByteCountsByItsValue)
{
    EXPECT_EQ(WithFinalPeriod("a\x80"), "a\x80.");  // a lone continuation byte, 0x80 > 0x2E
    EXPECT_EQ(WithFinalPeriod("\x80\x80\x80\x80"), "\x80\x80\x80\x80.");
}

}  // namespace
}  // namespace quadroots::solver
