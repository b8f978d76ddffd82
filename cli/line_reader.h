#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <poll.h>
#include <string_view>

namespace quadroots::cli {

// Lines from a file descriptor through one buffer, which starts at
// kBufferSize and grows only as far as the longest line taken, so memory
// stays the same however many lines come. A line longer than the limit is
// skipped byte by byte and never stored.
class LineReader {
public:
    enum class Status {
        kLine,       // `line` holds the next line, without its '\n'
        kLongLine,   // the next line is longer than the limit, or than the memory
                     // to hold it: skip it with SkipLongLine
        kEnd,        // the input has ended
        kReadError,  // read(2) failed; Error() says why
        kStopped,    // the idle callback asked to stop
    };

    // How the reader asks whether input is pending: poll(2), or a stand-in
    // that shows the reader a poll interrupted by a signal.
    using PollFunction = int (*)(pollfd*, nfds_t, int);

    // Reads `fd` (not owned), lines of at most `maxLength` bytes without
    // their '\n'. `beforeWaiting` runs before any read that would have to
    // wait for more input (a pipe or terminal with nothing pending yet), so
    // answers can be written out first, and again whenever a signal cut
    // short the look for input or a read; when it returns false, reading
    // stops with kStopped. Never fails (std::bad_alloc aside).
    LineReader(int fd, std::size_t maxLength, std::function<bool()> beforeWaiting, PollFunction poll = ::poll);

    // The next line. As std::getline: a last line without '\n' still counts,
    // an empty input has no lines. The view stays valid until the next call.
    // Never fails: a read error is returned as kReadError, and a line the
    // buffer cannot grow to hold as kLongLine.
    Status Next(std::string_view& line);

    // After kLongLine: skips the rest of the line without storing it and
    // returns the line's whole length in bytes. Never fails.
    std::size_t SkipLongLine();

    [[nodiscard]] bool Failed() const noexcept { return error_ != 0; }
    // Whether the idle callback asked to stop: a long line cut off by it
    // never ended, so it must not be answered. Never fails.
    [[nodiscard]] bool Stopped() const noexcept { return stopped_; }
    // The errno of the failed read, 0 while none has failed.
    [[nodiscard]] int Error() const noexcept { return error_; }

    // The buffer's first size: lines up to it need nothing more.
    static constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

private:
    // Reads more bytes after end_; false at the end of the input, on a read
    // error or when asked to stop.
    bool Fill();
    // Doubles the buffer, up to one byte more than the longest line (room
    // for its '\n'); false when it is that size already or memory is short.
    bool Grow() noexcept;

    int fd_;
    std::size_t maxLength_;
    std::function<bool()> beforeWaiting_;
    PollFunction poll_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = kBufferSize;
    std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
    int error_ = 0;
};

}  // namespace quadroots::cli
