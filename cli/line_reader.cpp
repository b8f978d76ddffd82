#include "cli/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace quadroots::cli {

LineReader::LineReader(int fd, std::size_t maxLength, std::function<bool()> beforeWaiting, PollFunction poll)
    : fd_(fd),
      maxLength_(maxLength),
      beforeWaiting_(std::move(beforeWaiting)),
      poll_(poll),
      buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize))
{
}

LineReader::Status LineReader::Next(std::string_view& line)
{
    for (std::size_t searched = 0;;) {
        const char* const start = buffer_.get() + begin_;
        const std::size_t pending = end_ - begin_;
        // Only the bytes read since the last look can hold the '\n'.
        if (const void* newline = std::memchr(start + searched, '\n', pending - searched)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
            line = std::string_view(start, length);
            begin_ += length + 1;
            return Status::kLine;
        }
        searched = pending;
        if (error_ != 0) {
            return Status::kReadError;
        }
        if (stopped_) {
            return Status::kStopped;
        }
        if (ended_) {
            if (pending == 0) {
                return Status::kEnd;
            }
            if (pending > maxLength_) {
                return Status::kLongLine;
            }
            line = std::string_view(start, pending);
            begin_ = end_;
            return Status::kLine;
        }
        // The unread bytes go to the buffer's start, once: a long line
        // arriving in many reads is not moved again with each.
        if (begin_ != 0) {
            std::memmove(buffer_.get(), start, pending);
            begin_ = 0;
            end_ = pending;
        }
        if (end_ == capacity_ && !Grow()) {
            return Status::kLongLine;
        }
        Fill();
    }
}

bool LineReader::Grow() noexcept
{
    const std::size_t most = maxLength_ + 1;
    if (capacity_ >= most) {
        return false;
    }
    const std::size_t capacity = std::min(2 * capacity_, most);
    std::unique_ptr<char[]> grown;
    try {
        grown = std::make_unique_for_overwrite<char[]>(capacity);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::memcpy(grown.get(), buffer_.get(), end_);
    buffer_ = std::move(grown);
    capacity_ = capacity;
    return true;
}

std::size_t LineReader::SkipLongLine()
{
    std::size_t length = 0;
    for (;;) {
        const char* const start = buffer_.get() + begin_;
        const std::size_t pending = end_ - begin_;
        if (const void* newline = std::memchr(start, '\n', pending)) {
            const auto rest = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
            begin_ += rest + 1;
            return length + rest;
        }
        length += pending;
        begin_ = end_ = 0;
        if (!Fill()) {
            return length;
        }
    }
}

bool LineReader::Fill()
{
    if (ended_ || stopped_ || error_ != 0) {
        return false;
    }
    for (;;) {
        // Anything but input pending (nothing yet, or a signal that cut the
        // look short) goes to the callback, which waits and watches for the
        // signals: a read never starts blocking with a signal unseen.
        pollfd ready{.fd = fd_, .events = POLLIN, .revents = 0};
        if (poll_(&ready, 1, 0) != 1 && !beforeWaiting_()) {
            stopped_ = true;
            return false;
        }
        const ssize_t count = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
        if (count > 0) {
            end_ += static_cast<std::size_t>(count);
            return true;
        }
        if (count == 0) {
            ended_ = true;
            return false;
        }
        // Interrupted, or a descriptor left non-blocking whose input another
        // reader took: look again.
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            error_ = errno;
            return false;
        }
    }
}

}  // namespace quadroots::cli
