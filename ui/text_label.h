#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace quadroots::ui {

// A transparent text label that sizes itself to its text.
//
// It paints no background, so what lies under it (the window's picture)
// shows around its letters. Whenever its text or font changes it measures
// the text inside its current width and takes the measured size, keeping its
// left and top edges:
//   - a word-wrapping label breaks lines between words only, putting on each
//     line as many words as fit; a word wider than the width stands alone;
//   - an empty text measures as a single blank;
//   - the width becomes that of the widest line, the height the number of
//     lines times the font's height.
// So each new text is wrapped in the width that the previous one left.
// A label that is not sized to its text keeps its stored size and wraps
// inside it.
// A halo, where the style has one, is a dark edge drawn right around the
// letters, so that they stand out on the light parts of a picture too.
struct LabelStyle {
    bool wordWrap = false;
    bool sizedToText = true;
    QColor color = Qt::white;
    bool halo = false;
};

class TextLabel final : public QWidget {
    Q_OBJECT
public:
    // Placed at `geometry` (for a label sized to its text, the stored size
    // serves only the first measurement) and measured at once.
    TextLabel(QWidget* parent, const QRect& geometry, const QString& text, const QFont& font, LabelStyle style);

    [[nodiscard]] const QString& text() const noexcept { return text_; }
    void setText(const QString& text);
    // The lines as last measured, for drawing (and tests).
    [[nodiscard]] const QStringList& lines() const noexcept { return lines_; }

signals:
    // After each measuring, once the label has its new size (also while
    // hidden, when the toolkit holds back resize events).
    void measured();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Measure();

    QString text_;
    LabelStyle style_;
    QStringList lines_;
};

}  // namespace quadroots::ui
