#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

#include "support/message_box_watcher.h"
#include "support/numeric_locale.h"
#include "support/window_parts.h"
#include "tools/resident_memory.h"
#include "ui/main_window.h"

namespace quadroots::ui {
namespace {

using testing::ResidentKiB;

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Press {
    const char* a;
    const char* b;
    const char* c;
};

// Every kind of outcome: roots, no roots, prompts, remarks, and both failure
// kinds (each opening an error box that is answered at once).
constexpr Press kPresses[] = {
    {"1", "-3", "2"},       {"1", "2", "5"},         {"0", "2", "-4"},   {"0", "0", "0"},          {"", "1", "1"},
    {"1", "", "1"},         {"1", "1", ""},          {"x", "1", "1"},    {"1", "1e400", "1"},      {"6", "7", "-3"},
    {"2", "-4", "0"},       {"1", "0", "-2"},        {"1", "2", "1"},    {"0", "1e-300", "1e300"}, {"1", "1e10", "1"},
    {" 1 ", "-.5", "1e-3"}, {"1e-300", "1e10", "1"}, {"-0", "-0", "-0"}, {"0", "5", "0"},          {"3", "0", "0"},
};

TEST(Robustness, TenThousandPressesLeaveMemoryFlat)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    MainWindow form;
    const auto parts = testing::MainWindowParts::Of(form);
    form.show();
    constexpr int kTotal = 10000;
    constexpr int kWarmUp = 2000;
    long afterWarmUp = 0;
    const auto boxes = testing::AnswerBoxesDuring(
        [&] {
            for (int i = 0; i < kTotal; ++i) {
                const Press& press = kPresses[static_cast<std::size_t>(i) % std::size(kPresses)];
                parts.aField->setText(QString::fromUtf8(press.a));
                parts.bField->setText(QString::fromUtf8(press.b));
                parts.cField->setText(QString::fromUtf8(press.c));
                parts.calculateButton->click();
                if (i + 1 == kWarmUp) {
                    afterWarmUp = ResidentKiB();
                }
            }
        },
        0);
    const long atEnd = ResidentKiB();
    std::printf("resident memory after %d presses: %ld KiB; after %d: %ld KiB (%+ld KiB)\n", kWarmUp, afterWarmUp,
                kTotal, atEnd, atEnd - afterWarmUp);
    EXPECT_EQ(boxes.size(), static_cast<std::size_t>(kTotal / std::size(kPresses) * 4));
#ifndef __SANITIZE_ADDRESS__
    // (Under AddressSanitizer freed memory sits in quarantine, so resident
    // memory says nothing there; the leak checker at exit does the work.)
    EXPECT_LT(atEnd - afterWarmUp, 2048) << "memory grows with the number of presses";
#endif
    EXPECT_EQ(parts.result->text(), QStringLiteral("X= 0"));  // the last press, 3 0 0
}

TEST(Robustness, MegabytePastedIntoAFieldGetsItsErrorBox)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    MainWindow form;
    const auto parts = testing::MainWindowParts::Of(form);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QString megabyte(1 << 20, u'7');
    QApplication::clipboard()->setText(u'x' + megabyte);
    parts.aField->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(parts.aField, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(parts.aField->text().size(), CoefficientEdit::kLongestText);  // the rest cut off
    parts.bField->setText(QStringLiteral("1"));
    parts.cField->setText(QStringLiteral("1"));
    QElapsedTimer clock;
    clock.start();
    const auto boxes = testing::AnswerBoxesDuring([&] { parts.calculateButton->click(); });
    std::printf("1 MiB pasted, the field's %d characters kept: error box answered after %lld ms\n",
                CoefficientEdit::kLongestText, static_cast<long long>(clock.elapsed()));
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("'x7777")));
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("7777' is not a valid floating point value.")));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral(" \u2026 ")));  // the middle elided
    EXPECT_EQ(boxes[0].text.size(), 2003);
    // And the window still works.
    parts.aField->setText(QStringLiteral("1"));
    parts.bField->setText(QStringLiteral("-3"));
    parts.cField->setText(QStringLiteral("2"));
    parts.calculateButton->click();
    EXPECT_EQ(parts.result->text(), QStringLiteral("X1= 2   X2= 1"));
}

// A window with the focus in the a field, for pasting into it.
class PastingIntoAField : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_.show();
        QApplication::setActiveWindow(&form_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
        parts_.aField->setFocus(Qt::MouseFocusReason);
    }
    void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(parts_.aField, Qt::Key_V, Qt::ControlModifier);
    }
    void PasteOverAll(const QString& text)
    {
        QTest::keyClick(parts_.aField, Qt::Key_A, Qt::ControlModifier);
        Paste(text);
    }
    void ReplaceAllBy(Qt::Key key)
    {
        QTest::keyClick(parts_.aField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(parts_.aField, key);
    }

    testing::ScopedNumericLocale locale_{testing::kPointLocale};
    MainWindow form_;
    const testing::MainWindowParts parts_ = testing::MainWindowParts::Of(form_);
};

TEST_F(PastingIntoAField, RepeatedMegabytePastesAndReplacementsLeaveMemoryFlat)
{
    const QString megabyte(1 << 20, u'7');
    constexpr int kCycles = 15;
    long afterFirst = 0;
    for (int cycle = 0; cycle <= kCycles; ++cycle) {
        PasteOverAll(megabyte);
        ASSERT_EQ(parts_.aField->text().size(), CoefficientEdit::kLongestText);
        ReplaceAllBy(Qt::Key_1);
        ASSERT_EQ(parts_.aField->text(), QStringLiteral("1"));
        QCoreApplication::processEvents();
        if (cycle == 0) {
            afterFirst = ResidentKiB();
        }
    }
    const long atEnd = ResidentKiB();
    std::printf(
        "resident memory after 1 cycle of a 1 MiB paste and its replacement: %ld KiB; after %d more: %ld KiB "
        "(%+ld KiB)\n",
        afterFirst, kCycles, atEnd, atEnd - afterFirst);
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(atEnd - afterFirst, 10 * 1024) << "memory grows with every paste";
#endif
}

// What the field adds to the toolkit's line edit (the length limit, the
// validator, the selection on keyboard focus) leaves its undo history whole:
// Ctrl+Z takes back the paste, then the typing. Code that put the text back
// with setText, as a second editor would, empties the history.
TEST_F(PastingIntoAField, UndoTakesBackAPasteThenTheTyping)
{
    QTest::keyClicks(parts_.aField, QStringLiteral("12"));
    Paste(QStringLiteral("345"));
    ASSERT_EQ(parts_.aField->text(), QStringLiteral("12345"));
    QCoreApplication::processEvents();
    QTest::keyClick(parts_.aField, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(parts_.aField->text(), QStringLiteral("12"));
    QTest::keyClick(parts_.aField, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(parts_.aField->text(), QString());
}

// Every way a long text comes in is cut at the field's limit by the
// toolkit, and never inside a surrogate pair: a text of characters beyond
// the Basic Multilingual Plane (two code units each) meets an odd room.
TEST_F(PastingIntoAField, EveryWayInCutsALongTextAtTheLimit)
{
    const struct {
        const char* name;
        std::function<void(CoefficientEdit*, const QString&)> bringIn;
    } ways[] = {
        {"Ctrl+V",
         [](CoefficientEdit* edit, const QString&) { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert",
         [](CoefficientEdit* edit, const QString&) { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu",
         [](CoefficientEdit* edit, const QString&) {
             QTimer::singleShot(0, edit, [edit] {
                 auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 ASSERT_NE(menu, nullptr);
                 // The paste item is the one after cut and copy.
                 const auto items = menu->actions();
                 const auto paste = std::find_if(items.begin(), items.end(), [](QAction* item) {
                     return item->text().contains(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText));
                 });
                 ASSERT_NE(paste, items.end());
                 (*paste)->trigger();
                 menu->close();
             });
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(edit, &event);
             QTest::qWait(50);
         }},
        {"drop",
         [](CoefficientEdit* edit, const QString& text) {
             QMimeData data;
             data.setText(text);
             // A drop reaches a widget only after the drag entered it.
             QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &enter);
             QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &drop);
         }},
    };
    const QString astral = QString::fromUcs4(U"\U0001D7D9");
    const struct {
        const char* name;
        QString character;
        qsizetype keptLength;  // 3 typed digits leave an odd room, 16,381
    } texts[] = {
        {"digits", QStringLiteral("7"), CoefficientEdit::kLongestText},
        {"pairs_one_left_out_whole", astral, CoefficientEdit::kLongestText - 1},
    };
    for (const auto& way : ways) {
        for (const auto& text : texts) {
            SCOPED_TRACE(std::string(way.name) + ", " + text.name);
            const QString tooLong = text.character.repeated(CoefficientEdit::kLongestText + 1000);
            parts_.aField->setText(QStringLiteral("123"));
            parts_.aField->setCursorPosition(1);
            QApplication::clipboard()->setText(tooLong);
            QElapsedTimer clock;
            clock.start();
            way.bringIn(parts_.aField, tooLong);
            QCoreApplication::processEvents();
            std::printf("%s, %s: %lld ms\n", way.name, text.name, static_cast<long long>(clock.elapsed()));
            const QString kept = parts_.aField->text();
            EXPECT_EQ(kept.size(), text.keptLength);
            EXPECT_EQ(QString(kept).remove(text.character), QStringLiteral("123")) << "the typed digits are kept";
        }
    }
}

// The middle button pastes the primary selection, which the offscreen
// platform lacks: ctest runs this one in an X session (window_tests_under_x).
TEST_F(PastingIntoAField, MiddleButtonCutsALongSelectionAtTheLimit)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        GTEST_SKIP() << "this platform has no primary selection";
    }
    parts_.aField->setText(QStringLiteral("12"));
    clipboard->setText(QString(CoefficientEdit::kLongestText + 1000, u'7'), QClipboard::Selection);
    QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(QClipboard::Selection).size(), CoefficientEdit::kLongestText + 1000,
                              5000);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(parts_.aField, Qt::MiddleButton, Qt::NoModifier, QPoint(2, parts_.aField->height() / 2));
    QCoreApplication::processEvents();
    std::printf("middle button: %lld ms\n", static_cast<long long>(clock.elapsed()));
    const QString text = parts_.aField->text();
    ASSERT_EQ(text.size(), CoefficientEdit::kLongestText);
    EXPECT_EQ(text.count(u'7'), CoefficientEdit::kLongestText - 2) << "the typed digits are kept";
}

TEST_F(PastingIntoAField, TenMegabytePasteLeavesTheWindowResponsive)
{
    const long before = ResidentKiB();
    QElapsedTimer clock;
    clock.start();
    Paste(QString(10 << 20, u'7'));
    QCoreApplication::processEvents();
    const qint64 pasted = clock.elapsed();
    parts_.bField->setText(QStringLiteral("1"));
    parts_.cField->setText(QStringLiteral("1"));
    const auto boxes = testing::AnswerBoxesDuring([&] { parts_.calculateButton->click(); });
    const qint64 answered = clock.elapsed();
    const long after = ResidentKiB();
    std::printf(
        "10 MiB paste: the loop idle again after %lld ms, the error box answered after %lld ms; resident "
        "memory %ld KiB before, %ld KiB after (%+ld KiB)\n",
        static_cast<long long>(pasted), static_cast<long long>(answered), before, after, after - before);
    // The field keeps what fits; the rest of the paste is cut.
    EXPECT_EQ(parts_.aField->text().size(), CoefficientEdit::kLongestText);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("777' is not a valid floating point value.")));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(after - before, 256 * 1024) << "a paste costs far more than its text";
#endif
}

// A focused field holding the longest text it takes: each blink of the
// caret repaints the field, and each repaint shapes the whole text again, so
// what the idle window costs grows with the bound (at 2 Mi characters most
// of a core). Idle, only the field repaints, and only as the caret blinks; the
// processor time and the loop's longest delay meanwhile are printed.
TEST_F(PastingIntoAField, FocusedFullFieldRepaintsOnlyAsTheCaretBlinks)
{
    Paste(QString(CoefficientEdit::kLongestText, u'7'));
    ASSERT_EQ(parts_.aField->text().size(), CoefficientEdit::kLongestText);
    ASSERT_TRUE(parts_.aField->hasFocus());
    QTest::qWait(200);  // the paste's own repaints done
    struct PaintCounter : QObject {
        int fieldPaints = 0;
        int otherPaints = 0;
        QObject* field = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                ++(watched == field ? fieldPaints : otherPaints);
            }
            return false;
        }
    } counter;
    counter.field = parts_.aField;
    for (QWidget* widget : form_.findChildren<QWidget*>()) {
        widget->installEventFilter(&counter);
    }
    form_.installEventFilter(&counter);
    // A timer due every 20 ms tells how late the loop answers.
    QElapsedTimer sinceTick;
    qint64 latest = 0;
    QTimer ticks;
    ticks.setInterval(20);
    QObject::connect(&ticks, &QTimer::timeout, [&] { latest = std::max(latest, sinceTick.restart() - 20); });
    constexpr int kIdleMs = 3000;
    const double before = ProcessorSeconds();
    sinceTick.start();
    ticks.start();
    QTest::qWait(kIdleMs);
    const double busy = ProcessorSeconds() - before;
    std::printf(
        "focused field of %d characters, idle for %d ms: %.1f %% of a core, the loop at most %lld ms late, "
        "%d repaints of the field\n",
        CoefficientEdit::kLongestText, kIdleMs, 100 * busy / (kIdleMs / 1000.0), static_cast<long long>(latest),
        counter.fieldPaints);
    const int blinks = kIdleMs / (QApplication::cursorFlashTime() / 2) + 1;
    EXPECT_LE(counter.fieldPaints, blinks);
    // What shows through the field's rounded corners, the picture and the
    // window under it, repaints with it, and nothing else.
    EXPECT_LE(counter.otherPaints, 2 * counter.fieldPaints);
}

}  // namespace
}  // namespace quadroots::ui
