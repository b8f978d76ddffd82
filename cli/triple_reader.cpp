#include "cli/triple_reader.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/plain_json.h"
#include "solver/number_settings.h"

namespace quadroots::cli {
namespace {

using Json = nlohmann::ordered_json;

class TripleSax final : public nlohmann::json_sax<Json> {
public:
    // Every number the parser reads stands for the literal `literal` holds
    // (ParserInput).
    explicit TripleSax(std::string& literal) : literal_(literal) {}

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

    bool Number()
    {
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

    std::string& literal_;
    Triple result_;
    std::size_t depth_ = 0;
    std::size_t count_ = 0;
    bool shapeOk_ = true;
    bool syntaxError_ = false;
};

// The bytes of a line as the parser is given them: outside strings, each run
// of number characters that is a valid number literal is kept in `literal`
// and handed on as "0" (one run is pending at a time: the parser reports a
// number as soon as it has read the byte after it); any other run as it
// stands, for the parser to refuse. A NUL byte becomes 0x01, which the
// parser refuses inside a string and out. `Source::Next()` gives the line's
// next byte, or -1 at its end.
template <typename Source>
class ParserInput {
public:
    explicit ParserInput(Source source) : source_(std::move(source)) {}

    [[nodiscard]] std::string& Literal() noexcept { return literal_; }

    int Next()
    {
        if (replacementAt_ < replacement_.size()) {
            return static_cast<unsigned char>(replacement_[replacementAt_++]);
        }
        int byte = held_;
        held_ = kNone;
        if (byte == kNone) {
            byte = source_.Next();
        }
        if (byte == 0) {
            return 1;
        }
        if (inString_) {
            if (escaped_) {
                escaped_ = false;
            } else if (byte == '\\') {
                escaped_ = true;
            } else if (byte == '"') {
                inString_ = false;
            }
            return byte;
        }
        if (byte == '"') {
            inString_ = true;
            return byte;
        }
        if (byte != '-' && (byte < '0' || byte > '9')) {
            return byte;
        }
        literal_.assign(1, static_cast<char>(byte));
        int next = source_.Next();
        for (; next >= 0 && IsNumberByte(next); next = source_.Next()) {
            literal_.push_back(static_cast<char>(next));
        }
        held_ = next < 0 ? kEnd : next;
        if (IsJsonNumber(literal_)) {
            replacement_.clear();
        } else {
            replacement_ = literal_;
            literal_.clear();
        }
        replacementAt_ = 0;
        return replacement_.empty() ? '0' : static_cast<unsigned char>(replacement_[replacementAt_++]);
    }

private:
    static constexpr int kNone = -2;  // no byte held back
    static constexpr int kEnd = -1;   // the end of the line, held back

    Source source_;
    std::string literal_;
    std::string replacement_;
    std::size_t replacementAt_ = 0;
    int held_ = kNone;
    bool inString_ = false;
    bool escaped_ = false;
};

// A line in memory.
class LineSource {
public:
    explicit LineSource(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}
    int Next() noexcept { return at_ == end_ ? -1 : static_cast<unsigned char>(*at_++); }

private:
    const char* at_;
    const char* end_;
};

// ParserInput's bytes as an input iterator, so the parser pulls them one at
// a time; the default-constructed one is the end. A byte is taken only when
// the parser looks at it, never ahead: a number's literal must still be the
// one pending when the parser reports that number.
template <typename Input>
class InputIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    InputIterator() = default;
    explicit InputIterator(Input& input) : input_(&input) {}

    char operator*() const { return static_cast<char>(Byte()); }
    InputIterator& operator++()
    {
        Byte();
        taken_ = false;
        return *this;
    }
    InputIterator operator++(int)
    {
        InputIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const InputIterator& other) const { return AtEnd() == other.AtEnd(); }

private:
    [[nodiscard]] bool AtEnd() const { return input_ == nullptr || Byte() < 0; }
    int Byte() const
    {
        if (!taken_) {
            byte_ = input_->Next();
            taken_ = true;
        }
        return byte_;
    }

    Input* input_ = nullptr;
    mutable int byte_ = -1;
    mutable bool taken_ = false;
};

template <typename Source>
Triple Read(Source source)
{
    ParserInput<Source> input(std::move(source));
    TripleSax handler(input.Literal());
    Json::sax_parse(InputIterator<ParserInput<Source>>(input), InputIterator<ParserInput<Source>>(), &handler);
    return handler.Take();
}

}  // namespace

Triple ReadTriple(std::string_view line) { return Read(LineSource(line)); }

}  // namespace quadroots::cli
