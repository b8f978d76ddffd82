#pragma once

#include <cstdlib>
#include <string_view>

namespace quadroots::app {

// The value of an environment variable, empty when it is unset. Read before
// Qt starts, while no other thread can change the environment. Never fails.
[[nodiscard]] inline std::string_view EnvironmentVariable(const char* name) noexcept
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace quadroots::app
