/*
 * Calls KeepSessionBusFromAutolaunching under prepared environments and compares
 * DBUS_SESSION_BUS_ADDRESS afterwards with the expected value. The fixture builds a temporary
 * folder tree in which a bus socket and a launcher each exist in one folder and are missing or
 * unusable in its twin. Each table row picks from those folders, and ScopedVariable objects put
 * the choice into the process environment for that row alone.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/session_bus.h"

namespace quadroots::app {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, then puts back
// what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        // The old value is copied before Set runs, because setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    // A variable that did not exist before leaves old_ empty, so it is unset again rather than
    // left as an empty string.
    ~ScopedVariable() { Set(old_); }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value)
    {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

class SessionBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("session_bus_test." + std::to_string(::getpid()));
        fs::create_directories(folder_ / "runtime-with-bus");
        fs::create_directories(folder_ / "runtime-without-bus");
        fs::create_directories(folder_ / "bin-with-launcher");
        fs::create_directories(folder_ / "bin-without-launcher");
        // A listening socket where a session bus would be.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (folder_ / "runtime-with-bus" / "bus").string();
        // std::string::copy writes no terminator; the zeroed address and the byte held back supply
        // it.
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        // Binding is what creates the socket file in the folder.
        ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        // A file named bus that is not a socket is no bus.
        std::ofstream(folder_ / "runtime-without-bus" / "bus") << "";
        const fs::path launcher = folder_ / "bin-with-launcher" / "dbus-launch";
        std::ofstream(launcher) << "#!/bin/sh\nexit 1\n";
        fs::permissions(launcher, fs::perms::owner_all);
        // Not executable: libdbus could not run it either.
        std::ofstream(folder_ / "bin-without-launcher" / "dbus-launch") << "";
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when there may be no socket to
        // close.
        if (socket_ >= 0) {
            ::close(socket_);
        }
        fs::remove_all(folder_);
    }

    fs::path folder_;
    int socket_ = -1;
};

TEST_F(SessionBus, AnAddressIsGivenOnlyWhereNoBusCanExist)
{
    struct Row {
        const char* name;
        std::optional<std::string> address;
        std::optional<std::string> runtime;   // below the test's folder
        std::string path;                     // folders below the test's folder
        std::optional<std::string> expected;  // the address afterwards
    };
    const std::string refused = "unix:path=/dev/null";
    const Row rows[] = {
        {"nothing_anywhere_gets_the_refusing_address", std::nullopt, std::nullopt, "bin-without-launcher", refused},
        {"empty_address_counts_as_none", std::string(), "runtime-without-bus", "bin-without-launcher", refused},
        {"runtime_bus_that_is_not_a_socket_is_none", std::nullopt, "runtime-without-bus", "bin-without-launcher",
         refused},
        {"address_given_is_kept", std::string("unix:path=/run/user/1/bus"), std::nullopt, "bin-without-launcher",
         std::string("unix:path=/run/user/1/bus")},
        {"socket_in_the_runtime_folder_is_left_to_the_library", std::nullopt, "runtime-with-bus",
         "bin-without-launcher", std::nullopt},
        {"dbus_launch_on_path_may_start_one", std::nullopt, std::nullopt, "bin-without-launcher:bin-with-launcher",
         std::nullopt},
    };
    for (const Row& row : rows) {
        std::string path;
        // Puts the test's folder before each part of the list. For
        // "bin-without-launcher:bin-with-launcher" the colon is at 20, the next part starts at 21
        // and ends at the size, 38, and start becomes 39, which ends the loop.
        for (std::size_t start = 0; start <= row.path.size();) {
            const std::size_t colon = std::min(row.path.find(':', start), row.path.size());
            path += (path.empty() ? "" : ":") + (folder_ / row.path.substr(start, colon - start)).string();
            start = colon + 1;
        }
        // Declared inside the loop, so each row's end also undoes whatever the call did to the
        // address.
        const ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", row.address);
        const ScopedVariable runtime("XDG_RUNTIME_DIR",
                                     row.runtime ? std::optional((folder_ / *row.runtime).string()) : std::nullopt);
        // PATH is replaced, not extended, so a dbus-launch installed on the machine cannot sway
        // the result.
        const ScopedVariable searched("PATH", path);
        KeepSessionBusFromAutolaunching();
        const char* after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // Comparing optionals keeps an unset variable distinct from an empty one.
        EXPECT_EQ(after != nullptr ? std::optional<std::string>(after) : std::nullopt, row.expected) << row.name;
    }
}

}  // namespace
}  // namespace quadroots::app
