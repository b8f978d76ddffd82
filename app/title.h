#pragma once

#include <QString>

namespace quadroots::app {

// The application title, derived once from the executable's file name:
// what follows the last "/", cut at its first "." (the dot and all after it
// go), every character after the first lower-cased by Unicode rules, the
// first left as it is. SOLVER.V2 gives "Solver", quad.bin gives "quad".
// The whole path is read, however long. Never fails.
[[nodiscard]] QString DeriveTitle(const QString& executablePath);

// The full path of the running executable (/proc/self/exe, symlinks
// resolved), or an empty text when the system will not tell. Never fails.
[[nodiscard]] QString ExecutablePath();

}  // namespace quadroots::app
