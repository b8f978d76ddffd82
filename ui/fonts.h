#pragma once

#include <QFont>
#include <future>

namespace quadroots::ui {

// The windows' fonts, by face and pixel height as laid out at 96 dpi. Each
// takes the first installed of its face and then of the faces Debian ships
// that have Cyrillic letters: Liberation Sans (fonts-liberation, which the
// package depends on), then DejaVu Sans. Only Liberation Sans in place of
// Arial keeps the widths the layout was made with (it is drawn to Arial's
// metrics); in place of MS Sans Serif, and DejaVu Sans for either, text
// takes other widths. Which is installed is looked up once. Call them once
// the application object exists. Never fail.

// Starts fontconfig's set-up (its configuration and the caches of every font
// folder: the bulk of what the toolkit's font database waits for at its
// first use) on a helper thread, so that it runs while the application
// object is made; the future is ready when it is done. Call it before the
// application object, once nothing changes the environment any more (the
// helper reads it), and wait for it before the first window. Without a
// thread to spare it returns no future and the toolkit sets fontconfig up
// itself. Never fails.
[[nodiscard]] std::future<void> PrepareFonts() noexcept;

// "MS Sans Serif", 11 pixels: the font of the three windows.
[[nodiscard]] QFont WindowFont();
// "Arial", 19 pixels, italic: the headline, "Введите:" and the result.
[[nodiscard]] QFont CaptionFont();

}  // namespace quadroots::ui
