#pragma once

namespace quadroots::app {

// Tells assistive technology what the program's windows are, where the
// toolkit would call a plain top-level widget a filler: a window of its own
// (the main window) is a frame, a ModalForm is a dialog, in the modal state
// while it is shown modally; an Announcement is a notification.
// Installed once by the application object.
// Never fails.
void InstallWindowAccessibility() noexcept;

}  // namespace quadroots::app
