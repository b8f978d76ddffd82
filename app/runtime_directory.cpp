/*
 * Drops XDG_RUNTIME_DIR from the environment unless stat, which follows symbolic links, finds a
 * folder there; an empty value fails stat and goes too.
 */
#include "app/runtime_directory.h"

#include <sys/stat.h>

#include <cstdlib>

namespace quadroots::app {

void ForgetMissingRuntimeDirectory() noexcept
{
    const char* directory = std::getenv("XDG_RUNTIME_DIR");
    struct stat status {};
    if (directory != nullptr && (::stat(directory, &status) != 0 || !S_ISDIR(status.st_mode))) {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
}

}  // namespace quadroots::app
