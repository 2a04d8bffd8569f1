#include "SystemServices.h"
#include "TeacherWindow.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talmir-teacher"));
    QApplication::setOrganizationName(QStringLiteral("talmir"));
    QApplication::setDesktopFileName(QStringLiteral("talmir-teacher"));
    SystemDialogs dialogs;
    SystemProgramStarter programs;
    QSettings settings;
    TeacherServices services{dialogs, programs, settings};
    TeacherWindow window(services, QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
