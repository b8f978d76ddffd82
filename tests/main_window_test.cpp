#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <memory>

#include "app/application.h"
#include "solver/failures.h"
#include "solver/number_settings.h"
#include "support/message_box_watcher.h"
#include "support/numeric_locale.h"
#include "support/screen_pixels.h"
#include "ui/Unit1.h"
#include "ui/fonts.h"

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
        form_ = std::make_unique<TForm1>();
    }

    void Calculate(const QString& a, const QString& b, const QString& c)
    {
        form_->Edit1->setText(a);
        form_->Edit2->setText(b);
        form_->Edit3->setText(c);
        form_->Button1->click();
    }

    void ShowAndActivate()
    {
        form_->show();
        QApplication::setActiveWindow(form_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    testing::ScopedNumericLocale locale_{testing::kPointLocale};
    std::unique_ptr<TForm1> form_;
};

TEST_F(MainWindow, LayoutAsStored)
{
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Квадратное уравнение."));
    EXPECT_EQ(form_->size(), QSize(393, 325));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form_->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form_->Image1->geometry(), QRect(0, 0, 393, 325));
    EXPECT_EQ(form_->Edit1->geometry(), QRect(48, 112, 121, 21));
    EXPECT_EQ(form_->Edit2->geometry(), QRect(48, 144, 121, 21));
    EXPECT_EQ(form_->Edit3->geometry(), QRect(48, 176, 121, 21));
    EXPECT_EQ(form_->Button1->geometry(), QRect(184, 112, 75, 25));
    EXPECT_EQ(form_->Button2->geometry(), QRect(304, 296, 75, 25));
    EXPECT_EQ(form_->Button3->geometry(), QRect(304, 112, 75, 25));
    EXPECT_EQ(form_->Button1->text(), QStringLiteral("Вычислить"));
    EXPECT_EQ(form_->Button2->text(), QStringLiteral("Выход"));
    EXPECT_EQ(form_->Button3->text(), QStringLiteral("Об авторе"));
    EXPECT_EQ(form_->Label1->text(), kInitialResult);
    EXPECT_EQ(form_->Label2->text(), QStringLiteral("a"));
    EXPECT_EQ(form_->Label5->text(),
              QStringLiteral("Программа вычислит корни квадратного уравнения вида ax^2+bx+c=0."));
    EXPECT_EQ(form_->Label6->text(), QStringLiteral("Введите:"));
    EXPECT_EQ(form_->Label7->text(), QString());
    EXPECT_EQ(form_->Label1->pos(), QPoint(8, 224));
    EXPECT_EQ(form_->Label7->pos(), QPoint(115, 224));
    EXPECT_EQ(form_->Label1->font().pixelSize(), 19);
    EXPECT_TRUE(form_->Label1->font().italic());
    EXPECT_EQ(form_->Label7->font().pixelSize(), 11);
    // The length limit that keeps the window responsive and its memory flat.
    EXPECT_EQ(form_->Edit1->maxLength(), 16384);
    EXPECT_EQ(form_->Edit1->maxLength(), CoefficientEdit::kLongestText);
    EXPECT_FALSE(form_->Button1->isDefault());
    EXPECT_FALSE(form_->Button1->autoDefault());
    // Painting order: the picture under every label.
    const QObjectList& children = form_->children();
    EXPECT_LT(children.indexOf(form_->Image1), children.indexOf(form_->Label1));
    EXPECT_LT(children.indexOf(form_->Image1), children.indexOf(form_->Label7));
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
        EXPECT_EQ(form_->Label1->text(), row.result) << row.name;
        EXPECT_EQ(form_->Label7->text(), row.remark) << row.name;
    }
}

TEST_F(MainWindow, PromptLeavesRemarkAndFieldsAlone)
{
    EXPECT_EQ(form_->Label1->text(), kInitialResult);
    Calculate("0", "2", "-4");
    Calculate("", "", "");
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("введите значение a"));
    EXPECT_EQ(form_->Label7->text(), kLinear);
    Calculate("1", "", "5");
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("введите значение b"));
    EXPECT_EQ(form_->Edit3->text(), QStringLiteral("5"));
}

TEST_F(MainWindow, RemarkStartsOneBlankWideThenOneWordPerLine)
{
    const QFontMetrics window(WindowFont());
    EXPECT_EQ(form_->Label7->width(), window.horizontalAdvance(u' '));
    EXPECT_EQ(form_->Label7->height(), window.height());

    Calculate("0", "2", "-4");
    const QStringList expected = {"Т.к.", "\u0430=0", "квадратичная", "функция,принимает",
                                  "вид",  "линейной", "функции."};
    EXPECT_EQ(form_->Label7->lines(), expected);
    EXPECT_EQ(form_->Label7->width(), window.horizontalAdvance(QStringLiteral("функция,принимает")));
    EXPECT_EQ(form_->Label7->height(), 7 * window.height());
    EXPECT_EQ(form_->Label7->pos(), QPoint(115, 224));

    // The next remark is wrapped in the width the first one left.
    Calculate("0", "0", "3");
    for (const QString& line : form_->Label7->lines()) {
        EXPECT_LE(window.horizontalAdvance(line), window.horizontalAdvance(QStringLiteral("функция,принимает")))
            << line.toStdString();
    }
}

TEST_F(MainWindow, ResultWrapsInTheWidthThePreviousTextLeft)
{
    const QFontMetrics caption(CaptionFont());
    // The initial text is wrapped in the stored 99 pixels.
    for (const QString& line : form_->Label1->lines()) {
        EXPECT_LE(caption.horizontalAdvance(line), 99) << line.toStdString();
    }
    const int initialHeight = form_->Label1->height();
    const int initialWidth = form_->Label1->width();

    Calculate("6", "7", "-3");
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("X1= 0.333333333333333   X2= -1.5"));
    const QStringList lines = form_->Label1->lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.contains(QStringLiteral("0.333333333333333")));  // wider than the column: alone
    EXPECT_EQ(form_->Label1->width(), caption.horizontalAdvance(QStringLiteral("0.333333333333333")));
    EXPECT_GT(form_->Label1->width(), initialWidth);
    EXPECT_EQ(form_->Label1->height(), static_cast<int>(lines.size()) * caption.height());
    EXPECT_GE(form_->Label1->height(), initialHeight - caption.height());
    EXPECT_EQ(form_->Label1->pos(), QPoint(8, 224));
}

TEST_F(MainWindow, SingleLineLabelsFitTheirText)
{
    const QFontMetrics window(WindowFont());
    EXPECT_EQ(form_->Label2->size(), QSize(window.horizontalAdvance(u'a'), window.height()));
    EXPECT_EQ(form_->Label6->lines(), QStringList{QStringLiteral("Введите:")});
}

TEST(TextLabelRule, TabsAndUnderlineMarkers)
{
    QWidget parent;
    const QFont font = WindowFont();
    const QFontMetrics metrics(font);
    TextLabel label(&parent, {0, 0, 200, 13}, QStringLiteral("&Ок"), font, {});
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(QStringLiteral("Ок")));
    label.setText(QStringLiteral("a && b"));
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(QStringLiteral("a & b")));
    label.setText(QStringLiteral("x\ty"));
    const int tabStop = 8 * metrics.averageCharWidth();
    EXPECT_EQ(label.width(), tabStop + metrics.horizontalAdvance(u'y'));
    label.setText(QString());
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(u' '));
    EXPECT_EQ(label.height(), metrics.height());
}

TEST_F(MainWindow, TabOrderIsAThenCThenCalculateThenB)
{
    ShowAndActivate();
    EXPECT_EQ(QApplication::focusWidget(), form_->Edit1);
    QWidget* expected[] = {form_->Edit3, form_->Button1, form_->Edit2, form_->Button2, form_->Button3, form_->Edit1};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
}

TEST_F(MainWindow, KeyboardFocusSelectsMouseFocusPlacesCaret)
{
    form_->Edit3->setText(QStringLiteral("12345"));
    ShowAndActivate();
    QTest::keyClick(form_->Edit1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->Edit3);
    EXPECT_EQ(form_->Edit3->selectedText(), QStringLiteral("12345"));

    form_->Edit2->setText(QStringLiteral("678"));
    QTest::mouseClick(form_->Edit2, Qt::LeftButton, {}, QPoint(3, 10));
    ASSERT_EQ(QApplication::focusWidget(), form_->Edit2);
    EXPECT_EQ(form_->Edit2->selectedText(), QString());
}

TEST_F(MainWindow, EnterAndSpacePressTheFocusedButtonOnly)
{
    ShowAndActivate();
    form_->Edit1->setText(QStringLiteral("1"));
    form_->Edit2->setText(QStringLiteral("-3"));
    form_->Edit3->setText(QStringLiteral("2"));
    // Enter in a field presses nothing: there is no default button.
    QTest::keyClick(form_->Edit1, Qt::Key_Return);
    EXPECT_EQ(form_->Label1->text(), kInitialResult);
    form_->Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("X1= 2   X2= 1"));
    form_->Edit3->setText(QStringLiteral("5"));
    QTest::keyClick(form_->Button1, Qt::Key_Space);
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("Дискриминант меньше нуля,корней нет"));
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
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("X= 2"));
    EXPECT_EQ(form_->Label7->text(), kLinear);
    EXPECT_EQ(form_->Edit2->text(), QStringLiteral("1e-300"));
    EXPECT_TRUE(form_->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    Calculate("1", "-3", "2");
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("X1= 2   X2= 1"));
}

TEST_F(MainWindow, LocaleChangeRereadsTheSeparator)
{
    Calculate("1", "-2.5", "1");
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("X1= 2   X2= 0.5"));
    ::setenv("LC_ALL", testing::kCommaLocale, 1);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form_.get(), &change);
    EXPECT_EQ(solver::DecimalSeparator(), ",");
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("X1= 2   X2= 0.5"));  // what is shown keeps its separator
    Calculate("1", "-2,5", "1");
    EXPECT_EQ(form_->Label1->text(), QStringLiteral("X1= 2   X2= 0,5"));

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
    EXPECT_EQ(form_->Edit1->geometry(), QRect(48, 112, 121, 21));
    EXPECT_EQ(shot.size(), (QSizeF(393, 325) * ratio).toSize());
    EXPECT_TRUE(testing::FrameStandsAt(*form_, {393, 128})) << "shown";
    if (const QByteArray factor = qgetenv("QT_SCALE_FACTOR"); !factor.isEmpty()) {
        EXPECT_DOUBLE_EQ(ratio, factor.toDouble());
    }
}

TEST_F(MainWindow, BackgroundPictureDecodedOnFirstPaintAndKept)
{
    EXPECT_FALSE(form_->Image1->IsDecoded());
    EXPECT_EQ(form_->Image1->Header().width, 850);
    EXPECT_EQ(form_->Image1->Header().height, 531);
    EXPECT_EQ(form_->Image1->Header().components, 3);
    const QImage shot = form_->grab().toImage();
    ASSERT_TRUE(form_->Image1->IsDecoded());
    const QImage* first = &form_->Image1->Picture();
    const qint64 key = first->cacheKey();
    (void)form_->grab();
    EXPECT_EQ(form_->Image1->Picture().cacheKey(), key);
    // Drawn at natural size from the top-left: the window shows the
    // picture's own top-left pixels (away from any text or control).
    EXPECT_EQ(shot.pixelColor(390, 60).rgb(), form_->Image1->Picture().pixelColor(390, 60).rgb());
}

}  // namespace
}  // namespace quadroots::ui
