#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace quadroots::cli {

LineReader::LineReader(int fd, std::function<bool()> beforeWaiting, PollFunction poll)
    : fd_(fd), beforeWaiting_(std::move(beforeWaiting)), poll_(poll), buffer_(std::make_unique<char[]>(kBufferSize))
{
}

LineReader::Status LineReader::Next(std::string_view& line)
{
    for (;;) {
        const char* const start = buffer_.get() + begin_;
        const std::size_t pending = end_ - begin_;
        if (const void* newline = std::memchr(start, '\n', pending)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
            line = std::string_view(start, length);
            begin_ += length + 1;
            return Status::kLine;
        }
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
            line = std::string_view(start, pending);
            begin_ = end_;
            return Status::kLine;
        }
        std::memmove(buffer_.get(), start, pending);
        begin_ = 0;
        end_ = pending;
        if (end_ == kBufferSize) {
            longLength_ = 0;
            longLineOver_ = false;
            return Status::kLongLine;
        }
        Fill();
    }
}

int LineReader::NextLongByte(std::size_t limit)
{
    if (longLineOver_ || longLength_ >= limit) {
        return -1;
    }
    if (begin_ == end_) {
        begin_ = end_ = 0;
        if (!Fill()) {
            longLineOver_ = true;
            return -1;
        }
    }
    const char byte = buffer_[begin_++];
    if (byte == '\n') {
        longLineOver_ = true;
        return -1;
    }
    ++longLength_;
    return static_cast<unsigned char>(byte);
}

std::size_t LineReader::FinishLongLine()
{
    while (!longLineOver_) {
        const char* const start = buffer_.get() + begin_;
        const std::size_t pending = end_ - begin_;
        if (const void* newline = std::memchr(start, '\n', pending)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
            longLength_ += length;
            begin_ += length + 1;
            longLineOver_ = true;
        } else {
            longLength_ += pending;
            begin_ = end_ = 0;
            if (!Fill()) {
                longLineOver_ = true;
            }
        }
    }
    return longLength_;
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
        const ssize_t count = ::read(fd_, buffer_.get() + end_, kBufferSize - end_);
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
