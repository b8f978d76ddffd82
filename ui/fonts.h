#pragma once

#include <QFont>

namespace quadroots::ui {

// The windows' fonts, by face and pixel height as laid out at 96 dpi. Each
// takes the first installed of its face and then metric-compatible faces
// Debian ships (fonts-liberation), so Cyrillic text renders and fits the
// stored layout; which is installed is looked up once. Call them once the
// application object exists. Never fail.

// "MS Sans Serif", 11 pixels: the window font of both windows.
[[nodiscard]] QFont WindowFont();
// "Arial", 19 pixels, italic: the headline, "Введите:" and the result.
[[nodiscard]] QFont CaptionFont();

}  // namespace quadroots::ui
