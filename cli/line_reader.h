#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <poll.h>
#include <string_view>

namespace quadroots::cli {

// Lines from a file descriptor through one fixed buffer, so memory stays the
// same whatever the input. A line that fits the buffer is handed out whole;
// a longer one is handed out byte by byte and never stored.
class LineReader {
public:
    enum class Status {
        kLine,       // `line` holds the next line, without its '\n'
        kLongLine,   // the next line is longer than the buffer: read it with NextLongByte
        kEnd,        // the input has ended
        kReadError,  // read(2) failed; Error() says why
        kStopped,    // the idle callback asked to stop
    };

    // How the reader asks whether input is pending: poll(2), or a stand-in
    // that shows the reader a poll interrupted by a signal.
    using PollFunction = int (*)(pollfd*, nfds_t, int);

    // Reads `fd` (not owned). `beforeWaiting` runs before any read that
    // would have to wait for more input (a pipe or terminal with nothing
    // pending yet), so answers can be written out first, and again whenever
    // a signal cut short the look for input or a read; when it returns
    // false, reading stops with kStopped. Never fails.
    LineReader(int fd, std::function<bool()> beforeWaiting, PollFunction poll = ::poll);

    // The next line. As std::getline: a last line without '\n' still counts,
    // an empty input has no lines. The view stays valid until the next call.
    // Never fails: a read error is returned as kReadError.
    Status Next(std::string_view& line);

    // After kLongLine: the next byte of that line, or -1 at its end (its
    // '\n', the end of the input, a read error) or once `limit` bytes of it
    // were handed out. Never fails.
    int NextLongByte(std::size_t limit);
    // After kLongLine: skips the rest of the line without storing it and
    // returns the line's whole length in bytes. Never fails.
    std::size_t FinishLongLine();

    [[nodiscard]] bool Failed() const noexcept { return error_ != 0; }
    // Whether the idle callback asked to stop: a long line cut off by it
    // never ended, so it must not be answered. Never fails.
    [[nodiscard]] bool Stopped() const noexcept { return stopped_; }
    // The errno of the failed read, 0 while none has failed.
    [[nodiscard]] int Error() const noexcept { return error_; }

    static constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

private:
    // Reads more bytes after end_; false at the end of the input, on a read
    // error or when asked to stop.
    bool Fill();

    int fd_;
    std::function<bool()> beforeWaiting_;
    PollFunction poll_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
    int error_ = 0;
    std::size_t longLength_ = 0;  // bytes of the long line consumed so far
    bool longLineOver_ = false;   // its '\n' or the input's end was reached
};

}  // namespace quadroots::cli
