#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <vector>

#include "app/application.h"
#include "solver/failures.h"
#include "solver/number_settings.h"
#include "support/message_box_watcher.h"
#include "support/numeric_locale.h"
#include "support/screen_pixels.h"
#include "support/window_parts.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

namespace quadroots::ui {
namespace {

using testing::AnswerBoxesDuring;

const QString kInitialResult = QStringLiteral("Здесь будут  корни уравнения.");
const QString kLinear = QStringLiteral("Т.к. \u0430=0 квадратичная функция,принимает вид линейной функции.");

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::Application().SetTitle(QStringLiteral("Quadroots"));
        MakeWindow();
    }

    void MakeWindow()
    {
        form_ = std::make_unique<ui::MainWindow>();
        parts_ = testing::MainWindowParts::Of(*form_);
    }

    void Calculate(const QString& a, const QString& b, const QString& c)
    {
        parts_.aField->setText(a);
        parts_.bField->setText(b);
        parts_.cField->setText(c);
        parts_.calculateButton->click();
    }

    // Tests of focus and keys need this: QApplication::focusWidget() gives null while no window of
    // the application has the focus.
    void ShowAndActivate()
    {
        form_->show();
        QApplication::setActiveWindow(form_.get());
        // A failed ASSERT returns from this helper and not from the test that called it, which
        // then carries on with an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    testing::ScopedNumericLocale locale_{testing::kPointLocale};
    std::unique_ptr<ui::MainWindow> form_;
    testing::MainWindowParts parts_;
};

TEST_F(MainWindow, LayoutAsStored)
{
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Квадратное уравнение."));
    EXPECT_EQ(form_->size(), QSize(393, 325));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form_->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(parts_.picture->geometry(), QRect(0, 0, 393, 325));
    EXPECT_EQ(parts_.aField->geometry(), QRect(48, 112, 121, 21));
    EXPECT_EQ(parts_.bField->geometry(), QRect(48, 144, 121, 21));
    EXPECT_EQ(parts_.cField->geometry(), QRect(48, 176, 121, 21));
    EXPECT_EQ(parts_.calculateButton->geometry(), QRect(184, 112, 75, 25));
    EXPECT_EQ(parts_.exitButton->geometry(), QRect(304, 296, 75, 25));
    EXPECT_EQ(parts_.aboutButton->geometry(), QRect(304, 112, 75, 25));
    EXPECT_EQ(parts_.calculateButton->text(), QStringLiteral("Вычислить"));
    EXPECT_EQ(parts_.exitButton->text(), QStringLiteral("Выход"));
    EXPECT_EQ(parts_.aboutButton->text(), QStringLiteral("Об авторе"));
    EXPECT_EQ(parts_.result->text(), kInitialResult);
    EXPECT_EQ(parts_.aCaption->text(), QStringLiteral("a"));
    EXPECT_EQ(parts_.headline->text(),
              QStringLiteral("Программа вычислит корни квадратного уравнения вида ax^2+bx+c=0."));
    EXPECT_EQ(parts_.prompt->text(), QStringLiteral("Введите:"));
    EXPECT_EQ(parts_.remark->text(), QString());
    EXPECT_EQ(parts_.result->pos(), QPoint(8, 224));
    EXPECT_EQ(parts_.remark->pos(), QPoint(115, 224));
    EXPECT_EQ(parts_.result->font().pixelSize(), 19);
    EXPECT_TRUE(parts_.result->font().italic());
    EXPECT_EQ(parts_.remark->font().pixelSize(), 11);
    // The length limit that keeps the window responsive and its memory flat.
    EXPECT_EQ(parts_.aField->maxLength(), 16384);
    EXPECT_EQ(parts_.aField->maxLength(), CoefficientEdit::kLongestText);
    EXPECT_FALSE(parts_.calculateButton->isDefault());
    EXPECT_FALSE(parts_.calculateButton->autoDefault());
    // Painting order: the picture under every label.
    const QObjectList& children = form_->children();
    EXPECT_LT(children.indexOf(parts_.picture), children.indexOf(parts_.result));
    EXPECT_LT(children.indexOf(parts_.picture), children.indexOf(parts_.remark));
}

struct CalculateRow {
    const char* name;
    QString a, b, c;
    QString result;
    QString remark;
};

TEST_F(MainWindow, CalculateWritesBothLabels)
{
    const CalculateRow rows[] = {
        {"two_roots", "1", "-3", "2", "X1= 2   X2= 1", ""},
        {"no_real_roots", "1", "2", "5", "Дискриминант меньше нуля,корней нет", ""},
        {"linear", "0", "2", "-4", "X= 2", kLinear},
        {"all_zero", "0", "0", "0", "Корней нет", "Уравнение не существует"},
        {"a_and_b_zero", "0", "0", "3", "Корней нет", "Т.к. \u0430=0 и b=0 уравнение не существует."},
        {"c_zero", "2", "-4", "0", "X1= 0       X2= 2", ""},
        {"texts_used_as_they_stand", " 1 ", "-3 ", " 2", "X1= 2   X2= 1", ""},
    };
    for (const auto& row : rows) {
        Calculate(row.a, row.b, row.c);
        EXPECT_EQ(parts_.result->text(), row.result) << row.name;
        EXPECT_EQ(parts_.remark->text(), row.remark) << row.name;
    }
}

TEST_F(MainWindow, PromptLeavesRemarkAndFieldsAlone)
{
    EXPECT_EQ(parts_.result->text(), kInitialResult);
    Calculate("0", "2", "-4");
    Calculate("", "", "");
    EXPECT_EQ(parts_.result->text(), QStringLiteral("введите значение a"));
    EXPECT_EQ(parts_.remark->text(), kLinear);
    Calculate("1", "", "5");
    EXPECT_EQ(parts_.result->text(), QStringLiteral("введите значение b"));
    EXPECT_EQ(parts_.cField->text(), QStringLiteral("5"));
}

TEST_F(MainWindow, RemarkStartsOneBlankWideThenOneWordPerLine)
{
    const QFontMetrics window(WindowFont());
    EXPECT_EQ(parts_.remark->width(), window.horizontalAdvance(u' '));
    EXPECT_EQ(parts_.remark->height(), window.height());

    Calculate("0", "2", "-4");
    const QStringList expected = {"Т.к.", "\u0430=0", "квадратичная", "функция,принимает",
                                  "вид",  "линейной", "функции."};
    EXPECT_EQ(parts_.remark->lines(), expected);
    EXPECT_EQ(parts_.remark->width(), window.horizontalAdvance(QStringLiteral("функция,принимает")));
    EXPECT_EQ(parts_.remark->height(), 7 * window.height());
    EXPECT_EQ(parts_.remark->pos(), QPoint(115, 224));

    // The next remark is wrapped in the width the first one left.
    Calculate("0", "0", "3");
    for (const QString& line : parts_.remark->lines()) {
        EXPECT_LE(window.horizontalAdvance(line), window.horizontalAdvance(QStringLiteral("функция,принимает")))
            << line.toStdString();
    }
}

TEST_F(MainWindow, ResultWrapsInTheWidthThePreviousTextLeft)
{
    const QFontMetrics caption(CaptionFont());
    // The initial text is wrapped in the stored 99 pixels.
    for (const QString& line : parts_.result->lines()) {
        EXPECT_LE(caption.horizontalAdvance(line), 99) << line.toStdString();
    }
    const int initialHeight = parts_.result->height();
    const int initialWidth = parts_.result->width();

    Calculate("6", "7", "-3");
    EXPECT_EQ(parts_.result->text(), QStringLiteral("X1= 0.333333333333333   X2= -1.5"));
    const QStringList lines = parts_.result->lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.contains(QStringLiteral("0.333333333333333")));  // wider than the column: alone
    EXPECT_EQ(parts_.result->width(), caption.horizontalAdvance(QStringLiteral("0.333333333333333")));
    EXPECT_GT(parts_.result->width(), initialWidth);
    EXPECT_EQ(parts_.result->height(), static_cast<int>(lines.size()) * caption.height());
    EXPECT_GE(parts_.result->height(), initialHeight - caption.height());
    EXPECT_EQ(parts_.result->pos(), QPoint(8, 224));
}

// Every text the window shows, and every control: where two of them meet,
// or one leaves the client area, the first such meeting; empty when none.
// An empty label draws nothing and meets nothing.
std::string WhereTextMeetsTextOrControl(const QWidget& form)
{
    const auto parts = testing::MainWindowParts::Of(form);
    const std::pair<const char*, const TextLabel*> texts[] = {
        {"result", parts.result},     {"aCaption", parts.aCaption}, {"bCaption", parts.bCaption},
        {"cCaption", parts.cCaption}, {"headline", parts.headline}, {"prompt", parts.prompt},
        {"remark", parts.remark}};
    const std::pair<const char*, const QWidget*> controls[] = {
        {"aField", parts.aField},         {"bField", parts.bField},
        {"cField", parts.cField},         {"calculateButton", parts.calculateButton},
        {"exitButton", parts.exitButton}, {"aboutButton", parts.aboutButton}};
    const auto describe = [](const char* name, const QRect& r) {
        return std::string(name) + " (" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " +
               std::to_string(r.width()) + " x " + std::to_string(r.height()) + ")";
    };
    for (auto i = std::begin(texts); i != std::end(texts); ++i) {
        const QRect here = i->second->geometry();
        if (i->second->text().isEmpty()) {
            continue;
        }
        if (!form.rect().contains(here)) {
            return describe(i->first, here) + " leaves the window";
        }
        for (auto j = std::next(i); j != std::end(texts); ++j) {
            if (!j->second->text().isEmpty() && here.intersects(j->second->geometry())) {
                return describe(i->first, here) + " meets " + describe(j->first, j->second->geometry());
            }
        }
        for (const auto& [name, control] : controls) {
            if (here.intersects(control->geometry())) {
                return describe(i->first, here) + " meets " + describe(name, control->geometry());
            }
        }
    }
    return {};
}

// Has no expected texts: the sweep that uses these rows looks at where the labels end up, not at
// what they say.
struct EquationRow {
    const char* name;
    QString a, b, c;
};

// Every text the solver writes into the two labels, with the widest numbers
// it writes: 15 digits, a sign and an exponent of three digits, and both
// roots so.
const EquationRow kEveryOutcome[] = {
    {"two_roots", "1", "-3", "2"},
    {"two_roots_of_15_digits", "6", "7", "-3"},
    {"two_roots_both_widest_e_form", "3e300", "7", "3e-300"},
    {"roots_plus_minus_e_form", "3", "0", "-1e-300"},
    {"root_zero_and_widest_e_form", "3e300", "1", "0"},
    {"roots_plus_minus_15_digits", "3", "0", "-1"},
    {"double_root", "1", "2", "1"},
    {"single_root_zero", "2", "0", "0"},
    {"zero_root", "0", "5", "0"},
    {"linear_root_of_15_digits", "0", "3", "1"},
    {"linear_root_0_7_2", "0", "7", "2"},
    {"linear_root_widest_e_form", "0", "3", "1e-300"},
    {"linear_root_large_e_form", "0", "3", "-2e300"},
    {"no_real_roots", "1", "2", "5"},
    {"no_roots_b_zero", "1", "0", "4"},
    {"a_and_b_zero", "0", "0", "3"},
    {"all_zero", "0", "0", "0"},
    {"prompt_a", "", "1", "1"},
    {"prompt_b", "1", "", ""},
    {"prompt_c", "1", "1", ""},
    // The linear remark is written, the result stays.
    {"linear_root_overflows", "0", "1e-300", "1e300"},
};

// Each text wraps in the width the one before it left, and a remark stays
// under a later prompt: so every outcome is tried after every other, with
// both separators, and no text may cover another text or a control. (ctest
// runs this on X servers too, at scales 1 to 2, with a desktop's fonts.)
TEST_F(MainWindow, NoTextOverAnotherTextOrAControl)
{
    for (const char* separator : {testing::kPointLocale, testing::kCommaLocale}) {
        const testing::ScopedNumericLocale locale{separator};
        MakeWindow();
        ShowAndActivate();
        int failures = 0;
        (void)AnswerBoxesDuring([&] {
            for (const EquationRow& before : kEveryOutcome) {
                for (const EquationRow& row : kEveryOutcome) {
                    for (const EquationRow* step : {&before, &row}) {
                        Calculate(step->a, step->b, step->c);
                        const std::string meeting = WhereTextMeetsTextOrControl(*form_);
                        if (!meeting.empty() && ++failures <= 3) {
                            ADD_FAILURE() << separator << ", " << step->name << " after " << before.name << ": "
                                          << meeting << "; result \"" << parts_.result->text().toStdString()
                                          << "\", remark \"" << parts_.remark->text().toStdString() << "\"";
                        }
                    }
                }
            }
        });
        EXPECT_EQ(failures, 0) << separator;
    }
}

// Where the result leaves the remark its place, both stand where they were
// laid out; where it does not, the remark steps right of the result and
// stays above Exit, keeping its size.
TEST_F(MainWindow, RemarkStepsAsideOnlyForAWideResult)
{
    Calculate("0", "2", "-4");
    EXPECT_EQ(parts_.remark->pos(), QPoint(115, 224));
    const QSize remark = parts_.remark->size();
    struct Row {
        const char* name;
        QString a, b, c;
        bool besideTheColumn;  // the result stays left of 115
    };
    const Row rows[] = {
        {"narrow_root", "0", "4", "-8", true},
        {"root_of_15_digits", "0", "3", "1", false},
        {"widest_e_form", "0", "3", "1e-300", false},
        {"narrow_again", "0", "2", "-4", true},
    };
    for (const auto& row : rows) {
        Calculate(row.a, row.b, row.c);
        const QRect result = parts_.result->geometry();
        const QRect placed = parts_.remark->geometry();
        EXPECT_EQ(result.topLeft(), QPoint(8, 224)) << row.name;
        EXPECT_EQ(placed.size(), remark) << row.name;
        if (row.besideTheColumn) {
            EXPECT_LE(result.right(), 114) << row.name;
            EXPECT_EQ(placed.topLeft(), QPoint(115, 224)) << row.name;
        } else {
            EXPECT_GE(result.right(), 115) << row.name;
            EXPECT_EQ(placed.left(), result.right() + 1 + 8) << row.name;
            EXPECT_LE(placed.bottom(), parts_.exitButton->geometry().top() - 8 - 1) << row.name;
            EXPECT_LE(placed.top(), 224) << row.name;
        }
    }
    // The widest result, and then the first remark beside it (written before
    // the root overflows): one word a line, the remark would reach down to
    // Exit, and rises to clear it.
    Calculate("3e300", "7", "3e-300");
    Calculate("", "", "");
    Calculate("1", "-3", "2");
    Calculate("3e300", "7", "3e-300");
    (void)AnswerBoxesDuring([&] { Calculate("0", "1e-300", "1e300"); });
    ASSERT_EQ(parts_.remark->text(), kLinear);
    EXPECT_EQ(parts_.remark->lines().size(), 7);
    EXPECT_EQ(parts_.remark->x(), parts_.result->geometry().right() + 1 + 8);
    EXPECT_EQ(parts_.remark->geometry().bottom(), parts_.exitButton->y() - 8 - 1);
    EXPECT_LT(parts_.remark->y(), 224);

    // Pictures of the window with the first remark beside 0, 3, 1's root and
    // beside the widest result, where the X session runs ask for them.
    if (const QString folder = qEnvironmentVariable("QUADROOTS_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        const QString scale = QString::number(form_->devicePixelRatioF());
        ShowAndActivate();
        const QString widest = QStringLiteral("%1/main_window_scale_%2_widest_result.png").arg(folder, scale);
        EXPECT_TRUE(form_->grab().save(widest)) << widest.toStdString();
        MakeWindow();
        ShowAndActivate();
        Calculate("0", "3", "1");
        const QString first = QStringLiteral("%1/main_window_scale_%2_0_3_1.png").arg(folder, scale);
        EXPECT_TRUE(form_->grab().save(first)) << first.toStdString();
    }
}

// The relative luminance of a colour, and the contrast of two (1 to 21).
double Luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// How a white text stands out on a picture of it: its letters are the
// pixels near white; what lies right around them, the other pixels within
// `reach` pixels of a letter. The contrast of the letters' mean luminance
// with the median luminance of their surroundings, or 0 where no letter
// shows.
double LetterContrast(const QImage& shot, int reach)
{
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    const auto isLetter = [&](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 200;
    };
    double letters = 0;
    int letterCount = 0;
    std::vector<double> around;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isLetter(x, y)) {
                letters += Luminance(image.pixel(x, y));
                ++letterCount;
                continue;
            }
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    near = image.rect().contains(nx, ny) && isLetter(nx, ny);
                }
            }
            if (near) {
                around.push_back(Luminance(image.pixel(x, y)));
            }
        }
    }
    if (letterCount == 0 || around.empty()) {
        return 0;
    }
    // The middle of what lies around: the letters' own anti-aliased edges,
    // mixed with the white, make the brightest part of it.
    std::nth_element(around.begin(), around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2), around.end());
    return (letters / letterCount + 0.05) / (around[around.size() / 2] + 0.05);
}

// Every white label stays readable where it lies on the picture's light
// parts, the remark beside a wide result above all (it then lies on the
// light cross): at least 3 : 1 between its letters and what lies right
// around them, measured on a picture of the screen. (ctest runs this on X
// servers too, at scales 1 to 2; the pictures land in the artefacts.)
TEST_F(MainWindow, EveryLabelReadableOnThePicture)
{
    ShowAndActivate();
    struct Row {
        const char* name;
        QString a, b, c;
    };
    const Row rows[] = {
        {"remark_beside_a_root_of_15_digits", "0", "3", "1"},
        {"remark_beside_an_e_form_root", "0", "3e-20", "1"},
        {"two_roots", "1", "-3", "2"},
    };
    const QString folder = qEnvironmentVariable("QUADROOTS_SCREENSHOTS");
    const qreal ratio = form_->devicePixelRatioF();
    for (const auto& row : rows) {
        MakeWindow();
        ShowAndActivate();
        Calculate(row.a, row.b, row.c);
        QTest::qWait(50);  // painted
        // The window's pixels as the screen shows them (under X, read back
        // from the server).
        const QPixmap shot = form_->screen()->grabWindow(form_->winId());
        // Screen pixels per logical pixel: the scale, where the platform
        // grabs what the screen shows (the offscreen one grabs at 1).
        const qreal perPixel = shot.width() / static_cast<qreal>(form_->width());
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const QString file = QStringLiteral("%1/main_window_scale_%2_%3.png").arg(folder).arg(ratio).arg(row.name);
            EXPECT_TRUE(shot.save(file)) << file.toStdString();
        }
        for (const TextLabel* label : form_->findChildren<TextLabel*>()) {
            if (label->text().isEmpty()) {
                continue;
            }
            const QRect pixels(label->mapTo(form_.get(), QPoint(0, 0)) * perPixel, label->size() * perPixel);
            const double contrast = LetterContrast(shot.copy(pixels).toImage(), static_cast<int>(std::ceil(perPixel)));
            EXPECT_GE(contrast, 3.0) << row.name << ": \"" << label->text().toStdString() << "\" at scale " << ratio;
            if (label == parts_.remark) {
                std::cout << row.name << ": the remark's letters at " << contrast << " : 1 at scale " << ratio << "\n";
            }
        }
    }
}

TEST_F(MainWindow, FieldsAndCalculateSayThatF1Helps)
{
    for (QWidget* control : {static_cast<QWidget*>(parts_.aField), static_cast<QWidget*>(parts_.bField),
                             static_cast<QWidget*>(parts_.cField), static_cast<QWidget*>(parts_.calculateButton)}) {
        EXPECT_TRUE(control->toolTip().contains(QStringLiteral("F1"))) << control->toolTip().toStdString();
        EXPECT_TRUE(control->toolTip().startsWith(control->accessibleDescription()))
            << control->toolTip().toStdString();
    }
}

TEST_F(MainWindow, SingleLineLabelsFitTheirText)
{
    const QFontMetrics window(WindowFont());
    EXPECT_EQ(parts_.aCaption->size(), QSize(window.horizontalAdvance(u'a'), window.height()));
    EXPECT_EQ(parts_.prompt->lines(), QStringList{QStringLiteral("Введите:")});
}

TEST_F(MainWindow, TabOrderIsAThenCThenCalculateThenB)
{
    ShowAndActivate();
    EXPECT_EQ(QApplication::focusWidget(), parts_.aField);
    QWidget* expected[] = {parts_.cField,     parts_.calculateButton, parts_.bField,
                           parts_.exitButton, parts_.aboutButton,     parts_.aField};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
}

TEST_F(MainWindow, KeyboardFocusSelectsMouseFocusPlacesCaret)
{
    parts_.cField->setText(QStringLiteral("12345"));
    ShowAndActivate();
    QTest::keyClick(parts_.aField, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), parts_.cField);
    EXPECT_EQ(parts_.cField->selectedText(), QStringLiteral("12345"));

    parts_.bField->setText(QStringLiteral("678"));
    QTest::mouseClick(parts_.bField, Qt::LeftButton, {}, QPoint(3, 10));
    ASSERT_EQ(QApplication::focusWidget(), parts_.bField);
    EXPECT_EQ(parts_.bField->selectedText(), QString());
}

TEST_F(MainWindow, EnterAndSpacePressTheFocusedButtonOnly)
{
    ShowAndActivate();
    parts_.aField->setText(QStringLiteral("1"));
    parts_.bField->setText(QStringLiteral("-3"));
    parts_.cField->setText(QStringLiteral("2"));
    // Enter in a field presses nothing: there is no default button.
    QTest::keyClick(parts_.aField, Qt::Key_Return);
    EXPECT_EQ(parts_.result->text(), kInitialResult);
    parts_.calculateButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(parts_.calculateButton, Qt::Key_Return);
    EXPECT_EQ(parts_.result->text(), QStringLiteral("X1= 2   X2= 1"));
    parts_.cField->setText(QStringLiteral("5"));
    QTest::keyClick(parts_.calculateButton, Qt::Key_Space);
    EXPECT_EQ(parts_.result->text(), QStringLiteral("Дискриминант меньше нуля,корней нет"));
}

// The keypad's Enter comes with the keypad modifier; it presses the
// focused button as Return does, and a field still ignores it.
TEST_F(MainWindow, KeypadEnterPressesTheFocusedButton)
{
    ShowAndActivate();
    parts_.aField->setText(QStringLiteral("1"));
    parts_.bField->setText(QStringLiteral("-3"));
    parts_.cField->setText(QStringLiteral("2"));
    QTest::keyClick(parts_.aField, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(parts_.result->text(), kInitialResult);
    parts_.calculateButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(parts_.calculateButton, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(parts_.result->text(), QStringLiteral("X1= 2   X2= 1"));
    // With another modifier it is not Enter.
    parts_.cField->setText(QStringLiteral("5"));
    QTest::keyClick(parts_.calculateButton, Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_EQ(parts_.result->text(), QStringLiteral("X1= 2   X2= 1"));
}

TEST_F(MainWindow, FailuresShowTheErrorBoxAndTheWindowCarriesOn)
{
    ShowAndActivate();
    Calculate("0", "2", "-4");
    const auto boxes = AnswerBoxesDuring([&] {
        Calculate("1", "x", "2");           // EConvertError
        Calculate("0", "1e-300", "1e300");  // EOverflow after the remark
    });
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Quadroots"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("'x' is not a valid floating point value."));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes[0].ownerWindowsDisabled);
    EXPECT_EQ(boxes[1].text, QStringLiteral("Floating point overflow."));
    // Nothing is rolled back, and the window is usable again.
    EXPECT_EQ(parts_.result->text(), QStringLiteral("X= 2"));
    EXPECT_EQ(parts_.remark->text(), kLinear);
    EXPECT_EQ(parts_.bField->text(), QStringLiteral("1e-300"));
    EXPECT_TRUE(form_->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    Calculate("1", "-3", "2");
    EXPECT_EQ(parts_.result->text(), QStringLiteral("X1= 2   X2= 1"));
}

TEST_F(MainWindow, LocaleChangeRereadsTheSeparator)
{
    Calculate("1", "-2.5", "1");
    EXPECT_EQ(parts_.result->text(), QStringLiteral("X1= 2   X2= 0.5"));
    ::setenv("LC_ALL", testing::kCommaLocale, 1);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form_.get(), &change);
    EXPECT_EQ(solver::DecimalSeparator(), ",");
    EXPECT_EQ(parts_.result->text(), QStringLiteral("X1= 2   X2= 0.5"));  // what is shown keeps its separator
    Calculate("1", "-2,5", "1");
    EXPECT_EQ(parts_.result->text(), QStringLiteral("X1= 2   X2= 0,5"));

    ::setenv("LC_ALL", testing::kPointLocale, 1);
    QApplication::sendEvent(&app::Application(), &change);
    EXPECT_EQ(solver::DecimalSeparator(), ".");
}

// Layout stays in 96-dpi pixels; Qt's high-DPI scaling multiplies the
// client area and the controls by the screen's device pixel ratio, while the
// frame keeps its place in screen pixels (ctest also runs this with
// QT_SCALE_FACTOR at 1.25, 1.5 and 2).
TEST_F(MainWindow, ScalesAsAWholeWithTheScreen)
{
    EXPECT_TRUE(testing::FrameStandsAt(*form_, {393, 128})) << "before showing";
    form_->show();
    const qreal ratio = form_->devicePixelRatioF();
    const QImage shot = form_->grab().toImage();
    EXPECT_EQ(form_->size(), QSize(393, 325));
    EXPECT_EQ(parts_.aField->geometry(), QRect(48, 112, 121, 21));
    EXPECT_EQ(shot.size(), (QSizeF(393, 325) * ratio).toSize());
    EXPECT_TRUE(testing::FrameStandsAt(*form_, {393, 128})) << "shown";
    if (const QByteArray factor = qgetenv("QT_SCALE_FACTOR"); !factor.isEmpty()) {
        EXPECT_DOUBLE_EQ(ratio, factor.toDouble());
    }
}

TEST_F(MainWindow, BackgroundPictureDecodedOnFirstPaintAndKept)
{
    EXPECT_FALSE(parts_.picture->IsDecoded());
    EXPECT_EQ(parts_.picture->Header().width, 850);
    EXPECT_EQ(parts_.picture->Header().height, 531);
    EXPECT_EQ(parts_.picture->Header().components, 3);
    const QImage shot = form_->grab().toImage();
    ASSERT_TRUE(parts_.picture->IsDecoded());
    const QImage* first = &parts_.picture->Picture();
    const qint64 key = first->cacheKey();
    (void)form_->grab();
    EXPECT_EQ(parts_.picture->Picture().cacheKey(), key);
    // Drawn at natural size from the top-left: the window shows the
    // picture's own top-left pixels (away from any text or control).
    EXPECT_EQ(shot.pixelColor(390, 60).rgb(), parts_.picture->Picture().pixelColor(390, 60).rgb());
}

}  // namespace
}  // namespace quadroots::ui
