// The other side of a paste, for the tests and benchmarks that need a
// clipboard held by another program:
//   clipboard_peer own [LENGTH]   takes the clipboard and the primary
//       selection with "1" (or LENGTH sevens), says "owning" and waits;
//       stopped with SIGSTOP it stands for a frozen application that holds
//       the selection and never answers a request for it
//   clipboard_peer read           reads the clipboard's text once, as the
//       toolkit's own paste does, and prints how many milliseconds it took

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (arguments.size() >= 2 && arguments[1] == u"read") {
        QElapsedTimer clock;
        clock.start();
        const QString text = clipboard->text();
        std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
        return 0;
    }
    if (arguments.size() < 2 || arguments[1] != u"own") {
        std::fputs("usage: clipboard_peer own [LENGTH] | read\n", stderr);
        return 2;
    }
    const QString text = arguments.size() > 2 ? QString(arguments[2].toInt(), u'7') : QStringLiteral("1");
    clipboard->setText(text, QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Selection);
    QCoreApplication::processEvents();
    if (!clipboard->ownsClipboard() || !clipboard->ownsSelection()) {
        std::fputs("clipboard_peer: the selections were not taken\n", stderr);
        return 1;
    }
    std::puts("owning");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
