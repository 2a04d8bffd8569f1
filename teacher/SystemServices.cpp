#include "SystemServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace {
const QString Title = QStringLiteral("Тальмир");
// An opener that finds no browser ends at once; one that found it may stay as long as the browser.
constexpr int OpenerFailsWithinMs = 1500;
} // namespace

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
    // The desktop's opener says that it found no program for the file only by its exit status,
    // which QDesktopServices never waits for.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(opener, {path});
    if (!process->waitForStarted())
        return false;
    if (process->waitForFinished(OpenerFailsWithinMs))
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    // An opener still running has started the browser and may wait for it: it goes on on its own,
    // its QProcess kept by the application until it ends (or the program does).
    QProcess *running = process.release();
    running->setParent(QCoreApplication::instance());
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}
