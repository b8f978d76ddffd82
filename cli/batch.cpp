#include "cli/batch.h"

#include <string>

#include "cli/cli.h"
#include "cli/io_failure.h"
#include "cli/line_reader.h"
#include "cli/outcome_json.h"
#include "cli/output_file.h"
#include "cli/plain_json.h"
#include "cli/stored_result_view.h"
#include "cli/triple_reader.h"
#include "solver/solve_equation.h"

namespace quadroots::cli {
namespace {

constexpr std::string_view kNotJson = "the line is not valid JSON";
constexpr std::string_view kWrongShape = "expected a JSON array of three strings [a, b, c]";
std::string TooLongProblem() { return "the line is longer than " + std::to_string(kMaxLineLength) + " bytes"; }

// The common line: read, solved and answered without a JSON value.
void AnswerPlain(const std::array<std::string_view, 3>& texts, StoredResultView& view, OutcomeLineWriter& writer,
                 OutputFile& out)
{
    try {
        solver::SolveEquation(texts[0], texts[1], texts[2], view);
        writer.Append(out.Buffer(), view, nullptr);
    } catch (const solver::Exception& failure) {
        writer.Append(out.Buffer(), view, &failure);
    }
    out.FlushIfFull();
}

void AnswerLine(std::string_view answer, OutputFile& out)
{
    out.Append(answer);
    out.Append('\n');
}

// Any other line: nlohmann-json parsed it, and writes the answer.
// Returns false for a malformed line.
bool AnswerTriple(const Triple& triple, StoredResultView& view, OutputFile& out)
{
    switch (triple.kind) {
    case Triple::Kind::kNotJson:
        AnswerLine(ErrorJson(kNotJson), out);
        return false;
    case Triple::Kind::kWrongShape:
        AnswerLine(ErrorJson(kWrongShape), out);
        return false;
    case Triple::Kind::kTexts:
        break;
    }
    AnswerLine(SolveToJson(triple.texts[0], triple.texts[1], triple.texts[2], view), out);
    return true;
}

}  // namespace

int RunBatch(int inFd, int outFd, int errFd, BatchPath path)
{
    OutputFile out(outFd);
    out.Buffer().reserve(2 * OutputFile::kFlushSize);
    // Before waiting for input, everything answered so far goes out: an
    // answer is never held back behind a read that blocks.
    LineReader reader(inFd, [&out] { return out.Flush(); });
    StoredResultView view;
    OutcomeLineWriter writer;
    int status = kExitOk;
    for (;;) {
        std::string_view line;
        const LineReader::Status got = reader.Next(line);
        if (got == LineReader::Status::kLine) {
            const auto plain = path == BatchPath::kFast ? ParsePlainTriple(line) : std::nullopt;
            if (plain) {
                AnswerPlain(*plain, view, writer, out);
            } else if (!AnswerTriple(ReadTriple(line), view, out)) {
                status = kExitUsage;
            }
        } else if (got == LineReader::Status::kLongLine) {
            const Triple triple = ReadLongTriple(reader, kMaxLineLength);
            const std::size_t length = reader.FinishLongLine();
            if (reader.Failed()) {
                break;
            }
            if (length > kMaxLineLength) {
                AnswerLine(ErrorJson(TooLongProblem()), out);
                status = kExitUsage;
            } else if (!AnswerTriple(triple, view, out)) {
                status = kExitUsage;
            }
        } else {
            break;
        }
        if (out.Failed()) {
            break;
        }
    }
    if (!out.Flush()) {
        return ReportIoFailure(errFd, kCannotWrite, out.Error());
    }
    if (reader.Failed()) {
        return ReportIoFailure(errFd, kCannotRead, reader.Error());
    }
    return status;
}

}  // namespace quadroots::cli
