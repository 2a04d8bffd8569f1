#include "FileSizeSignal.h"
#include "InformationRequest.h"
#include "SystemServices.h"
#include "TeacherHelp.h"
#include "TeacherWindow.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char *argv[])
{
    // Answered before the window is made, so that they work without a display.
    if (const InformationRequest request = informationRequest(argc, argv); request.help)
        return printInformation(TeacherHelp::Help.in(request.language));
    else if (request.version)
        return printInformation(
            versionLine(QStringLiteral("talmir-teacher"), QStringLiteral(TALMIR_VERSION)));
    // A save past the file-size limit fails and is said, instead of ending the program and the work.
    ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talmir-teacher"));
    QApplication::setOrganizationName(QStringLiteral("talmir"));
    QApplication::setDesktopFileName(QStringLiteral("talmir-teacher"));
    SystemDialogs dialogs;
    SystemProgramStarter programs;
    QSettings settings;
    SystemClock clock;
    TeacherServices services{dialogs, programs, settings, clock};
    TeacherWindow window(services, QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
