#include "Program.h"

#include "Form1.h"
#include "ProgramInformation.h"
#include "PupilRecord.h"
#include "QtTranslations.h"
#include "SystemServices.h"

#include <QApplication>
#include <QTranslator>

#include <csignal>

int runProgram(Edition edition, int argc, char **argv)
{
#ifdef SIGXFSZ
    // A write past the file-size limit then fails with EFBIG and is reported like any failed record,
    // instead of killing the program at the finishing press.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    if (const std::optional<int> answered = answerInformationRequest(edition, argc, argv))
        return *answered;
    QApplication application(argc, argv);
    const std::unique_ptr<QTranslator> qtTexts = qtTranslations(QLocale::system());
    if (qtTexts)
        QApplication::installTranslator(qtTexts.get());
    PupilRecord pupil;
    SystemServices system;
    Form1 form(edition, pupil, system.services());
    form.show();
    return application.exec();
}
