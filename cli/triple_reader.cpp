#include "cli/triple_reader.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/plain_json.h"
#include "solver/number_settings.h"

namespace quadroots::cli {
namespace {

using Json = nlohmann::ordered_json;

// A line cut into the pieces the parser's input is made of: outside
// strings, each run of number characters that starts with a digit or "-"
// (the parser's own number tokens start so) is one piece, a literal when it
// is a valid JSON number, and every other byte is a piece of its own.
struct Piece {
    std::string_view bytes;  // empty at the end of the line
    bool literal = false;
};

class LineScanner {
public:
    explicit LineScanner(std::string_view line) : rest_(line) {}

    // The next piece. Never fails.
    Piece Next() noexcept
    {
        if (rest_.empty()) {
            return {};
        }
        const char byte = rest_.front();
        std::size_t length = 1;
        if (inString_) {
            if (escaped_) {
                escaped_ = false;
            } else if (byte == '\\') {
                escaped_ = true;
            } else if (byte == '"') {
                inString_ = false;
            }
        } else if (byte == '"') {
            inString_ = true;
        } else if (byte == '-' || (byte >= '0' && byte <= '9')) {
            while (length < rest_.size() && IsNumberByte(static_cast<unsigned char>(rest_[length]))) {
                ++length;
            }
            const std::string_view run = rest_.substr(0, length);
            rest_.remove_prefix(length);
            return {run, IsJsonNumber(run)};
        }
        const std::string_view piece = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return {piece, false};
    }

private:
    std::string_view rest_;
    bool inString_ = false;
    bool escaped_ = false;
};

// The line as the parser is given it: each valid number literal as "0",
// which the parser reads as a number of its own without converting the
// literal (and so without refusing one beyond the double range); any other
// run of number characters as it stands, for the parser to refuse; a NUL
// byte as 0x01, which the parser refuses inside a string and out (taking
// NUL for the end of the input, it would not). The JSON stays valid or
// invalid as it was.
std::string ParserText(std::string_view line)
{
    std::string text;
    text.reserve(line.size());
    LineScanner scanner(line);
    for (Piece piece = scanner.Next(); !piece.bytes.empty(); piece = scanner.Next()) {
        if (piece.literal) {
            text.push_back('0');
        } else if (piece.bytes == std::string_view("\0", 1)) {
            text.push_back('\x01');
        } else {
            text.append(piece.bytes);
        }
    }
    return text;
}

class TripleSax final : public nlohmann::json_sax<Json> {
public:
    // The parser reads `line` as ParserText gives it.
    explicit TripleSax(std::string_view line) : literals_(line) {}

    bool null() override { return Other(); }
    bool boolean(bool /*value*/) override { return Other(); }
    bool number_integer(number_integer_t /*value*/) override { return Number(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return Number(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Number(); }
    bool binary(binary_t& /*value*/) override { return Other(); }
    bool string(string_t& value) override { return Coefficient(value); }
    bool start_object(std::size_t /*size*/) override
    {
        ++depth_;
        return Other();
    }
    bool key(string_t& /*value*/) override { return true; }
    bool end_object() override
    {
        --depth_;
        return true;
    }
    bool start_array(std::size_t /*size*/) override
    {
        ++depth_;
        return depth_ == 1 || Other();
    }
    bool end_array() override
    {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override
    {
        syntaxError_ = true;
        return false;
    }

    Triple Take()
    {
        if (syntaxError_) {
            result_.kind = Triple::Kind::kNotJson;
        } else if (!shapeOk_ || count_ != result_.texts.size()) {
            result_.kind = Triple::Kind::kWrongShape;
        } else {
            result_.kind = Triple::Kind::kTexts;
        }
        if (result_.kind != Triple::Kind::kTexts) {
            result_.texts = {};
        }
        return std::move(result_);
    }

private:
    bool Coefficient(std::string& text)
    {
        if (depth_ != 1 || count_ == result_.texts.size()) {
            return Other();
        }
        if (shapeOk_) {
            result_.texts[count_] = std::move(text);
        }
        ++count_;
        return true;
    }

    // The parser reports the numbers it reads one event each, in the order
    // of the line, as its SAX interface is documented to: the next valid
    // literal of the line is the one this number stands for.
    bool Number()
    {
        Piece piece;
        do {
            piece = literals_.Next();
        } while (!piece.bytes.empty() && !piece.literal);
        literal_.assign(piece.bytes);
        const std::string_view separator = solver::DecimalSeparator();
        if (separator != "." && depth_ == 1) {
            if (const std::size_t point = literal_.find('.'); point != std::string::npos) {
                literal_.replace(point, 1, separator);
            }
        }
        return Coefficient(literal_);
    }

    // Anything but the top array and its coefficients: the shape is wrong, and
    // reading goes on only to find whether the JSON is valid.
    bool Other()
    {
        if (shapeOk_) {
            shapeOk_ = false;
            result_.texts = {};
        }
        return true;
    }

    LineScanner literals_;
    std::string literal_;
    Triple result_;
    std::size_t depth_ = 0;
    std::size_t count_ = 0;
    bool shapeOk_ = true;
    bool syntaxError_ = false;
};

}  // namespace

Triple ReadTriple(std::string_view line)
{
    TripleSax handler(line);
    Json::sax_parse(ParserText(line), &handler);
    return handler.Take();
}

}  // namespace quadroots::cli
