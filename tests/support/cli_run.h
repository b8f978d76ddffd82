#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace quadroots::testing {

// An anonymous in-memory file: the front end reads and writes it through a
// real descriptor, as it does the process's standard files.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("cli-test", 0))
    {
        if (fd_ < 0) {
            throw std::runtime_error("memfd_create failed");
        }
    }
    explicit MemoryFile(std::string_view content) : MemoryFile()
    {
        for (std::size_t done = 0; done < content.size();) {
            const ssize_t n = ::write(fd_, content.data() + done, content.size() - done);
            if (n <= 0) {
                throw std::runtime_error("cannot fill the memory file");
            }
            done += static_cast<std::size_t>(n);
        }
        ::lseek(fd_, 0, SEEK_SET);
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    [[nodiscard]] int Fd() const noexcept { return fd_; }

    // Everything written to the file so far.
    [[nodiscard]] std::string Content() const
    {
        std::string content;
        char chunk[65536];
        for (off_t offset = 0;;) {
            const ssize_t n = ::pread(fd_, chunk, sizeof chunk, offset);
            if (n <= 0) {
                return content;
            }
            content.append(chunk, static_cast<std::size_t>(n));
            offset += n;
        }
    }

private:
    int fd_;
};

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the front end on `args` with `input` as standard input.
inline CliRun RunWith(std::vector<std::string_view> args, std::string_view input = {})
{
    const MemoryFile in(input);
    const MemoryFile out;
    const MemoryFile err;
    const int status = cli::RunCli(args, {.in = in.Fd(), .out = out.Fd(), .err = err.Fd()});
    return {status, out.Content(), err.Content()};
}

}  // namespace quadroots::testing
