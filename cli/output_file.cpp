#include "cli/output_file.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace quadroots::cli {

OutputFile::OutputFile(int fd) : fd_(fd) {}

bool OutputFile::Append(std::string_view text)
{
    if (Failed()) {
        return false;
    }
    if (buffer_.size() + text.size() <= kFlushSize) {
        buffer_.append(text);
        return true;
    }
    // A text that does not fit goes out right after the buffer, without
    // being copied in.
    return Flush() && WriteAll(text);
}

bool OutputFile::Append(char character)
{
    if (Failed()) {
        return false;
    }
    buffer_.push_back(character);
    return buffer_.size() <= kFlushSize || Flush();
}

bool OutputFile::Flush()
{
    if (Failed()) {
        return false;
    }
    const bool written = WriteAll(buffer_);
    buffer_.clear();
    return written;
}

bool OutputFile::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor left non-blocking by the caller: wait until it
            // takes more instead of spinning.
            pollfd ready{.fd = fd_, .events = POLLOUT, .revents = 0};
            ::poll(&ready, 1, -1);
        } else if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
    return true;
}

}  // namespace quadroots::cli
