#pragma once

#include <string>
#include <string_view>

namespace quadroots::cli {

// Buffered output to a file descriptor in which every write is checked. The
// first failed write(2) is kept and every later call does nothing, so a
// caller can stop at once and report it.
class OutputFile {
public:
    // Takes the descriptor; does not own it. Never fails.
    explicit OutputFile(int fd);

    // Adds `text` to the buffer, writing the buffer out once it holds more
    // than kFlushSize bytes. Returns false once any write has failed.
    bool Append(std::string_view text);
    // Appends one character; as Append.
    bool Append(char character);
    // Writes out everything buffered. Returns false once any write has failed.
    bool Flush();
    // Writes the buffer out if it holds more than kFlushSize bytes, after a
    // writer filled it through Buffer(). Returns false once any write has
    // failed.
    bool FlushIfFull() { return buffer_.size() <= kFlushSize ? !Failed() : Flush(); }

    // The buffer itself, for writers that build their text in place;
    // FlushIfFull or Flush write it out. Never fails.
    [[nodiscard]] std::string& Buffer() noexcept { return buffer_; }

    [[nodiscard]] bool Failed() const noexcept { return error_ != 0; }
    // The errno of the failed write, 0 while none has failed.
    [[nodiscard]] int Error() const noexcept { return error_; }

    // Big enough that a pipe takes one buffer in a handful of writes, small
    // enough to stay in cache.
    static constexpr std::size_t kFlushSize = std::size_t{64} * 1024;

private:
    bool WriteAll(std::string_view bytes);

    int fd_;
    int error_ = 0;
    std::string buffer_;
};

}  // namespace quadroots::cli
