#pragma once

#include <QString>

namespace quadroots::app {

// What follows the last "/" of a path (all of it when there is none).
// Never fails.
[[nodiscard]] inline QString FileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

}  // namespace quadroots::app
