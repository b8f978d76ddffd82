#include "ui/text_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

namespace quadroots::ui {
namespace {

// "&" marks the next character to be underlined and is not drawn itself;
// "&&" stands for one "&". What the line shows, for measuring.
QString WithoutMarkers(const QString& text)
{
    if (!text.contains(u'&')) {
        return text;
    }
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

// A line as drawn: its pieces between tabs, each with its left edge. Tab
// stops stand every eight average character widths.
struct LaidOutLine {
    std::vector<std::pair<int, QString>> pieces;
    int width = 0;
};

LaidOutLine LayOut(const QFontMetrics& metrics, const QString& line)
{
    const int tabStop = std::max(1, 8 * metrics.averageCharWidth());
    LaidOutLine laidOut;
    int x = 0;
    const QStringList pieces = line.split(u'\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            x = (x / tabStop + 1) * tabStop;
        }
        laidOut.pieces.emplace_back(x, pieces[i]);
        x += metrics.horizontalAdvance(WithoutMarkers(pieces[i]));
    }
    laidOut.width = x;
    return laidOut;
}

int LineWidth(const QFontMetrics& metrics, const QString& line) { return LayOut(metrics, line).width; }

// Greedy breaking between words. Blanks at a break belong to neither line;
// runs of blanks inside a line are kept ("будут  корни").
QStringList WrapParagraph(const QFontMetrics& metrics, const QString& paragraph, int width)
{
    QStringList lines;
    QString line;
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
            if (LineWidth(metrics, candidate) <= width) {
                line = candidate;
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        pendingBlanks = 0;
    }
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
        widest = std::max(widest, LineWidth(metrics, line));
    }
    lines_ = lines;
    if (style_.sizedToText) {
        resize(widest, static_cast<int>(lines_.size()) * metrics.height());
    }
    emit measured();
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const int top = static_cast<int>(i) * metrics.height();
        for (const auto& [x, piece] : LayOut(metrics, lines_[i]).pieces) {
            // Qt draws "&" markers as the underline they stand for.
            painter.drawText(QRect(x, top, width() - x + metrics.maxWidth(), metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, piece);
        }
    }
}

void TextLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        Measure();
    }
    QWidget::changeEvent(event);
}

}  // namespace quadroots::ui
