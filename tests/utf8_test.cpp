/*
 * Runs one table of byte strings through DecodeUtf8, each row under both the lenient and the
 * strict check. A row gives the code expected from each check and the single length that both must
 * report on success.
 */
#include "solver/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quadroots::solver {
namespace {

using namespace std::string_view_literals;

// Above every code in the table, the largest being 0x140000. Zero would not do, because the NUL
// row expects code 0.
constexpr char32_t kNone = 0xFFFFFFFF;  // nothing decoded

struct DecodeRow {
    const char* name;
    std::string_view text;
    char32_t lenient;    // code decoded leniently, or kNone
    char32_t strict;     // code decoded strictly, or kNone
    std::size_t length;  // bytes taken when decoded
};

TEST(DecodeUtf8, LenientAndStrictChecks)
{
    // The sv suffix keeps the byte count, so "\0"sv is one byte and not empty. In
    // lead_f8_value_in_range the low bits of F8 add nothing and 0x90 gives 0x10 << 12 = 0x10000.
    const DecodeRow rows[] = {
        {"ascii_then_more_is_one_byte", "a\x80"sv, U'a', U'a', 1},
        {"two_bytes", "\xd9\xab"sv, 0x66B, 0x66B, 2},
        {"three_bytes", "\xe2\x80\xa6"sv, 0x2026, 0x2026, 3},
        {"four_bytes_largest", "\xf4\x8f\xbf\xbf"sv, 0x10FFFF, 0x10FFFF, 4},
        {"nul_is_a_character", "\0"sv, 0, 0, 1},
        {"empty", ""sv, kNone, kNone, 0},
        {"lone_continuation", "\x80"sv, kNone, kNone, 0},
        {"ends_inside_sequence", "\xe2\x80"sv, kNone, kNone, 0},
        {"continuation_missing", "\xd9\x41"sv, kNone, kNone, 0},
        // Only the strict check looks at the value.
        {"overlong_two_byte_point", "\xc0\xae"sv, U'.', kNone, 2},
        {"overlong_three_byte", "\xe0\x80\xae"sv, U'.', kNone, 3},
        {"surrogate", "\xed\xa0\x80"sv, 0xD800, kNone, 3},
        {"past_last_code_point", "\xf4\x90\x80\x80"sv, 0x110000, kNone, 4},
        {"lead_above_f4", "\xf5\x80\x80\x80"sv, 0x140000, kNone, 4},
        {"lead_f8_value_in_range", "\xf8\x90\x80\x80"sv, 0x10000, kNone, 4},
    };
    for (const auto& row : rows) {
        for (const auto& [check, expected] :
             {std::pair{Utf8Check::kLenient, row.lenient}, std::pair{Utf8Check::kStrict, row.strict}}) {
            const auto decoded = DecodeUtf8(row.text, check);
            const char* mode = check == Utf8Check::kLenient ? " lenient" : " strict";
            if (expected == kNone) {
                EXPECT_FALSE(decoded.has_value()) << row.name << mode;
                continue;
            }
            // Ends the test on an empty result, since the next lines dereference it.
            ASSERT_TRUE(decoded.has_value()) << row.name << mode;
            EXPECT_EQ(decoded->code, expected) << row.name << mode;
            EXPECT_EQ(decoded->length, row.length) << row.name << mode;
        }
    }
}

}  // namespace
}  // namespace quadroots::solver
