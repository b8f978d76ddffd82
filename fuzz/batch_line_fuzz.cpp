// libFuzzer target over one batch line.
//
// Whatever the bytes, reading the line must not crash or leak. The plain
// reader, whenever it takes the line, must find the three texts the batch
// reader finds, numbers included. Where the line holds no number (the DOM
// refuses numbers beyond the double range, the batch reader does not), the
// batch reader must find what nlohmann-json's own DOM parser finds: not
// JSON, the wrong shape, or the same three strings. A NUL byte makes any line
// not JSON.

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli/plain_json.h"
#include "cli/triple_reader.h"

namespace {

using quadroots::cli::Triple;
using Json = nlohmann::json;

// Whether a digit or '-' stands outside every string: there the batch
// reader reads a number literal, which the DOM may refuse (1e999).
bool MayHoldNumber(std::string_view line)
{
    bool inString = false;
    bool escaped = false;
    for (const char byte : line) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (byte == '\\') {
                escaped = true;
            } else if (byte == '"') {
                inString = false;
            }
        } else if (byte == '"') {
            inString = true;
        } else if (byte == '-' || (byte >= '0' && byte <= '9')) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const Triple triple = quadroots::cli::ReadTriple(line);
    const bool nul = line.find('\0') != std::string_view::npos;
    if (nul && triple.kind != Triple::Kind::kNotJson) {
        std::abort();
    }
    std::string numbers;
    if (const auto plain = quadroots::cli::ParsePlainTriple(line, numbers)) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (triple.kind != Triple::Kind::kTexts || (*plain)[i] != triple.texts[i]) {
                std::abort();
            }
        }
    }
    if (nul || MayHoldNumber(line)) {
        return 0;
    }
    const Json parsed = Json::parse(line, nullptr, false);
    Triple::Kind expected = Triple::Kind::kNotJson;
    if (!parsed.is_discarded()) {
        const bool texts = parsed.is_array() && parsed.size() == 3 && parsed[0].is_string() && parsed[1].is_string() &&
                           parsed[2].is_string();
        expected = texts ? Triple::Kind::kTexts : Triple::Kind::kWrongShape;
    }
    if (triple.kind != expected) {
        std::abort();
    }
    if (expected == Triple::Kind::kTexts) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (triple.texts[i] != parsed[i].get_ref<const std::string&>()) {
                std::abort();
            }
        }
    }
    return 0;
}
