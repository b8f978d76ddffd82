// The references for the start-up benchmark: the smallest Qt Widgets program
// that shows a window of the main window's size, and (with --text) the same
// window with one line of text, so that it too must bring up the font
// database before it can show itself.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(393, 325);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(QStringLiteral("Введите:"), &window);
        label->adjustSize();
    }
    window.show();
    return QApplication::exec();
}
