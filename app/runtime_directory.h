#pragma once

namespace quadroots::app {

// Unsets XDG_RUNTIME_DIR when it does not name an existing folder, before
// Qt reads it: Qt would create the folder it names (as root, even
// /nonexistent). Without it Qt uses its own fallback in the temporary
// folder. Never fails.
void ForgetMissingRuntimeDirectory() noexcept;

}  // namespace quadroots::app
