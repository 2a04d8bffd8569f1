#include "Program.h"

#include "Form1.h"
#include "PupilRecord.h"
#include "SystemServices.h"

#include <QApplication>

#include <csignal>

int runProgram(Edition edition, int argc, char **argv)
{
#ifdef SIGXFSZ
    // A write past the file-size limit then fails with EFBIG and is reported like any failed record,
    // instead of killing the program at the finishing press.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication application(argc, argv);
    PupilRecord pupil;
    SystemServices system;
    Form1 form(edition, pupil, system.services());
    form.show();
    return application.exec();
}
