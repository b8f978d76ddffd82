#include "app/word_breaks.h"

#include <QTextBoundaryFinder>

namespace quadroots::app {

QString BreakOverlongWords(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QString broken;
    broken.reserve(text.size() + text.size() / 16);
    // The piece of the current run since its start or its last break,
    // measured whole (kerning and shaping included) as it grows by one
    // character at a time.
    QString piece;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end != -1; end = clusters.toNextBoundary()) {
        const QStringView cluster = QStringView(text).sliced(start, end - start);
        start = end;
        if (cluster.front().isSpace()) {
            piece.clear();
        } else if (!piece.isEmpty() && metrics.horizontalAdvance(QString(piece).append(cluster)) > width) {
            broken += kWordBreak;
            piece = cluster.toString();
        } else {
            piece += cluster;
        }
        broken += cluster;
    }
    return broken;
}

}  // namespace quadroots::app
