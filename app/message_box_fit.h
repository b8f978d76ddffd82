#pragma once

#include <QMessageBox>
#include <QScreen>

namespace quadroots::app {

// Keeps a message box inside `screen`: takes a box whose text is set and
// the screen it will be shown on, and breaks every word of the text that is
// wider than the box could show in the screen's available width less a
// margin either side (BreakOverlongWords), so that the box never grows past
// that width and its whole text stands on its lines. A text without such a
// word is left as it is. Never fails.
void FitTextToScreen(QMessageBox& box, const QScreen& screen);

}  // namespace quadroots::app
