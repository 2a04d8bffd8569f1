#include "Program.h"

#include "Form1.h"
#include "PupilRecord.h"
#include "SystemServices.h"

#include <QApplication>

int runProgram(Edition edition, int argc, char **argv)
{
    QApplication application(argc, argv);
    PupilRecord pupil;
    SystemServices system;
    Form1 form(edition, pupil, system.services());
    form.show();
    return application.exec();
}
