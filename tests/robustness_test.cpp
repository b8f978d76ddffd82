#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "support/message_box_watcher.h"
#include "support/numeric_locale.h"
#include "ui/Unit1.h"

namespace quadroots::ui {
namespace {

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Press {
    const char* a;
    const char* b;
    const char* c;
};

// Every kind of outcome: roots, no roots, prompts, remarks, and both failure
// kinds (each opening an error box that is answered at once).
constexpr Press kPresses[] = {
    {"1", "-3", "2"},  {"1", "2", "5"},      {"0", "2", "-4"},   {"0", "0", "0"},    {"", "1", "1"},
    {"1", "", "1"},    {"1", "1", ""},       {"x", "1", "1"},    {"1", "1e400", "1"}, {"6", "7", "-3"},
    {"2", "-4", "0"},  {"1", "0", "-2"},     {"1", "2", "1"},    {"0", "1e-300", "1e300"}, {"1", "1e10", "1"},
    {" 1 ", "-.5", "1e-3"}, {"1e-300", "1e10", "1"}, {"-0", "-0", "-0"}, {"0", "5", "0"}, {"3", "0", "0"},
};

TEST(Robustness, TenThousandPressesLeaveMemoryFlat)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    TForm1 form;
    form.show();
    constexpr int kTotal = 10000;
    constexpr int kWarmUp = 2000;
    long afterWarmUp = 0;
    const auto boxes = testing::AnswerBoxesDuring(
        [&] {
            for (int i = 0; i < kTotal; ++i) {
                const Press& press = kPresses[static_cast<std::size_t>(i) % std::size(kPresses)];
                form.Edit1->setText(QString::fromUtf8(press.a));
                form.Edit2->setText(QString::fromUtf8(press.b));
                form.Edit3->setText(QString::fromUtf8(press.c));
                form.Button1->click();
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
    EXPECT_EQ(form.Label1->text(), QStringLiteral("X= 0"));  // the last press, 3 0 0
}

TEST(Robustness, MegabytePastedIntoAFieldGetsItsErrorBox)
{
    testing::ScopedNumericLocale locale{testing::kPointLocale};
    TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QString megabyte(1 << 20, u'7');
    QApplication::clipboard()->setText(megabyte + u'x');
    form.Edit1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form.Edit1->text().size(), megabyte.size() + 1);
    form.Edit2->setText(QStringLiteral("1"));
    form.Edit3->setText(QStringLiteral("1"));
    QElapsedTimer clock;
    clock.start();
    const auto boxes = testing::AnswerBoxesDuring([&] { form.Button1->click(); });
    std::printf("1 MiB coefficient: error box answered after %lld ms\n", static_cast<long long>(clock.elapsed()));
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("'7777")));
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("7x' is not a valid floating point value.")));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral(" \u2026 ")));  // the middle elided
    EXPECT_EQ(boxes[0].text.size(), 2003);
    // And the window still works.
    form.Edit1->setText(QStringLiteral("1"));
    form.Edit2->setText(QStringLiteral("-3"));
    form.Edit3->setText(QStringLiteral("2"));
    form.Button1->click();
    EXPECT_EQ(form.Label1->text(), QStringLiteral("X1= 2   X2= 1"));
}

}  // namespace
}  // namespace quadroots::ui
