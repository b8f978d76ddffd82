// A program that takes the clipboard and the primary selection, says
// "owning" and then waits: stopped with SIGSTOP, it stands for a frozen
// application that holds the selection and never answers a request for it.

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("1"), QClipboard::Clipboard);
    clipboard->setText(QStringLiteral("1"), QClipboard::Selection);
    QCoreApplication::processEvents();
    if (!clipboard->ownsClipboard() || !clipboard->ownsSelection()) {
        std::fputs("clipboard_owner: the selections were not taken\n", stderr);
        return 1;
    }
    std::puts("owning");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
