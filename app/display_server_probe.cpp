#include "app/display_server_probe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace quadroots::app {
namespace {

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

bool DisplayServerReachable()
{
    const std::string_view platform = Variable("QT_QPA_PLATFORM");
    if (!platform.empty() && !platform.starts_with("xcb")) {
        return true;
    }
    if (platform.empty() && !Variable("WAYLAND_DISPLAY").empty()) {
        return true;
    }
    if (Variable("DISPLAY").empty()) {
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

std::string NoDisplayServerMessage()
{
    return "quadroots: no display can be opened (DISPLAY is not set, or its X server cannot be reached); "
           "quadroots-cli computes the roots without one, for example: quadroots-cli 1 -3 2";
}

}  // namespace quadroots::app
