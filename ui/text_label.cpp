/*
 * Wraps, measures, paints and announces a text label. Measure turns the text into lines_ and,
 * where the style asks for it, resizes the widget. Painting draws those stored lines without
 * wrapping again, so a change of text or font has to pass through Measure first.
 */
#include "ui/text_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace quadroots::ui {
namespace {

// Greedy breaking between words. Blanks at a break belong to neither line;
// runs of blanks inside a line are kept ("будут  корни").
QStringList WrapParagraph(const QFontMetrics& metrics, const QString& paragraph, int width)
{
    QStringList lines;
    QString line;
    // Splitting at single blanks yields an empty word for each extra one: "a  b" gives "a", "",
    // "b", so one blank is pending and the join puts back two. Blanks before a line's first word
    // are dropped.
    qsizetype pendingBlanks = 0;
    for (const QString& word : paragraph.split(u' ')) {
        if (word.isEmpty()) {
            ++pendingBlanks;
            continue;
        }
        if (line.isEmpty()) {
            line = word;
        } else {
            const QString candidate = line + QString(pendingBlanks + 1, u' ') + word;
            if (metrics.horizontalAdvance(candidate) <= width) {
                line = candidate;
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        pendingBlanks = 0;
    }
    // An empty or all-blank paragraph still yields one line, so it keeps its height in the label.
    lines.push_back(line.isEmpty() ? QStringLiteral(" ") : line);
    return lines;
}

// What assistive technology sees of a label: static text whose name is the
// text itself, so that a change of text is announced as a change of name.
class TextLabelAccessible final : public QAccessibleWidget {
public:
    explicit TextLabelAccessible(TextLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return static_cast<const TextLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

// Returning null for other classes leaves them to Qt's remaining factories; the cast relies on the
// class name having matched.
QAccessibleInterface* TextLabelAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TextLabel::staticMetaObject.className()) && object->isWidgetType()) {
        return new TextLabelAccessible(static_cast<TextLabel*>(object));
    }
    return nullptr;
}

}  // namespace

TextLabel::TextLabel(QWidget* parent, const QRect& geometry, const QString& text, const QFont& font, LabelStyle style)
    : QWidget(parent), text_(text), style_(style)
{
    setAutoFillBackground(false);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, style_.color);
    setPalette(palette);
    setGeometry(geometry);
    // Font and geometry are set by now: Measure takes its metrics from the one and its wrapping
    // width from the other.
    Measure();
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(TextLabelAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
}

void TextLabel::setText(const QString& text)
{
    if (text == text_) {
        return;
    }
    text_ = text;
    Measure();
    update();
    // Sent after text_ has changed, because the accessible name is read from the label when asked
    // for.
    QAccessibleEvent announcement(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announcement);
}

void TextLabel::Measure()
{
    const QFontMetrics metrics(font());
    const QString text = text_.isEmpty() ? QStringLiteral(" ") : text_;
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        lines += style_.wordWrap ? WrapParagraph(metrics, paragraph, width()) : QStringList{paragraph};
    }
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    lines_ = lines;
    // Three lines, the widest 80 pixels, in a font 16 high make the label 80 x 48; a wrapping
    // label then breaks its next text at 80.
    if (style_.sizedToText) {
        resize(widest, static_cast<int>(lines_.size()) * metrics.height());
    }
    emit measured();
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const auto drawLines = [&](QPoint offset) {
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const int top = static_cast<int>(i) * metrics.height();
            // drawText clips to its rectangle, so this one reaches a widest character beyond the
            // label's width.
            painter.drawText(QRect(0, top, width() + metrics.maxWidth(), metrics.height()).translated(offset),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lines_[i]);
        }
    };
    if (style_.halo) {
        // The text, translucent black, a pixel off in every direction: where
        // the copies meet, right at the letters, it is darkest.
        painter.setPen(QColor(0, 0, 0, 140));
        for (const QPoint offset : {QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0), QPoint(1, 0),
                                    QPoint(-1, 1), QPoint(0, 1), QPoint(1, 1)}) {
            drawLines(offset);
        }
    }
    // Drawn last, so the letters lie on top of the halo copies.
    painter.setPen(palette().color(QPalette::WindowText));
    drawLines({});
}

void TextLabel::changeEvent(QEvent* event)
{
    // Line breaks and size both come from the font's metrics, so a new font makes the stored ones
    // stale.
    if (event->type() == QEvent::FontChange) {
        Measure();
    }
    QWidget::changeEvent(event);
}

}  // namespace quadroots::ui
