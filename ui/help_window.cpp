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
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "app/handler_guard.h"
#include "solver/equation_texts.h"
#include "solver/failures.h"
#include "solver/final_period.h"
#include "solver/format_number.h"
#include "solver/number_settings.h"
#include "solver/solve_equation.h"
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
// The least the picture gets where the screen has room: its texts stand
// apart at this size.
constexpr QSize kLeastPicture(300, 220);
const QString kGuideHeading = QStringLiteral("Как вводить");

// "Как вводить", the separator written where "{,}" stands.
QStringList Guide()
{
    namespace t = solver::texts;
    const QString largest = QString::fromUtf8(solver::FormatNumber(std::numeric_limits<double>::max()));
    const auto quoted = [](std::string_view text) { return "«" + QString::fromUtf8(text) + "»"; };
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
    // Moved or resized since it was placed and settled: by the user, whose
    // geometry stands from now on. The window manager's own placement, seen
    // before the window was active, is not the user's.
    if (geometry() != placed_ && (!settled_ || geometry() != *settled_)) {
        userPlaced_ = true;
    }
    settled_.reset();
    ModalForm::hideEvent(event);
}

bool HelpWindow::event(QEvent* event)
{
    const bool handled = ModalForm::event(event);
    const QEvent::Type type = event->type();
    if (windowHandle() != nullptr && !windowHandle()->frameMargins().isNull() && isVisible() &&
        framedMargins_ != windowHandle()->frameMargins()) {
        // Framed for the first time, with a frame of its own (a sizeable
        // window's grip): placed again by it, and by it from now on.
        framedMargins_ = windowHandle()->frameMargins();
        PlaceBesideOwner();
    }
    if ((type == QEvent::ActivationChange && isActiveWindow() && !settled_) ||
        ((type == QEvent::Move || type == QEvent::Resize) && isVisible() && !isActiveWindow())) {
        settled_ = geometry();
    }
    return handled;
}

QMargins HelpWindow::FrameMargins() const
{
    if (windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
        return windowHandle()->frameMargins();
    }
    if (framedMargins_ || parentWidget() == nullptr) {
        return framedMargins_.value_or(QMargins());
    }
    // Before the first showing, the owner's: the same decoration, but for
    // the grip a sizeable window may have.
    const QRect frame = parentWidget()->frameGeometry();
    const QRect client = parentWidget()->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void HelpWindow::PlaceBesideOwner()
{
    const QWidget* owner = parentWidget();
    if (userPlaced_ || owner == nullptr) {
        return;
    }
    const QMargins margins = FrameMargins();
    const QRect available = owner->screen()->availableGeometry();
    // The layouts in the order preferred: the first that fits at a side of
    // the owner, else the first that fits on the screen, else the first.
    std::optional<Opening> chosen;
    bool chosenWhole = false;
    for (const QSize client : ClientSizes()) {
        const QSize wanted = client.grownBy(margins);
        const Opening opening = OpeningGeometry(owner->frameGeometry(), wanted, available);
        const bool whole = opening.frame.size() == wanted;
        if (opening.side) {
            chosen = opening;
            break;
        }
        if (!chosen || (whole && !chosenWhole)) {
            chosen = opening;
            chosenWhole = whole;
        }
    }
    const QRect frame = chosen->frame;
    // The window manager frames a window where its client is placed, so
    // the client goes where the frame leaves it, by the same decoration.
    placed_ = frame.marginsRemoved(margins);
    if (!framedMargins_ || isVisible()) {
        // Until framed, and on being framed, the outer geometry the window
        // fits its client to once the frame is known, in place of the one
        // it was made with; later showings place the client alone.
        const QPoint frameScreenPixels = (QPointF(frame.topLeft()) * owner->screen()->devicePixelRatio()).toPoint();
        SetOuterGeometry(QRect(frameScreenPixels, frame.size()));
    }
    setGeometry(placed_);
}

QSize HelpWindow::TextSize() const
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
    // The text's frame and a scroll bar, for the guide scrolls.
    const int frame = 2 * text_->frameWidth();
    const int scrollBar = text_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_);
    return {static_cast<int>(std::ceil(width)) + frame + scrollBar, static_cast<int>(std::ceil(height)) + frame};
}

std::vector<QSize> HelpWindow::ClientSizes() const
{
    const QSize text = TextSize();
    std::vector<QSize> contents;
    if (!picture_->isVisibleTo(this)) {
        contents = {text};
    } else {
        // The text keeps its share of the content's room and the picture
        // takes the rest, at least kLeastPicture: beside the text, in a
        // content wide enough for the layout to set them so, or below it.
        constexpr int kParts = kTextStretch + kPictureStretch;
        const auto share = [](int whole, int part) { return (whole * kParts + part - 1) / part; };
        const int besideHeight = std::max(text.height(), kLeastPicture.height());
        const int besideWidth =
            std::max({share(text.width(), kTextStretch), share(kLeastPicture.width(), kPictureStretch),
                      static_cast<int>(BesideOrBelowLayout::kBesideRatio * besideHeight) + 1}) +
            kSpacing;
        const int belowHeight =
            std::max(share(text.height(), kTextStretch), share(kLeastPicture.height(), kPictureStretch)) + kSpacing;
        contents = {{besideWidth, besideHeight}, {std::max(text.width(), kLeastPicture.width()), belowHeight}};
    }
    std::vector<QSize> clients;
    clients.reserve(contents.size());
    for (const QSize content : contents) {
        clients.emplace_back(std::max(content.width(), okButton_->width()) + 2 * kSpacing,
                             content.height() + okButton_->height() + 3 * kSpacing);
    }
    return clients;
}

Opening OpeningGeometry(const QRect& owner, QSize wanted, const QRect& available)
{
    constexpr int kGap = 8;
    const auto room = [&](Side side) {
        switch (side) {
        case Side::kRight:
            return QRect(QPoint(owner.right() + 1 + kGap, available.top()), available.bottomRight());
        case Side::kBelow:
            return QRect(QPoint(available.left(), owner.bottom() + 1 + kGap), available.bottomRight());
        case Side::kLeft:
            return QRect(available.topLeft(), QPoint(owner.left() - 1 - kGap, available.bottom()));
        case Side::kAbove:
            break;
        }
        return QRect(available.topLeft(), QPoint(available.right(), owner.top() - 1 - kGap));
    };
    constexpr std::array kSides{Side::kRight, Side::kBelow, Side::kLeft, Side::kAbove};
    const auto fits = [&](Side side) {
        return room(side).width() >= wanted.width() && room(side).height() >= wanted.height();
    };
    const auto* fitting = std::find_if(kSides.begin(), kSides.end(), fits);
    // Where it fits at no side: at the side with the most room for it, over
    // the least of the owner.
    const auto roomFor = [&](Side side) {
        const QSize size = room(side).size().expandedTo({0, 0}).boundedTo(wanted);
        return qint64{size.width()} * size.height();
    };
    const Side side =
        fitting != kSides.end() ? *fitting : *std::max_element(kSides.begin(), kSides.end(), [&](Side one, Side other) {
            return roomFor(one) < roomFor(other);
        });
    const QRect at = room(side);
    const QSize size = wanted.boundedTo(available.size());
    // Beside the owner along its top, above or below it along its left;
    // then moved back onto the screen where it would run off.
    QPoint place;
    switch (side) {
    case Side::kRight:
        place = {at.left(), owner.top()};
        break;
    case Side::kBelow:
        place = {owner.left(), at.top()};
        break;
    case Side::kLeft:
        place = {at.right() - size.width() + 1, owner.top()};
        break;
    case Side::kAbove:
        place = {owner.left(), at.bottom() - size.height() + 1};
        break;
    }
    const auto onScreen = [](int start, int length, int low, int high) {
        return std::max(low, std::min(start, high - length + 1));
    };
    place = {onScreen(place.x(), size.width(), available.left(), available.right()),
             onScreen(place.y(), size.height(), available.top(), available.bottom())};
    return {QRect(place, size), fitting != kSides.end() ? std::optional(side) : std::nullopt};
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

    line(QStringLiteral("Решение"), bold);
    if (!equation_) {
        picture_->SetSolution({}, std::nullopt);
        line(QStringLiteral("Решение уравнения появится здесь, когда вы нажмёте «Вычислить»."), plain);
    } else {
        // Solved once: the text and the picture show the same Solution.
        const auto& [a, b, c] = *equation_;
        const solver::SolveOutcome outcome = solver::SolveQuietly(a, b, c);
        picture_->SetSolution(*equation_, outcome.solution);
        for (const solver::SolutionStep& step :
             solver::WorkOutSolution(a, b, c, outcome.solution, outcome.failed).steps) {
            line(QString::fromUtf8(step.text),
                 step.kind == solver::StepKind::kAnswer || step.kind == solver::StepKind::kFinalAnswer ? bold : plain);
        }
    }
    line(QString(), plain);
    line(kGuideHeading, bold);
    const QString separator = QString::fromUtf8(solver::DecimalSeparator());
    for (QString& text : Guide()) {
        line(text.replace(QStringLiteral("{,}"), separator), plain, paragraph);
    }
    // Written anew while up, the text stays where the reader was.
    text_->verticalScrollBar()->setValue(scrolled);
}

}  // namespace quadroots::ui
