// What a line edit's length limit costs, to choose the coefficient field's
// bound: a plain QLineEdit with the given limit, focused in a shown window,
// and one of
//   field_limit LIMIT paste    a 10 MiB paste by Ctrl+V: ms until idle again
//   field_limit LIMIT cycles   15 cycles of a 1 MiB paste over everything
//                              and its replacement by "1": resident memory
//                              from the first cycle to the last
// Run it on the platform the figures are for (QT_QPA_PLATFORM=offscreen, or
// xcb in an X session).

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tools/resident_memory.h"

namespace {

using quadroots::testing::ResidentKiB;

void Paste(QLineEdit& edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: field_limit LIMIT paste|cycles\n", stderr);
        return 2;
    }
    const int limit = std::atoi(argv[1]);
    const std::string_view what = argv[2];
    QWidget window;
    window.resize(200, 60);
    QLineEdit edit(&window);
    edit.setGeometry(10, 10, 121, 21);
    edit.setMaxLength(limit);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fputs("field_limit: the window did not become active\n", stderr);
        return 1;
    }
    edit.setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    if (what == "paste") {
        const QString text(10 << 20, u'7');
        QElapsedTimer clock;
        clock.start();
        Paste(edit, text);
        QCoreApplication::processEvents();
        std::printf("limit %d: a 10 MiB paste idle again after %lld ms\n", limit,
                    static_cast<long long>(clock.elapsed()));
    } else if (what == "cycles") {
        const QString megabyte(1 << 20, u'7');
        long afterFirst = 0;
        for (int cycle = 0; cycle <= 15; ++cycle) {
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            Paste(edit, megabyte);
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&edit, Qt::Key_1);
            QCoreApplication::processEvents();
            if (cycle == 0) {
                afterFirst = ResidentKiB();
            }
        }
        std::printf("limit %d: 15 more cycles of a 1 MiB paste and its replacement: %+ld KiB\n", limit,
                    ResidentKiB() - afterFirst);
    } else {
        std::fputs("usage: field_limit LIMIT paste|cycles\n", stderr);
        return 2;
    }
    return 0;
}
