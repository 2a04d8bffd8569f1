/*
 * Answers the requests of the teacher's windows with Qt's ready-made dialogs, a detached process
 * and the desktop's own opener. The dialog calls return only once the teacher has answered, and
 * nothing is kept between calls.
 */
#include "SystemServices.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace {
const QString Title = QStringLiteral("Тальмир");
}

QString SystemDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                    const QStringList &filters)
{
    // Qt takes several filters as one string, parted by ";;".
    return QFileDialog::getOpenFileName(parent, caption, folder, filters.join(u";;"));
}

QString SystemDialogs::folderName(QWidget *parent, const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

QString SystemDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                    const QStringList &filters, QString &chosenFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposed, filters.join(u";;"), &chosenFilter);
}

TeacherDialogs::Answer SystemDialogs::ask(QWidget *parent, const QString &text, bool cancellable)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (cancellable)
        buttons |= QMessageBox::Cancel;
    switch (QMessageBox::question(parent, Title, text, buttons)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Whatever is neither Yes nor No is reported as Cancel.
    default:
        return Answer::Cancel;
    }
}

void SystemDialogs::tell(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, Title, text);
}

bool SystemProgramStarter::start(const QString &program, const QStringList &arguments, const QString &folder)
{
    // True tells only that the program was started, not how it ends.
    return QProcess::startDetached(program, arguments, folder);
}

bool SystemProgramStarter::open(const QString &path)
{
    // fromLocalFile() keeps a '#' or '%' in a file name as part of the path instead of reading it
    // as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
