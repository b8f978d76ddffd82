#pragma once

#include <string>

#include "cli/stored_result_view.h"
#include "solver/failures.h"

namespace quadroots::cli {

// The JSON object that answers one equation, {"result","remark"} and on a
// failure also "failure" (its class) and "message", written by nlohmann-json
// in this key order, without blanks, invalid UTF-8 replaced by U+FFFD.
// `failure` may be null. Never fails (std::bad_alloc aside).
[[nodiscard]] std::string OutcomeJson(const solver::StoredResultView& view, const solver::Exception* failure);

// Writes the same bytes as OutcomeJson, then '\n', without building a JSON
// value: the keys are fixed, and each text goes through AppendJsonString.
// Batch answers repeat the same few result and remark texts ("no roots",
// the linear remark, ""), so the writer remembers the last of each found
// plain and skips checking it again.
class OutcomeLineWriter {
public:
    // Appends the line to `out`. Never fails (std::bad_alloc aside).
    void Append(std::string& out, const solver::StoredResultView& view, const solver::Exception* failure);

private:
    std::string plainResult_;
    std::string plainRemark_;
};

// {"error": problem} as nlohmann-json writes it. Never fails.
[[nodiscard]] std::string ErrorJson(std::string_view problem);

}  // namespace quadroots::cli
