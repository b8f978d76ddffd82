#include "app/display_server_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/environment.h"

namespace quadroots::app {
namespace {

// The value of one of Qt's options ("-platform xcb", or "--platform xcb"),
// empty when it is not given.
std::string_view Option(int argc, const char* const* argv, std::string_view name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument.size() == name.size() + 1 && argument[0] == '-' && argument.substr(1) == name) {
            return argv[i + 1];
        }
    }
    return {};
}

bool XServerReachable(std::string_view display)
{
    if (display.empty()) {
        return false;
    }
    const std::string name(display);
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

// Where the Wayland client library would connect: WAYLAND_DISPLAY
// ("wayland-0" when unset) inside XDG_RUNTIME_DIR, or itself when absolute.
// Probed by hand so that the library's own complaints (printed straight to
// standard error) never come before the sentence.
bool WaylandCompositorReachable()
{
    if (!EnvironmentVariable("WAYLAND_SOCKET").empty()) {
        return true;  // a connection handed over by whoever started us
    }
    std::string path(EnvironmentVariable("WAYLAND_DISPLAY"));
    if (path.empty()) {
        path = "wayland-0";
    }
    if (path.front() != '/') {
        const std::string_view runtime = EnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return false;
        }
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

// Whether the platform named in a Qt platform string ("xcb",
// "wayland:option", "offscreen") can be opened as far as can be told before
// Qt tries: the display servers are probed, other platforms are taken on
// trust.
bool Reachable(std::string_view platform, std::string_view display)
{
    const std::string_view name = platform.substr(0, platform.find(':'));
    if (name == "xcb") {
        return XServerReachable(display);
    }
    if (name.starts_with("wayland")) {
        return WaylandCompositorReachable();
    }
    return !name.empty();
}

}  // namespace

std::optional<std::string> ChoosePlatform(int argc, const char* const* argv)
{
    std::string_view display = Option(argc, argv, "display");
    if (display.empty()) {
        display = EnvironmentVariable("DISPLAY");
    }
    std::string_view named = Option(argc, argv, "platform");
    if (named.empty()) {
        named = EnvironmentVariable("QT_QPA_PLATFORM");
    }
    if (named.empty()) {
        named = "xcb;wayland";
    }
    while (!named.empty()) {
        const std::size_t end = named.find(';');
        const std::string_view platform = named.substr(0, end);
        if (Reachable(platform, display)) {
            return std::string(platform);
        }
        named = end == std::string_view::npos ? std::string_view() : named.substr(end + 1);
    }
    return std::nullopt;
}

void SayNoDisplayServer() noexcept
{
    // Said just before the program ends: a failed write has nowhere left to
    // be reported.
    (void)std::fputs(
        "quadroots: no display can be opened (no X server or Wayland compositor can be reached, or the "
        "platform asked for is not available); quadroots-cli computes the roots without one, for "
        "example: quadroots-cli 1 -3 2\n",
        stderr);
    (void)std::fflush(stderr);
}

}  // namespace quadroots::app
