// A bare Qt window, built as the programs are (static Qt, -static): what start-up costs before
// anything of the program's own, for bench/windows/startup.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
