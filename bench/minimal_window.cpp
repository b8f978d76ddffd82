// The bare reference for the start-up benchmark: the smallest Qt Widgets
// program that shows a window of the main window's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(393, 325);
    window.show();
    return QApplication::exec();
}
