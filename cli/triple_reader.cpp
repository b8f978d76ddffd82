#include "cli/triple_reader.h"

#include <iterator>
#include <nlohmann/json.hpp>

namespace quadroots::cli {
namespace {

using Json = nlohmann::ordered_json;

class TripleSax final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Other(); }
    bool boolean(bool /*value*/) override { return Other(); }
    bool number_integer(number_integer_t /*value*/) override { return Other(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return Other(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Other(); }
    bool binary(binary_t& /*value*/) override { return Other(); }
    bool string(string_t& value) override
    {
        if (depth_ != 1 || count_ == result_.texts.size()) {
            return Other();
        }
        if (shapeOk_) {
            result_.texts[count_] = std::move(value);
        }
        ++count_;
        return true;
    }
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
    // Anything but the top array and its strings: the shape is wrong, and
    // reading goes on only to find whether the JSON is valid.
    bool Other()
    {
        if (shapeOk_) {
            shapeOk_ = false;
            result_.texts = {};
        }
        return true;
    }

    Triple result_;
    std::size_t depth_ = 0;
    std::size_t count_ = 0;
    bool shapeOk_ = true;
    bool syntaxError_ = false;
};

// The bytes of a long line as an input iterator, so the parser pulls them
// from the reader's buffer one at a time; the default-constructed one is
// the end.
class LongLineIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    LongLineIterator() = default;
    LongLineIterator(LineReader& reader, std::size_t limit) : reader_(&reader), limit_(limit) { Advance(); }

    char operator*() const { return static_cast<char>(byte_); }
    LongLineIterator& operator++()
    {
        Advance();
        return *this;
    }
    LongLineIterator operator++(int)
    {
        LongLineIterator before = *this;
        Advance();
        return before;
    }
    bool operator==(const LongLineIterator& other) const { return AtEnd() == other.AtEnd(); }

private:
    [[nodiscard]] bool AtEnd() const { return reader_ == nullptr || byte_ < 0; }
    void Advance() { byte_ = reader_->NextLongByte(limit_); }

    LineReader* reader_ = nullptr;
    std::size_t limit_ = 0;
    int byte_ = -1;
};

template <typename Iterator>
Triple Read(Iterator first, Iterator last)
{
    TripleSax handler;
    Json::sax_parse(std::move(first), std::move(last), &handler);
    return handler.Take();
}

}  // namespace

Triple ReadTriple(std::string_view line) { return Read(line.begin(), line.end()); }

Triple ReadLongTriple(LineReader& reader, std::size_t limit)
{
    return Read(LongLineIterator(reader, limit), LongLineIterator());
}

}  // namespace quadroots::cli
