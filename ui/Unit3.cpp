/*
 * Builds the help window and writes its text. The constructor makes the text, the picture and the
 * button once, and the contents come later. SetEquation only stores the texts, and showEvent has
 * WriteText render them just before the window appears. WriteText gives the same stored equation
 * to the graph and the solver, then appends the input guide with the current decimal separator. An
 * equation stored while the window is up therefore stays unseen until WriteText runs again.
 */
#include "ui/Unit3.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>
#include <limits>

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

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "Как вводить", the separator written where "{,}" stands.
QStringList Guide()
{
    namespace t = solver::texts;
    const QString largest = FromUtf8(solver::FormatNumber(std::numeric_limits<double>::max()));
    const auto quoted = [](std::string_view text) { return "«" + FromUtf8(text) + "»"; };
    // The "{,}" marks stay in these strings until WriteText replaces them, so a bare comma in the
    // prose is never mistaken for a separator. Where two texts are filled in, one arg call takes
    // both, so a percent sign inside the first cannot be read as a place for the second.
    return {
        QStringLiteral("Коэффициенты уравнения ax² + bx + c = 0 вводятся в поля a, b и c."),
        QStringLiteral("Число пишется цифрами, перед ним может стоять знак + или -. Дробная часть отделяется "
                       "знаком «{,}», и только им: -3{,}4, 0{,}5, {,}5. Разделитель берётся из настроек языка и "
                       "региона."),
        QStringLiteral("Можно добавить порядок: букву e или E и целое число со знаком или без, не больше 4999 по "
                       "модулю: 1{,}5e3 = 1500, 2E-4 = 0{,}0002."),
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
        QStringLiteral("Клавиша Tab переводит фокус: a → c → «Вычислить» → b → «Выход» → «Об авторе»; Enter или "
                       "пробел нажимает кнопку с фокусом."),
        QStringLiteral("F1 открывает это окно, Esc или «Ок» закрывает его. Текст можно выделить и скопировать: "
                       "Ctrl+C или контекстное меню."),
    };
}

}  // namespace

TForm3::TForm3(QWidget* owner) : ModalForm(owner, QStringLiteral("Справка."), WindowFont(), {218, 409, 329, 217})
{
    Memo1 = new QTextEdit(this);
    Memo1->setReadOnly(true);
    // Read-only text takes the mouse's selection only; the keyboard's too,
    // so that Ctrl+A, Shift+arrows and Ctrl+C work without a mouse.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setAccessibleName(QStringLiteral("Справка"));
    Graph1 = new EquationGraph(this);
    Button1 = new EnterPressedButton(this, {0, 0, 75, 25}, QStringLiteral("Ок"));
    // The layout overrides the position given above, and the fixed size keeps it from stretching
    // the button as the window grows.
    Button1->setFixedSize(75, 25);
    Button1->setAccessibleDescription(QStringLiteral("Закрыть окно"));

    // Made without a parent, like the content layout below; addLayout hands both to the outer
    // layout. The stretch comes first, which pushes the button to the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    auto* content = new BesideOrBelowLayout;
    content->setSpacing(8);
    content->addWidget(Memo1, 3);
    content->addWidget(Graph1, 2);
    layout->addLayout(content);
    layout->addLayout(buttons);
    // With the focus in the text, the keyboard can select and copy at once, without a Tab first.
    Memo1->setFocus(Qt::OtherFocusReason);

    connect(Button1, &QPushButton::clicked, this, app::Guarded([this] { Button1Click(); }));
    // A shortcut on the window works whichever child has the focus, the text included.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, app::Guarded([this] { Button1Click(); }));
}

void TForm3::SetEquation(std::optional<EquationTexts> texts) { equation_ = std::move(texts); }

void TForm3::Button1Click() { SetModalResult(kModalResultCancel); }

void TForm3::showEvent(QShowEvent* event)
{
    // Must come before the two lines below: WriteText ends by restoring the old scroll position,
    // while a fresh showing has to begin at the top.
    WriteText();
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
    ModalForm::showEvent(event);
}

void TForm3::WriteText()
{
    // Read before clear(), which empties the document and so loses the position. If the new text
    // is shorter, the scroll bar limits the restored value to its range.
    const int scrolled = Memo1->verticalScrollBar()->value();
    Memo1->clear();
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The solution a step a line; the guide's paragraphs set apart.
    QTextBlockFormat paragraph;
    paragraph.setBottomMargin(4);
    QTextCursor cursor(Memo1->document());
    const auto line = [&](const QString& text, const QTextCharFormat& format,
                          const QTextBlockFormat& block = QTextBlockFormat()) {
        // Even an empty document holds one block. The first line formats that block instead of
        // adding another, which would leave a blank line on top. Later lines pass their block
        // format explicitly, so a guide paragraph's margin does not carry over.
        if (!cursor.atStart()) {
            cursor.insertBlock(block);
        } else {
            cursor.setBlockFormat(block);
        }
        cursor.insertText(text, format);
    };

    Graph1->SetEquation(equation_);
    line(QStringLiteral("Решение"), bold);
    if (!equation_) {
        line(QStringLiteral("Решение уравнения появится здесь, когда вы нажмёте «Вычислить»."), plain);
    } else {
        const auto& [a, b, c] = *equation_;
        // The loop keeps the whole returned solution alive because steps is its data member.
        // Through a getter returning a reference, the temporary could be gone before the first
        // step is read.
        for (const solver::SolutionStep& step : solver::WorkOutSolution(a, b, c).steps) {
            line(FromUtf8(step.text), step.kind == solver::StepKind::kAnswer ? bold : plain);
        }
    }
    line(QString(), plain);
    line(QStringLiteral("Как вводить"), bold);
    const QString separator = FromUtf8(solver::DecimalSeparator());
    // Each text is changed in place in the temporary list: with a comma as separator "-3{,}4"
    // becomes "-3,4", with a point "-3.4".
    for (QString& text : Guide()) {
        line(text.replace(QStringLiteral("{,}"), separator), plain, paragraph);
    }
    // Written anew while up, the text stays where the reader was.
    Memo1->verticalScrollBar()->setValue(scrolled);
}

}  // namespace quadroots::ui
