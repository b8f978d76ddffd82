#include "ui/help_window.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "app/handler_guard.h"
#include "solver/equation_texts.h"
#include "solver/failures.h"
#include "solver/final_period.h"
#include "solver/format_number.h"
#include "solver/number_settings.h"
#include "solver/worked_solution.h"
#include "ui/beside_or_below_layout.h"
#include "ui/fonts.h"

namespace quadroots::ui {
namespace {

// Layout margins and spacing, and the guide's lines the opening size shows
// below the solution.
constexpr int kSpacing = 8;
// The text takes three parts of the content's room, the picture two.
constexpr int kTextStretch = 3;
constexpr int kPictureStretch = 2;
constexpr int kGuideLines = 3;
const QString kGuideHeading = QStringLiteral("Как вводить");

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "Как вводить", the separator written where "{,}" stands.
QStringList Guide()
{
    namespace t = solver::texts;
    const QString largest = FromUtf8(solver::FormatNumber(std::numeric_limits<double>::max()));
    const auto quoted = [](std::string_view text) { return "«" + FromUtf8(text) + "»"; };
    return {
        QStringLiteral("Коэффициенты уравнения ax² + bx + c = 0 вводятся в поля a, b и c."),
        QStringLiteral("Число пишется цифрами, перед ним может стоять знак + или -. Дробная часть отделяется "
                       "знаком «{,}», и только им: -3{,}4; 0{,}5; {,}5. Разделитель берётся из настроек языка и "
                       "региона."),
        QStringLiteral("Можно добавить порядок: букву e или E и целое число со знаком или без: 1{,}5e3 = 1500; "
                       "2E-4 = 0{,}0002."),
        QStringLiteral("Пробелы допускаются только до и после числа. Всё прочее (пробел внутри числа, другой "
                       "разделитель, разделитель тысяч, буквы) вызывает сообщение %1: текст не число.")
            .arg(quoted(solver::WithFinalPeriod(solver::ConvertErrorMessage("…")))),
        QStringLiteral("%1: коэффициент или корень по модулю больше %2.")
            .arg(quoted(solver::WithFinalPeriod(solver::kOverflowMessage)), largest),
        QStringLiteral("Результат: «X1= …   X2= …» — два корня; «X= …» — один корень; «X1=0» — единственный "
                       "корень 0; %1 и %2 — действительных корней нет (комплексные показаны в «Решении»); "
                       "«введите значение a» (b, c) — поле пусто.")
            .arg(quoted(t::kNoRoots), quoted(t::kNegativeDiscriminant)),
        QStringLiteral("Примечание: %1 — при a = 0 уравнение линейное, bx + c = 0; %2 и %3 — при a = 0 и b = 0 "
                       "в уравнении нет x.")
            .arg(quoted(t::kLinear), quoted(t::kNoEquationAandBZero), quoted(t::kNoEquation)),
        QStringLiteral("Корни показываются с 15 значащими цифрами; очень большие и очень малые — в виде 1{,}5E300, "
                       "то есть 1{,}5·10³⁰⁰."),
        QStringLiteral("В «Решении» знак ≈ стоит перед точным значением, округлённым до 15 значащих цифр; окно "
                       "округляет число double, ближайшее к корню, поэтому изредка их последние цифры различаются."),
        QStringLiteral("Клавиша Tab переводит фокус: a → c → «Вычислить» → b → «Выход» → «Об авторе»; Enter или "
                       "пробел нажимает кнопку с фокусом."),
        QStringLiteral("F1 открывает это окно, Esc или «Ок» закрывает его. Текст можно выделить и скопировать: "
                       "Ctrl+C или контекстное меню."),
    };
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : ModalForm(owner, QStringLiteral("Справка."), WindowFont(), {218, 409, 329, 217})
{
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("helpText"));
    picture_ = new EquationGraph(this);
    picture_->setObjectName(QStringLiteral("picture"));
    text_->setReadOnly(true);
    // Read-only text takes the mouse's selection only; the keyboard's too,
    // so that Ctrl+A, Shift+arrows and Ctrl+C work without a mouse.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(QStringLiteral("Справка"));
    okButton_ = new EnterPressedButton(this, {0, 0, 75, 25}, QStringLiteral("Ок"));
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setFixedSize(75, 25);
    okButton_->setAccessibleDescription(QStringLiteral("Закрыть окно"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    // The text, and the picture beside it when the window is wide, below it
    // when tall.
    auto* content = new BesideOrBelowLayout;
    content->setSpacing(kSpacing);
    content->addWidget(text_, kTextStretch);
    content->addWidget(picture_, kPictureStretch);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    layout->setSpacing(kSpacing);
    layout->addLayout(content, 1);
    layout->addLayout(buttons);
    text_->setFocus(Qt::OtherFocusReason);

    // "Ок" and Esc end the modal showing with cancel.
    const auto close = app::Guarded([this] { SetModalResult(kModalResultCancel); });
    connect(okButton_, &QPushButton::clicked, this, close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, close);
}

void HelpWindow::SetEquation(std::optional<EquationTexts> texts)
{
    equation_ = std::move(texts);
    WriteText();
    written_ = true;
    PlaceBesideOwner();
}

void HelpWindow::showEvent(QShowEvent* event)
{
    if (!std::exchange(written_, false)) {
        WriteText();
    }
    text_->moveCursor(QTextCursor::Start);
    text_->verticalScrollBar()->setValue(0);
    ModalForm::showEvent(event);
    if (std::exchange(atGuide_, false)) {
        QTextBlock guide = text_->document()->begin();
        while (guide.isValid() && guide.text() != kGuideHeading) {
            guide = guide.next();
        }
        // Scrolled once the text has its laid-out size, at the next step.
        const QTextCursor cursor(guide);
        QMetaObject::invokeMethod(
            this,
            [this, cursor] {
                text_->setTextCursor(cursor);
                text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
                text_->ensureCursorVisible();
            },
            Qt::QueuedConnection);
    }
}

void HelpWindow::hideEvent(QHideEvent* event)
{
    // A geometry never seen settled is taken as the user's, to keep.
    if (!settled_ || geometry() != *settled_) {
        userPlaced_ = true;
    }
    settled_.reset();
    ModalForm::hideEvent(event);
}

bool HelpWindow::event(QEvent* event)
{
    const bool handled = ModalForm::event(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !settled_) {
        settled_ = geometry();
    }
    return handled;
}

void HelpWindow::PlaceBesideOwner()
{
    const QWidget* owner = parentWidget();
    if (userPlaced_ || owner == nullptr) {
        return;
    }
    const QSize frame = owner->frameGeometry().size() - owner->size();  // the same decoration
    const QRect outer =
        OpeningGeometry(owner->frameGeometry(), SolutionSize() + frame, owner->screen()->availableGeometry());
    const qreal ratio = owner->screen()->devicePixelRatio();
    SetOuterGeometry({(QPointF(outer.topLeft()) * ratio).toPoint(), outer.size()});
}

QSize HelpWindow::SolutionSize() const
{
    // Each line of the solution at its natural width in its own font, the
    // heading of the guide ending it; measured by the fonts, for the text's
    // own layout follows the window's width.
    const QTextDocument* document = text_->document();
    const QFont base = document->defaultFont();
    qreal width = 0;
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid() && block.text() != kGuideHeading;
         block = block.next(), ++lines) {
        qreal line = 0;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QFont font = fragment.fragment().charFormat().font().resolve(base);
            line += QFontMetricsF(font).horizontalAdvance(fragment.fragment().text());
        }
        width = std::max(width, line);
    }
    const qreal lineHeight = QFontMetricsF(base).lineSpacing();
    const qreal height = (lines + 1 + kGuideLines) * lineHeight + 2 * document->documentMargin();
    width += 2 * document->documentMargin();
    // The text's frame and a scroll bar, for the guide scrolls; the margins,
    // the button's row.
    const int frame = 2 * text_->frameWidth();
    const int scrollBar = text_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_);
    QSize content(static_cast<int>(std::ceil(width)) + frame + scrollBar, static_cast<int>(std::ceil(height)) + frame);
    if (picture_->isVisibleTo(this)) {
        // The text keeps its share of the content's room, the picture takes
        // the rest: beside the text where the content is then wide enough
        // to lay out that way, else below it.
        const auto grown = [](int text) { return text * (kTextStretch + kPictureStretch) / kTextStretch + kSpacing; };
        const QSize beside(grown(content.width()), content.height());
        content = beside.width() > BesideOrBelowLayout::kBesideRatio * beside.height()
                      ? beside
                      : QSize(content.width(), grown(content.height()));
    }
    return {std::max(content.width(), okButton_->width()) + 2 * kSpacing,
            content.height() + okButton_->height() + 3 * kSpacing};
}

QRect OpeningGeometry(const QRect& owner, QSize wanted, const QRect& available)
{
    constexpr int kGap = 8;
    // The room on each side, and where the window stands there.
    struct Side {
        QRect room;
        bool horizontal;  // beside (left, right) rather than above or below
    };
    const std::array<Side, 4> sides{{
        {QRect(QPoint(owner.right() + 1 + kGap, available.top()), available.bottomRight()), true},
        {QRect(QPoint(available.left(), owner.bottom() + 1 + kGap), available.bottomRight()), false},
        {QRect(available.topLeft(), QPoint(owner.left() - 1 - kGap, available.bottom())), true},
        {QRect(available.topLeft(), QPoint(available.right(), owner.top() - 1 - kGap)), false},
    }};
    const auto fits = [&](const Side& side) {
        return side.room.width() >= wanted.width() && side.room.height() >= wanted.height();
    };
    const auto* chosen = std::find_if(sides.begin(), sides.end(), fits);
    if (chosen == sides.end()) {
        chosen = std::max_element(sides.begin(), sides.end(), [&](const Side& one, const Side& other) {
            const QSize a = one.room.size().boundedTo(wanted);
            const QSize b = other.room.size().boundedTo(wanted);
            return qint64{a.width()} * a.height() < qint64{b.width()} * b.height();
        });
    }
    const QRect& room = chosen->room;
    const QSize size = wanted.boundedTo(room.size().expandedTo({0, 0}));
    // Along the owner: its top (beside) or its left (above, below), moved
    // back onto the screen where the window would run off it.
    const auto along = [](int start, int length, int low, int high) {
        return std::max(low, std::min(start, high - length + 1));
    };
    QPoint place;
    if (chosen->horizontal) {
        const int x = chosen == sides.begin() ? room.left() : room.right() - size.width() + 1;
        place = {x, along(owner.top(), size.height(), room.top(), room.bottom())};
    } else {
        const int y = chosen == sides.begin() + 1 ? room.top() : room.bottom() - size.height() + 1;
        place = {along(owner.left(), size.width(), room.left(), room.right()), y};
    }
    return {place, size};
}

void HelpWindow::WriteText()
{
    const int scrolled = text_->verticalScrollBar()->value();
    text_->clear();
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The solution a step a line; the guide's paragraphs set apart.
    QTextBlockFormat paragraph;
    paragraph.setBottomMargin(4);
    QTextCursor cursor(text_->document());
    const auto line = [&](const QString& text, const QTextCharFormat& format,
                          const QTextBlockFormat& block = QTextBlockFormat()) {
        if (!cursor.atStart()) {
            cursor.insertBlock(block);
        } else {
            cursor.setBlockFormat(block);
        }
        cursor.insertText(text, format);
    };

    picture_->SetEquation(equation_);
    line(QStringLiteral("Решение"), bold);
    if (!equation_) {
        line(QStringLiteral("Решение уравнения появится здесь, когда вы нажмёте «Вычислить»."), plain);
    } else {
        const auto& [a, b, c] = *equation_;
        for (const solver::SolutionStep& step : solver::WorkOutSolution(a, b, c).steps) {
            line(FromUtf8(step.text),
                 step.kind == solver::StepKind::kAnswer || step.kind == solver::StepKind::kFinalAnswer ? bold : plain);
        }
    }
    line(QString(), plain);
    line(kGuideHeading, bold);
    const QString separator = FromUtf8(solver::DecimalSeparator());
    for (QString& text : Guide()) {
        line(text.replace(QStringLiteral("{,}"), separator), plain, paragraph);
    }
    // Written anew while up, the text stays where the reader was.
    text_->verticalScrollBar()->setValue(scrolled);
}

}  // namespace quadroots::ui
