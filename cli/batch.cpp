#include "cli/batch.h"

#include <algorithm>
#include <new>
#include <string>

#include "cli/batch_signals.h"
#include "cli/exit_status_and_files.h"
#include "cli/gmp_memory_guard.h"
#include "cli/io_failure.h"
#include "cli/line_reader.h"
#include "cli/outcome_json.h"
#include "cli/output_file.h"
#include "cli/plain_json.h"
#include "cli/stored_result_view.h"
#include "cli/triple_reader.h"
#include "solver/equation_texts.h"

namespace quadroots::cli {
namespace {

constexpr std::string_view kNotJson = "the line is not valid JSON";
// Numbers are taken too; the words are kept as scripts may match them.
constexpr std::string_view kWrongShape = "expected a JSON array of three strings [a, b, c]";
constexpr std::string_view kNoMemory = "not enough memory to answer the line";
std::string TooLongProblem() { return "the line is longer than " + std::to_string(kMaxLineLength) + " bytes"; }

void Answer(std::string& out, LineTexts texts, StoredResultView& view, std::string_view a, std::string_view b,
            std::string_view c)
{
    if (texts == LineTexts::kOmitted) {
        SolveAndAppendMembers(out, a, b, c);
    } else {
        SolveAndAppendAnswer(out, a, b, c, view);
    }
}

// Any line the plain reader did not take: nlohmann-json parsed it. Returns
// false for a malformed line.
bool AnswerTriple(const Triple& triple, LineTexts texts, StoredResultView& view, std::string& out)
{
    switch (triple.kind) {
    case Triple::Kind::kNotJson:
        AppendErrorLine(out, kNotJson);
        return false;
    case Triple::Kind::kWrongShape:
        AppendErrorLine(out, kWrongShape);
        return false;
    case Triple::Kind::kTexts:
        break;
    }
    Answer(out, texts, view, triple.texts[0], triple.texts[1], triple.texts[2]);
    return true;
}

}  // namespace

int RunBatch(int inFd, int outFd, int errFd, BatchPath path, LineTexts texts)
{
    const BatchSignals signals;
    OutputFile out(outFd);
    out.Buffer().reserve(2 * OutputFile::kFlushSize);
    // Before waiting for input, everything answered so far goes out: an
    // answer is never held back behind a read that blocks. A signal ends
    // the wait.
    LineReader reader(inFd, kMaxLineLength, [&] { return out.Flush() && signals.WaitForInput(inFd); });
    StoredResultView view;
    std::string numbers;  // the plain reader's numbers written with the separator
    // Set up: from here a line that runs out of memory is answered with an
    // error (before, the process ends as at start-up, nothing answered).
    const GmpMemoryGuard memory(out, errFd);
    int status = kExitOk;
    const auto worsen = [&status](int to) { status = std::max(status, to); };
    while (BatchSignals::Arrived() == 0) {
        std::string_view line;
        const LineReader::Status got = reader.Next(line);
        if (got == LineReader::Status::kLongLine) {
            // Too long to take, or to hold: skipped unread.
            const std::size_t length = reader.SkipLongLine();
            // A signal while the line was still arriving: it never ended,
            // and the batch ends on the line before it.
            if (reader.Failed() || reader.Stopped()) {
                break;
            }
            const bool tooLong = length > kMaxLineLength;
            AppendErrorLine(out.Buffer(), tooLong ? TooLongProblem() : std::string(kNoMemory));
            worsen(tooLong ? kExitUsage : kExitOutOfMemory);
        } else if (got == LineReader::Status::kLine) {
            // A long line's arithmetic may need much memory: what is
            // answered goes out first, so that running out loses none of it.
            if (line.size() > LineReader::kBufferSize && !out.Flush()) {
                break;
            }
            if (texts == LineTexts::kInitial) {
                view.SetResult(solver::texts::kInitialResult);
                view.SetRemark("");
            }
            const std::size_t answered = out.Buffer().size();
            try {
                const auto plain = path == BatchPath::kFast ? ParsePlainTriple(line, numbers) : std::nullopt;
                if (plain) {
                    Answer(out.Buffer(), texts, view, (*plain)[0], (*plain)[1], (*plain)[2]);
                } else if (!AnswerTriple(ReadTriple(line), texts, view, out.Buffer())) {
                    worsen(kExitUsage);
                }
            } catch (const std::bad_alloc&) {
                // Whatever of this line's answer was built goes; the line is
                // answered with an error and the next one read as usual.
                out.Buffer().resize(answered);
                AppendErrorLine(out.Buffer(), kNoMemory);
                worsen(kExitOutOfMemory);
            }
        } else {
            break;
        }
        if (!out.FlushIfFull()) {
            break;
        }
    }
    const bool written = out.Flush();
    if (const int signal = BatchSignals::Arrived(); signal != 0 && written) {
        BatchSignals::EndBy(signal);
    }
    if (!written) {
        return ReportIoFailure(errFd, kCannotWrite, out.Error());
    }
    if (reader.Failed()) {
        return ReportIoFailure(errFd, kCannotRead, reader.Error());
    }
    return status;
}

}  // namespace quadroots::cli
