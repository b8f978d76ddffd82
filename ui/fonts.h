#pragma once

#include <QFont>

namespace quadroots::ui {

// The windows' fonts, by face and pixel height as laid out at 96 dpi. Each
// names its face first and then metric-compatible faces Debian ships
// (fonts-liberation), so Cyrillic text renders and fits the stored layout.

// "MS Sans Serif", 11 pixels: the window font of both windows.
[[nodiscard]] QFont WindowFont();
// "Arial", 19 pixels, italic: the headline, "Введите:" and the result.
[[nodiscard]] QFont CaptionFont();

}  // namespace quadroots::ui
