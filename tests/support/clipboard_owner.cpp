// A program that takes the clipboard and the primary selection, says
// "owning" and then waits: stopped with SIGSTOP, it stands for a frozen
// application that holds the selection and never answers a request for it.
//   clipboard_owner [LENGTH]
// The text offered is "1", or LENGTH sevens.

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString text = arguments.size() > 1 ? QString(arguments[1].toInt(), u'7') : QStringLiteral("1");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Selection);
    QCoreApplication::processEvents();
    if (!clipboard->ownsClipboard() || !clipboard->ownsSelection()) {
        std::fputs("clipboard_owner: the selections were not taken\n", stderr);
        return 1;
    }
    std::puts("owning");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
