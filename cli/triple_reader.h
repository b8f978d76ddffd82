#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quadroots::cli {

// What a batch line holds, found by nlohmann-json's SAX parser while it reads
// the line: nothing but the three coefficients of an array of three is
// stored, and once the shape is wrong nothing more is, though the line is
// still read to its end to tell malformed JSON from JSON of the wrong shape.
//
// A coefficient is a string or a number. A number's text is its literal
// exactly as written ("-0", "2.50", "1E+400", an integer of any length),
// its "." replaced by the DecimalSeparator() where that is another
// character, since JSON always writes ".". The parser sees "0" in place of
// each valid number literal, which it reads without converting it to a
// double (and so without refusing one beyond the double range); the k-th
// number it reports stands for the line's k-th literal. That rests on its
// documented SAX interface alone: one event for each value, in the order of
// the line.
//
// A NUL byte anywhere in the line makes it malformed, as every control
// character JSON forbids already does (the parser would otherwise take NUL
// for the end of its input and ignore the rest).
struct Triple {
    enum class Kind { kTexts, kNotJson, kWrongShape };
    Kind kind = Kind::kNotJson;
    std::array<std::string, 3> texts;  // only for kTexts: the coefficient texts
};

// Reads `line` as one JSON value, strictly (nothing but whitespace after
// it), and says whether it is an array of exactly three strings or numbers.
// Never fails (std::bad_alloc aside).
[[nodiscard]] Triple ReadTriple(std::string_view line);

}  // namespace quadroots::cli
