// The start-up benchmark's reference with the main window's kinds of
// controls: the smallest Qt Widgets program that shows a window of the main
// window's size holding three line edits, three push buttons and a
// word-wrapped label, at the main window's places. Against it the benchmark
// sees what quadroots costs beyond any window of the same make-up.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("controls"));
    window.setFixedSize(393, 325);
    for (const int top : {112, 144, 176}) {
        (new QLineEdit(&window))->setGeometry(48, top, 121, 21);
    }
    (new QPushButton(QStringLiteral("Вычислить"), &window))->setGeometry(184, 112, 75, 25);
    (new QPushButton(QStringLiteral("Выход"), &window))->setGeometry(304, 296, 75, 25);
    (new QPushButton(QStringLiteral("Об авторе"), &window))->setGeometry(304, 112, 75, 25);
    auto* label =
        new QLabel(QStringLiteral("Программа вычислит корни квадратного уравнения вида ax^2+bx+c=0."), &window);
    label->setWordWrap(true);
    label->setGeometry(0, 0, 391, 46);
    window.show();
    return QApplication::exec();
}
