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

namespace quadroots::cli {
namespace {

constexpr std::string_view kNotJson = "the line is not valid JSON";
// Numbers are taken too; the words are kept as scripts may match them.
constexpr std::string_view kWrongShape = "expected a JSON array of three strings [a, b, c]";
std::string TooLongProblem() { return "the line is longer than " + std::to_string(kMaxLineLength) + " bytes"; }

// Any line the plain reader did not take: nlohmann-json parsed it. Returns
// false for a malformed line.
bool AnswerTriple(const Triple& triple, StoredResultView& view, OutcomeWriter& writer, std::string& out)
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
    writer.SolveAndAppend(out, triple.texts[0], triple.texts[1], triple.texts[2], view);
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
    OutcomeWriter writer;
    int status = kExitOk;
    for (;;) {
        std::string_view line;
        const LineReader::Status got = reader.Next(line);
        if (got == LineReader::Status::kLine) {
            const auto plain = path == BatchPath::kFast ? ParsePlainTriple(line) : std::nullopt;
            if (plain) {
                writer.SolveAndAppend(out.Buffer(), (*plain)[0], (*plain)[1], (*plain)[2], view);
            } else if (!AnswerTriple(ReadTriple(line), view, writer, out.Buffer())) {
                status = kExitUsage;
            }
            out.FlushIfFull();
        } else if (got == LineReader::Status::kLongLine) {
            const Triple triple = ReadLongTriple(reader, kMaxLineLength);
            const std::size_t length = reader.FinishLongLine();
            if (reader.Failed()) {
                break;
            }
            if (length > kMaxLineLength) {
                AppendErrorLine(out.Buffer(), TooLongProblem());
                status = kExitUsage;
            } else if (!AnswerTriple(triple, view, writer, out.Buffer())) {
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
