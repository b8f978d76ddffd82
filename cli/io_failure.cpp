#include "cli/io_failure.h"

#include <cstring>
#include <string>
#include <unistd.h>

#include "cli/cli.h"

namespace quadroots::cli {

int ReportIoFailure(int fd, std::string_view what, int error)
{
    std::string line = "quadroots-cli: ";
    line.append(what).append(": ").append(std::strerror(error)).push_back('\n');
    [[maybe_unused]] const ssize_t ignored = ::write(fd, line.data(), line.size());
    return kExitIoError;
}

}  // namespace quadroots::cli
