#include "cli/outcome_json.h"

#include <nlohmann/json.hpp>

#include "cli/plain_json.h"
#include "solver/solve_equation.h"

namespace quadroots::cli {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& object)
{
    // Arguments and batch strings are UTF-8 as the user typed them; a byte
    // that is not valid UTF-8 becomes U+FFFD rather than aborting the run.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string OutcomeJson(const StoredResultView& view, const solver::Exception* failure)
{
    Json object{{"result", view.Result()}, {"remark", view.Remark()}};
    if (failure != nullptr) {
        object["failure"] = failure->ClassName();
        object["message"] = failure->Message();
    }
    return Dump(object);
}

std::string SolveToJson(std::string_view a, std::string_view b, std::string_view c, StoredResultView& view)
{
    try {
        solver::SolveEquation(a, b, c, view);
        return OutcomeJson(view, nullptr);
    } catch (const solver::Exception& failure) {
        return OutcomeJson(view, &failure);
    }
}

bool OutcomeLineWriter::IsPlain(const std::string& text)
{
    for (const std::string& known : unicodePlain_) {
        if (known == text) {
            return true;
        }
    }
    switch (ClassifyJsonText(text)) {
    case PlainText::kNeedsEscaping:
        return false;
    case PlainText::kAscii:
        return true;
    case PlainText::kUnicode:
        break;
    }
    unicodePlain_[nextSlot_] = text;
    nextSlot_ = (nextSlot_ + 1) % unicodePlain_.size();
    return true;
}

void OutcomeLineWriter::Append(std::string& out, const StoredResultView& view, const solver::Exception* failure)
{
    constexpr std::string_view kResult = R"({"result":")";
    constexpr std::string_view kRemark = R"(","remark":")";
    constexpr std::string_view kEnd = "\"}\n";
    const std::string& result = view.Result();
    const std::string& remark = view.Remark();
    if (failure == nullptr && IsPlain(result) && IsPlain(remark)) {
        // The common line, in one step: {"result":"...","remark":"..."}
        std::size_t at = out.size();
        out.resize(at + kResult.size() + result.size() + kRemark.size() + remark.size() + kEnd.size());
        for (const std::string_view piece :
             {kResult, std::string_view(result), kRemark, std::string_view(remark), kEnd}) {
            piece.copy(out.data() + at, piece.size());
            at += piece.size();
        }
        return;
    }
    out.append(R"({"result":)");
    AppendJsonString(out, result);
    out.append(R"(,"remark":)");
    AppendJsonString(out, remark);
    if (failure != nullptr) {
        out.append(R"(,"failure":)");
        AppendJsonString(out, failure->ClassName());
        out.append(R"(,"message":)");
        AppendJsonString(out, failure->Message());
    }
    out.append("}\n");
}

std::string ErrorJson(std::string_view problem) { return Dump(Json{{"error", problem}}); }

}  // namespace quadroots::cli
