#include "app/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "app/environment.h"

namespace quadroots::app {
namespace {

bool IsSocket(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Whether PATH names a folder holding an executable dbus-launch, the
// program libdbus runs to start a bus.
bool DbusLaunchOnPath()
{
    std::string_view path = EnvironmentVariable("PATH");
    while (!path.empty()) {
        const std::size_t colon = path.find(':');
        std::string_view folder = path.substr(0, colon);
        // An empty entry means the current folder.
        std::string candidate = folder.empty() ? std::string(".") : std::string(folder);
        candidate += "/dbus-launch";
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        if (colon == std::string_view::npos) {
            break;
        }
        path.remove_prefix(colon + 1);
    }
    return false;
}

}  // namespace

void KeepSessionBusFromAutolaunching()
{
    if (!EnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").empty()) {
        return;
    }
    if (const std::string_view runtime = EnvironmentVariable("XDG_RUNTIME_DIR");
        !runtime.empty() && IsSocket(std::string(runtime) + "/bus")) {
        return;
    }
    if (DbusLaunchOnPath()) {
        return;
    }
    // With no address the library would run dbus-launch (in a forked child,
    // which fails) on every start. An address that no bus listens at fails
    // at once instead: connecting to /dev/null is refused.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
}

}  // namespace quadroots::app
