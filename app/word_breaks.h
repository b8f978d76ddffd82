#pragma once

#include <QFontMetricsF>
#include <QString>

namespace quadroots::app {

// The break opportunity inserted by BreakOverlongWords: invisible, and a
// place where a line may end.
inline constexpr char16_t kWordBreak = u'\u200B';

// Takes a text, the metrics of the font it is shown in and the widest line
// it may take, in pixels. Returns the text with a zero-width space
// (kWordBreak) inserted into each run of non-blank characters wider than
// `width`, after as many whole characters (grapheme clusters) as fit in
// `width`, so that every piece but a lone character wider than `width` fits
// on a line; runs that fit, blanks and line breaks are kept as they are.
// Never fails.
QString BreakOverlongWords(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace quadroots::app
