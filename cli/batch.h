#pragma once

#include <cstddef>

namespace quadroots::cli {

// Longest batch line taken, in bytes without its '\n'. A longer line gets
// {"error": ...} and is skipped without being stored. With it the program's
// peak memory stays under 256 MiB whatever the input: the worst line holds a
// text of nearly this size, which the parser, the solver's failure message
// and its JSON form each hold once more.
inline constexpr std::size_t kMaxLineLength = std::size_t{16} * 1024 * 1024;

enum class BatchPath {
    kFast,     // plain lines without a JSON parser, nlohmann-json for the rest
    kGeneral,  // nlohmann-json for every line
};

// Where each batch line's two texts start from.
enum class LineTexts {
    kCarriedOver,  // the texts the line before left, as the window's labels
    kInitial,      // the window's initial texts for every line: an answer then
                   // depends on its own line alone, however the input is split
    kOmitted,      // none: each answer holds the other members alone
                   // (SolveAndAppendMembers), which depend on the line alone
};

// --batch: JSON Lines from `inFd` (arrays of three strings or numbers, see
// triple_reader.h), one JSON object for each line to `outFd`
// (SolveAndAppendAnswer). The two texts carry over from line to line as the
// window's labels do, start afresh on each line (LineTexts::kInitial), or
// are left out of the answers (LineTexts::kOmitted).
// Answers are written out whenever no more input is waiting, so an
// interactive caller gets each answer before it sends the next line, and
// before a line longer than the reader's buffer, whose arithmetic may need
// much memory. Returns the worst of: kExitOk; kExitUsage when a line was
// malformed (its answer is {"error": ...}); kExitOutOfMemory when a line
// could not be answered for lack of memory (its answer is {"error": ...}).
// On a read or write error it stops at once, says so in one line on `errFd`
// and returns kExitIoError. When GMP runs out of memory, the process ends
// (GmpMemoryGuard). SIGTERM, SIGINT or SIGHUP stops the reading after the
// last complete line (one still arriving, however long, is not answered);
// what is answered is written out, and the process then ends by that signal
// (BatchSignals). Both paths write the same bytes for every input. Expects
// ResetFloatEnvironment and ReadNumberSettings to have run.
int RunBatch(int inFd, int outFd, int errFd, BatchPath path = BatchPath::kFast,
             LineTexts texts = LineTexts::kCarriedOver);

}  // namespace quadroots::cli
