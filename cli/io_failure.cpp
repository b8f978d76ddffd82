/*
 * Builds the one-line report of a failed read or write and sends messages to a descriptor without
 * checking the result.
 */
#include "cli/io_failure.h"

#include <cstring>
#include <string>
#include <unistd.h>

#include "cli/exit_status_and_files.h"

namespace quadroots::cli {

int ReportIoFailure(int fd, std::string_view what, int error)
{
    std::string line = "quadroots-cli: ";
    // `error` is an errno value the caller saved, as later calls may change errno itself.
    line.append(what).append(": ").append(std::strerror(error)).push_back('\n');
    WriteLastResort(fd, line);
    return kExitIoError;
}

void WriteLastResort(int fd, std::string_view text) noexcept
{
    [[maybe_unused]] const ssize_t ignored = ::write(fd, text.data(), text.size());
}

}  // namespace quadroots::cli
