#include "ui/main_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QShortcut>

#include "app/announcement.h"
#include "app/application.h"
#include "app/handler_guard.h"
#include "solver/equation_texts.h"
#include "solver/number_settings.h"
#include "solver/solve_equation.h"
#include "ui/background_picture.h"
#include "ui/fonts.h"
#include "ui/label_result_view.h"

namespace quadroots::ui {

using app::Guarded;

namespace {

// Every label of this window is white, sized to its text, and haloed: it
// lies on the picture, whose light parts white alone would not stand out on.
const LabelStyle kWrapped{.wordWrap = true, .halo = true};
const LabelStyle kOneLine{.halo = true};

// A part of the window, with the object name the window's tools find it by.
template <class Part>
Part* Named(Part* part, const QString& name)
{
    part->setObjectName(name);
    return part;
}

}  // namespace

MainWindow::MainWindow() : MainWindow(BackgroundPicture::EmbeddedJpeg()) {}

MainWindow::MainWindow(QByteArray backgroundJpeg)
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

    // The parts in creation order, which is the painting order of the
    // picture and the labels and the focus (Tab) order of the fields and
    // buttons (spelt out below): so the c field comes before the b field,
    // and Tab goes a, c, Calculate, b, Exit, About.
    const QFont caption = CaptionFont();
    const QFont window = WindowFont();
    auto* picture = Named(new BackgroundPicture(this, std::move(backgroundJpeg)), QStringLiteral("picture"));
    picture->setGeometry(rect());
    result_ = Named(
        new TextLabel(this, {8, 224, 99, 92}, QString::fromUtf8(solver::texts::kInitialResult), caption, kWrapped),
        QStringLiteral("result"));
    Named(new TextLabel(this, {32, 112, 6, 13}, QStringLiteral("a"), window, kOneLine), QStringLiteral("aCaption"));
    Named(new TextLabel(this, {32, 144, 6, 13}, QStringLiteral("b"), window, kOneLine), QStringLiteral("bCaption"));
    Named(new TextLabel(this, {32, 176, 6, 13}, QStringLiteral("c"), window, kOneLine), QStringLiteral("cCaption"));
    Named(new TextLabel(this, {0, 0, 391, 46},
                        QStringLiteral("Программа вычислит корни квадратного уравнения вида ax^2+bx+c=0."), caption,
                        kWrapped),
          QStringLiteral("headline"));
    Named(new TextLabel(this, {64, 80, 89, 23}, QStringLiteral("Введите:"), caption, kOneLine),
          QStringLiteral("prompt"));
    remark_ = Named(new TextLabel(this, {115, 224, 70, 89}, QString(), window, kWrapped), QStringLiteral("remark"));
    aField_ = Named(new CoefficientEdit(this, {48, 112, 121, 21}), QStringLiteral("aField"));
    cField_ = Named(new CoefficientEdit(this, {48, 176, 121, 21}), QStringLiteral("cField"));
    auto* calculateButton = Named(new EnterPressedButton(this, {184, 112, 75, 25}, QStringLiteral("Вычислить")),
                                  QStringLiteral("calculateButton"));
    bField_ = Named(new CoefficientEdit(this, {48, 144, 121, 21}), QStringLiteral("bField"));
    exitButton_ =
        Named(new EnterPressedButton(this, {304, 296, 75, 25}, QStringLiteral("Выход")), QStringLiteral("exitButton"));
    auto* aboutButton = Named(new EnterPressedButton(this, {304, 112, 75, 25}, QStringLiteral("Об авторе")),
                              QStringLiteral("aboutButton"));

    // What a screen reader says of each control; the fields and Calculate
    // also say it in a tooltip, with where help is.
    const auto describe = [](QWidget* control, const QString& description, const QString& help) {
        control->setAccessibleDescription(description);
        control->setToolTip(description + QStringLiteral(". ") + help);
    };
    const QString typingHelp = QStringLiteral("Как вводить числа — F1.");
    aField_->setAccessibleName(QStringLiteral("a"));
    describe(aField_, QStringLiteral("Коэффициент a при x²"), typingHelp);
    bField_->setAccessibleName(QStringLiteral("b"));
    describe(bField_, QStringLiteral("Коэффициент b при x"), typingHelp);
    cField_->setAccessibleName(QStringLiteral("c"));
    describe(cField_, QStringLiteral("Свободный член c"), typingHelp);
    describe(calculateButton, QStringLiteral("Вычислить корни уравнения"), QStringLiteral("Решение по шагам — F1."));
    exitButton_->setAccessibleDescription(QStringLiteral("Закрыть программу"));
    aboutButton->setAccessibleDescription(QStringLiteral("Сведения об авторах"));
    result_->setAccessibleDescription(QStringLiteral("Результат"));
    remark_->setAccessibleDescription(QStringLiteral("Примечание"));

    // The stored focus order: a, c, Calculate, b, Exit, About.
    setTabOrder(aField_, cField_);
    setTabOrder(cField_, calculateButton);
    setTabOrder(calculateButton, bField_);
    setTabOrder(bField_, exitButton_);
    setTabOrder(exitButton_, aboutButton);
    aField_->setFocus(Qt::OtherFocusReason);
    announcement_ = Named(new app::Announcement(this), QStringLiteral("announcement"));

    connect(result_, &TextLabel::measured, this, &MainWindow::PlaceRemark);
    connect(remark_, &TextLabel::measured, this, &MainWindow::PlaceRemark);
    PlaceRemark();

    connect(calculateButton, &QPushButton::clicked, this, Guarded([this] { Calculate(); }));
    connect(exitButton_, &QPushButton::clicked, this, Guarded([] { app::Application().RequestQuit(); }));
    connect(aboutButton, &QPushButton::clicked, this, Guarded([this] { ShowAbout(); }));
    auto* help = new QShortcut(QKeySequence::HelpContents, this);  // F1
    connect(help, &QShortcut::activated, this, Guarded([this] { ShowHelp(); }));
    app::Application().SetTypingHelp(this, Guarded([this] { ShowTypingGuide(); }));
}

void MainWindow::Calculate()
{
    LabelResultView view(*result_, *remark_);
    lastEquation_ = {aField_->text().toStdString(), bField_->text().toStdString(), cField_->text().toStdString()};
    const auto& [a, b, c] = *lastEquation_;
    solver::SolveEquation(a, b, c, view);
    // The keyboard focus stays on Calculate: a screen reader hears the
    // result and the remark as a notification instead.
    announcement_->Announce(remark_->text().isEmpty() ? result_->text() : result_->text() + u'\n' + remark_->text());
}

void MainWindow::SetAboutAndHelpWindows(app::ModalForm* about, HelpWindow* help)
{
    aboutWindow_ = about;
    helpWindow_ = help;
}

void MainWindow::ShowAbout()
{
    if (aboutWindow_ != nullptr) {
        (void)aboutWindow_->ShowModal();
    }
}

void MainWindow::ShowHelp()
{
    if (helpWindow_ != nullptr) {
        helpWindow_->SetEquation(lastEquation_);
        (void)helpWindow_->ShowModal();
    }
}

void MainWindow::ShowTypingGuide()
{
    if (helpWindow_ != nullptr) {
        helpWindow_->OpenAtGuide();
        ShowHelp();
    }
}

// The remark stands at 115, 224, beside the result's column, wherever the
// result leaves it room. A result wider than its column (a word wider than
// the 99 pixels laid out for it: a root of 15 digits, "-0.333333333333333",
// or in E-form) would run through the remark: the remark then steps right,
// to the gap the stored layout leaves between the two, and where that would
// bring it over Exit it rises until it clears Exit by the same gap. Its
// wrapping width stays whatever its last text left.
void MainWindow::PlaceRemark()
{
    constexpr QPoint kStored{115, 224};
    constexpr int kGap = 115 - (8 + 99);  // between the result's stored column and the remark
    QRect remark(kStored, remark_->size());
    if (remark.intersects(result_->geometry())) {
        remark.moveLeft(result_->geometry().right() + 1 + kGap);
    }
    const QRect exit = exitButton_->geometry().adjusted(-kGap, -kGap, kGap, kGap);
    if (remark.intersects(exit)) {
        remark.moveBottom(exit.top() - 1);
    }
    remark_->move(remark.topLeft());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing asks nothing and does not hide the window first: it stays on
    // screen until the exit processing hides it. While the window is
    // disabled (a modal window or an error box is up) it cannot be closed.
    event->ignore();
    if (isEnabled()) {
        app::Application().RequestQuit();
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    // The application passes a locale change on to every window; the main
    // window alone re-reads the separator, so once per change.
    if (event->type() == QEvent::LocaleChange) {
        solver::ReadNumberSettings();
        if (helpWindow_ != nullptr && helpWindow_->isVisible()) {
            helpWindow_->WriteText();
        }
    }
    QWidget::changeEvent(event);
}

}  // namespace quadroots::ui
