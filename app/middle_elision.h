#pragma once

#include <QString>

namespace quadroots::app {

// Takes a text and how many of its characters (UTF-16 units) may be shown,
// at least 5. Returns the text itself when it is no longer; otherwise its
// beginning and its end, four fifths and one fifth of `shown`, joined by
// " … ". Both cuts fall between characters: a surrogate pair is kept or left
// out whole, so one unit fewer may be shown. Never fails (std::bad_alloc
// aside).
[[nodiscard]] QString ElideMiddle(const QString& text, qsizetype shown);

}  // namespace quadroots::app
