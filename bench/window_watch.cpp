// The start-up benchmark's stopwatch: launches a program and watches, as
// another X client, for its window to be mapped and then to show its
// complete picture.
//
//   window_watch --record DIR NAME -- COMMAND...
//       runs COMMAND, waits for its window named NAME (exactly) to be mapped,
//       and for 0.5 to 1.7 s after that stores every distinct content of the
//       window in DIR (a blinking caret gives two): the window once settled.
//   window_watch --frames DIR NAME -- COMMAND...
//       runs COMMAND and prints "MAPPED PAINTED" in microseconds from the
//       launch: when the window became viewable, and when its pixels first
//       equalled one of the settled contents stored in DIR.
//
// In both modes the program is then left running for a moment (so that
// whatever it does after its first picture counts in its peak memory) and
// ended with SIGTERM, sent to the process the window names as its own
// (_NET_WM_PID), so COMMAND may be a wrapper such as /usr/bin/time. Exit
// status 0, or 1 when the window did not appear or never settled within
// five seconds.
//
// Both are seen from the X server, the same way for any program: viewable
// is polled every 0.2 ms, the pixels (one GetImage of the whole window, a
// heavier request that the server must serve between the program's own)
// every 1 ms.

#include <xcb/xcb.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Pixels = std::vector<unsigned char>;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

struct Watcher {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t netWmName = 0;
    xcb_atom_t utf8String = 0;
    xcb_atom_t netWmPid = 0;
    std::vector<xcb_window_t> created;  // windows made since the launch
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    auto reply = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Property(const Watcher& watcher, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    auto reply = Own(xcb_get_property_reply(
        watcher.connection, xcb_get_property(watcher.connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 8) {
        return {};
    }
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Collects the top-level windows created since the last call.
void TakeEvents(Watcher& watcher)
{
    while (auto event = Own(xcb_poll_for_event(watcher.connection))) {
        if ((event->response_type & 0x7f) == XCB_CREATE_NOTIFY) {
            watcher.created.push_back(reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window);
        }
    }
}

// The created window named `name` once it is viewable.
std::optional<xcb_window_t> ViewableWindow(Watcher& watcher, const std::string& name)
{
    TakeEvents(watcher);
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    for (const xcb_window_t window : watcher.created) {
        cookies.push_back(xcb_get_window_attributes(watcher.connection, window));
    }
    std::vector<xcb_window_t> viewable;
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        auto reply = Own(xcb_get_window_attributes_reply(watcher.connection, cookies[i], nullptr));
        if (reply && reply->map_state == XCB_MAP_STATE_VIEWABLE) {
            viewable.push_back(watcher.created[i]);
        }
    }
    for (const xcb_window_t window : viewable) {
        std::string title = Property(watcher, window, watcher.netWmName, watcher.utf8String);
        if (title.empty()) {
            title = Property(watcher, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        }
        if (title == name) {
            return window;
        }
    }
    return std::nullopt;
}

std::optional<Pixels> Content(const Watcher& watcher, xcb_window_t window)
{
    auto geometry =
        Own(xcb_get_geometry_reply(watcher.connection, xcb_get_geometry(watcher.connection, window), nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    auto image = Own(xcb_get_image_reply(watcher.connection,
                                         xcb_get_image(watcher.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                       geometry->width, geometry->height, ~0U),
                                         nullptr));
    if (!image) {
        return std::nullopt;
    }
    const auto* data = xcb_get_image_data(image.get());
    Pixels pixels(data, data + xcb_get_image_data_length(image.get()));
    // The size leads, so that contents of different sizes never compare equal.
    for (const unsigned value : {unsigned{geometry->width}, unsigned{geometry->height}}) {
        pixels.push_back(static_cast<unsigned char>(value & 0xff));
        pixels.push_back(static_cast<unsigned char>(value >> 8));
    }
    return pixels;
}

pid_t Launch(char** command)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execvp(command[0], command);
        std::_Exit(127);
    }
    return child;
}

long Microseconds(Clock::time_point from, Clock::time_point to)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(to - from).count());
}

// Lets the program run on a little, then ends it and waits for COMMAND.
void End(const Watcher& watcher, std::optional<xcb_window_t> window, pid_t child)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pid_t target = child;
    if (window) {
        auto reply = Own(xcb_get_property_reply(
            watcher.connection,
            xcb_get_property(watcher.connection, 0, *window, watcher.netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) == 4) {
            target = static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
        }
    }
    ::kill(target, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6 || std::strcmp(argv[4], "--") != 0 ||
        (std::strcmp(argv[1], "--record") != 0 && std::strcmp(argv[1], "--frames") != 0)) {
        std::fputs("usage: window_watch --record|--frames DIR NAME -- COMMAND...\n", stderr);
        return 2;
    }
    const bool recording = std::strcmp(argv[1], "--record") == 0;
    const std::filesystem::path folder = argv[2];
    const std::string name = argv[3];

    std::vector<Pixels> settled;
    if (!recording) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream file(entry.path(), std::ios::binary);
            settled.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        if (settled.empty()) {
            std::fprintf(stderr, "window_watch: no recorded contents in %s\n", folder.c_str());
            return 2;
        }
    }

    Watcher watcher;
    watcher.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(watcher.connection) != 0) {
        std::fputs("window_watch: cannot open the display\n", stderr);
        return 2;
    }
    watcher.root = xcb_setup_roots_iterator(xcb_get_setup(watcher.connection)).data->root;
    watcher.netWmName = Atom(watcher.connection, "_NET_WM_NAME");
    watcher.utf8String = Atom(watcher.connection, "UTF8_STRING");
    watcher.netWmPid = Atom(watcher.connection, "_NET_WM_PID");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(watcher.connection, watcher.root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the selection is in force before the launch.
    std::free(xcb_get_input_focus_reply(watcher.connection, xcb_get_input_focus(watcher.connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t child = Launch(argv + 5);
    const Clock::time_point deadline = start + std::chrono::seconds(5);

    std::optional<xcb_window_t> window;
    while (!(window = ViewableWindow(watcher, name)) && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const Clock::time_point mapped = Clock::now();
    if (!window) {
        std::fputs("window_watch: the window did not appear\n", stderr);
        End(watcher, window, child);
        return 1;
    }

    if (recording) {
        std::vector<Pixels> seen;
        while (Clock::now() < mapped + std::chrono::milliseconds(1700)) {
            if (Clock::now() >= mapped + std::chrono::milliseconds(500)) {
                if (auto pixels = Content(watcher, *window);
                    pixels && std::find(seen.begin(), seen.end(), *pixels) == seen.end()) {
                    seen.push_back(std::move(*pixels));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::filesystem::create_directories(folder);
        int index = 0;
        for (const Pixels& pixels : seen) {
            std::ofstream file(folder / ("content-" + std::to_string(index++)), std::ios::binary);
            file.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        }
        std::printf("%zu settled contents\n", seen.size());
        End(watcher, window, child);
        return seen.empty() ? 1 : 0;
    }

    std::optional<Clock::time_point> painted;
    while (!painted && Clock::now() < deadline) {
        if (auto pixels = Content(watcher, *window);
            pixels && std::find(settled.begin(), settled.end(), *pixels) != settled.end()) {
            painted = Clock::now();
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    End(watcher, window, child);
    if (!painted) {
        std::fputs("window_watch: the window never showed its settled content\n", stderr);
        return 1;
    }
    std::printf("%ld %ld\n", Microseconds(start, mapped), Microseconds(start, *painted));
    return 0;
}
