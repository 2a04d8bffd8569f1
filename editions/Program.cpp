#include "Program.h"

#include "FileSizeSignal.h"
#include "Form1.h"
#include "ProgramInformation.h"
#include "PupilRecord.h"
#include "QtTranslations.h"
#include "SystemServices.h"

#include <QApplication>
#include <QTranslator>

int runProgram(Edition edition, int argc, char **argv)
{
    // A record that meets the file-size limit is reported as not written, at the finishing press.
    ignoreFileSizeSignal();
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
