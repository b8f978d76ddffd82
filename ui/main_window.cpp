#include "ui/main_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QShortcut>

#include "app/application.h"
#include "app/handler_guard.h"
#include "solver/equation_texts.h"
#include "solver/number_settings.h"
#include "solver/solve_equation.h"
#include "ui/fonts.h"
#include "ui/label_result_view.h"

namespace quadroots::ui {

using app::Guarded;

namespace {

// Every label of this window is white and sized to its text.
const LabelStyle kWrapped{.wordWrap = true};
const LabelStyle kOneLine{};

}  // namespace

TForm1::TForm1() : TForm1(BackgroundPicture::EmbeddedJpeg()) {}

TForm1::TForm1(QByteArray backgroundJpeg)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Квадратное уравнение."));
    setFont(WindowFont());
    // Not resizable: the client area is fixed (and grows with the scale);
    // the outer window stands at 393, 128 in screen pixels, as stored, and
    // is never centred.
    setFixedSize(393, 325);
    move(app::LogicalPosition({393, 128}, screen()->devicePixelRatio()));

    const QFont caption = CaptionFont();
    const QFont window = WindowFont();
    Image1 = new BackgroundPicture(this, std::move(backgroundJpeg));
    Image1->setGeometry(rect());
    Label1 = new TextLabel(this, {8, 224, 99, 92},
                           QString::fromUtf8(solver::texts::kInitialResult.data(),
                                             static_cast<qsizetype>(solver::texts::kInitialResult.size())),
                           caption, kWrapped);
    Label2 = new TextLabel(this, {32, 112, 6, 13}, QStringLiteral("a"), window, kOneLine);
    Label3 = new TextLabel(this, {32, 144, 6, 13}, QStringLiteral("b"), window, kOneLine);
    Label4 = new TextLabel(this, {32, 176, 6, 13}, QStringLiteral("c"), window, kOneLine);
    Label5 = new TextLabel(this, {0, 0, 391, 46},
                           QStringLiteral("Программа вычислит корни квадратного уравнения вида ax^2+bx+c=0."), caption,
                           kWrapped);
    Label6 = new TextLabel(this, {64, 80, 89, 23}, QStringLiteral("Введите:"), caption, kOneLine);
    Label7 = new TextLabel(this, {115, 224, 70, 89}, QString(), window, kWrapped);
    Edit1 = new CoefficientEdit(this, {48, 112, 121, 21});
    Edit3 = new CoefficientEdit(this, {48, 176, 121, 21});
    Button1 = new EnterPressedButton(this, {184, 112, 75, 25}, QStringLiteral("Вычислить"));
    Edit2 = new CoefficientEdit(this, {48, 144, 121, 21});
    Button2 = new EnterPressedButton(this, {304, 296, 75, 25}, QStringLiteral("Выход"));
    Button3 = new EnterPressedButton(this, {304, 112, 75, 25}, QStringLiteral("Об авторе"));

    // What a screen reader says of each control; the fields and Calculate
    // also say it in a tooltip, with where help is.
    const auto describe = [](QWidget* control, const QString& description, const QString& help) {
        control->setAccessibleDescription(description);
        control->setToolTip(description + QStringLiteral(". ") + help);
    };
    const QString typingHelp = QStringLiteral("Как вводить числа — F1.");
    Edit1->setAccessibleName(QStringLiteral("a"));
    describe(Edit1, QStringLiteral("Коэффициент a при x²"), typingHelp);
    Edit2->setAccessibleName(QStringLiteral("b"));
    describe(Edit2, QStringLiteral("Коэффициент b при x"), typingHelp);
    Edit3->setAccessibleName(QStringLiteral("c"));
    describe(Edit3, QStringLiteral("Свободный член c"), typingHelp);
    describe(Button1, QStringLiteral("Вычислить корни уравнения"), QStringLiteral("Решение по шагам — F1."));
    Button2->setAccessibleDescription(QStringLiteral("Закрыть программу"));
    Button3->setAccessibleDescription(QStringLiteral("Сведения об авторах"));
    Label1->setAccessibleDescription(QStringLiteral("Результат"));
    Label7->setAccessibleDescription(QStringLiteral("Примечание"));

    // The stored focus order: a, c, Calculate, b, Exit, About.
    setTabOrder(Edit1, Edit3);
    setTabOrder(Edit3, Button1);
    setTabOrder(Button1, Edit2);
    setTabOrder(Edit2, Button2);
    setTabOrder(Button2, Button3);
    Edit1->setFocus(Qt::OtherFocusReason);

    connect(Label1, &TextLabel::measured, this, &TForm1::PlaceRemark);
    connect(Label7, &TextLabel::measured, this, &TForm1::PlaceRemark);
    PlaceRemark();

    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    auto* help = new QShortcut(QKeySequence::HelpContents, this);  // F1
    connect(help, &QShortcut::activated, this, Guarded([this] { Button4Click(); }));
    FormCreate();
}

void TForm1::FormCreate() {}

void TForm1::Button1Click()
{
    LabelResultView view(*Label1, *Label7);
    lastEquation_ = {Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString()};
    const auto& [a, b, c] = *lastEquation_;
    solver::SolveEquation(a, b, c, view);
}

void TForm1::Button2Click() { app::Application().RequestQuit(); }

void TForm1::SetAboutAndHelpForms(app::ModalForm* about, TForm3* help)
{
    aboutForm_ = about;
    helpForm_ = help;
}

void TForm1::Button3Click()
{
    if (aboutForm_ != nullptr) {
        (void)aboutForm_->ShowModal();
    }
}

void TForm1::Button4Click()
{
    if (helpForm_ != nullptr) {
        helpForm_->SetEquation(lastEquation_);
        (void)helpForm_->ShowModal();
    }
}

// The remark stands at 115, 224, beside the result's column, wherever the
// result leaves it room. A result wider than its column (a word wider than
// the 99 pixels laid out for it: a root of 15 digits, "-0.333333333333333",
// or in E-form) would run through the remark: the remark then steps right,
// to the gap the stored layout leaves between the two, and where that would
// bring it over Exit it rises until it clears Exit by the same gap. Its
// wrapping width stays whatever its last text left.
void TForm1::PlaceRemark()
{
    constexpr QPoint kStored{115, 224};
    constexpr int kGap = 115 - (8 + 99);  // between the result's stored column and the remark
    QRect remark(kStored, Label7->size());
    if (remark.intersects(Label1->geometry())) {
        remark.moveLeft(Label1->geometry().right() + 1 + kGap);
    }
    const QRect exit = Button2->geometry().adjusted(-kGap, -kGap, kGap, kGap);
    if (remark.intersects(exit)) {
        remark.moveBottom(exit.top() - 1);
    }
    Label7->move(remark.topLeft());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing asks nothing and does not hide the window first: it stays on
    // screen until the exit processing hides it. While the window is
    // disabled (a modal window or an error box is up) it cannot be closed.
    event->ignore();
    if (isEnabled()) {
        app::Application().RequestQuit();
    }
}

void TForm1::changeEvent(QEvent* event)
{
    // The application passes a locale change on to every window; the main
    // window alone re-reads the separator, so once per change.
    if (event->type() == QEvent::LocaleChange) {
        solver::ReadNumberSettings();
        if (helpForm_ != nullptr && helpForm_->isVisible()) {
            helpForm_->WriteText();
        }
    }
    QWidget::changeEvent(event);
}

}  // namespace quadroots::ui
