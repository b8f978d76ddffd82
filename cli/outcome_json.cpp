#include "cli/outcome_json.h"

#include <nlohmann/json.hpp>

#include "cli/plain_json.h"

namespace quadroots::cli {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& object)
{
    // Arguments and batch strings are UTF-8 as the user typed them; a byte
    // that is not valid UTF-8 becomes U+FFFD rather than aborting the run.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// AppendJsonString, with `plain` the last text found plain.
void AppendRemembered(std::string& out, const std::string& text, std::string& plain)
{
    if (text == plain || IsPlainJsonText(text)) {
        if (text != plain) {
            plain = text;
        }
        out.push_back('"');
        out.append(text);
        out.push_back('"');
    } else {
        AppendJsonString(out, text);
    }
}

}  // namespace

std::string OutcomeJson(const solver::StoredResultView& view, const solver::Exception* failure)
{
    Json object{{"result", view.Result()}, {"remark", view.Remark()}};
    if (failure != nullptr) {
        object["failure"] = failure->ClassName();
        object["message"] = failure->Message();
    }
    return Dump(object);
}

void OutcomeLineWriter::Append(std::string& out, const solver::StoredResultView& view,
                               const solver::Exception* failure)
{
    out.append(R"({"result":)");
    AppendRemembered(out, view.Result(), plainResult_);
    out.append(R"(,"remark":)");
    AppendRemembered(out, view.Remark(), plainRemark_);
    if (failure != nullptr) {
        out.append(R"(,"failure":)");
        AppendJsonString(out, failure->ClassName());
        out.append(R"(,"message":)");
        AppendJsonString(out, failure->Message());
    }
    out.append("}\n");
}

std::string ErrorJson(std::string_view problem)
{
    return Dump(Json{{"error", problem}});
}

}  // namespace quadroots::cli
