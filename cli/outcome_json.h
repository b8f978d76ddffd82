#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cli/stored_result_view.h"
#include "solver/failures.h"

namespace quadroots::cli {

// The JSON object that answers one equation, {"result","remark"} and on a
// failure also "failure" (its class) and "message", written by nlohmann-json
// in this key order, without blanks, invalid UTF-8 replaced by U+FFFD.
// `failure` may be null. Never fails (std::bad_alloc aside).
[[nodiscard]] std::string OutcomeJson(const StoredResultView& view, const solver::Exception* failure);

// Solves the equation into `view` and answers it as OutcomeJson does, with
// the failure when one is raised. Never fails (std::bad_alloc aside).
[[nodiscard]] std::string SolveToJson(std::string_view a, std::string_view b, std::string_view c,
                                      StoredResultView& view);

// Writes the same bytes as OutcomeJson, then '\n', without building a JSON
// value: the keys are fixed, and each text goes through AppendJsonString.
// Batch answers repeat the same few Cyrillic texts ("no roots", the
// remarks, the prompts), which cost most to check, so the writer remembers
// the last few of them it found plain; ASCII texts (the roots) are checked
// eight bytes at a time.
class OutcomeLineWriter {
public:
    // Appends the line to `out`. Never fails (std::bad_alloc aside).
    void Append(std::string& out, const StoredResultView& view, const solver::Exception* failure);

private:
    // Whether `text` is plain, from memory when it can.
    bool IsPlain(const std::string& text);

    std::array<std::string, 16> unicodePlain_;
    std::size_t nextSlot_ = 0;
};

// {"error": problem} as nlohmann-json writes it. Never fails.
[[nodiscard]] std::string ErrorJson(std::string_view problem);

}  // namespace quadroots::cli
