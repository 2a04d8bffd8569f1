#pragma once

#include "Clock.h"

#include <QString>
#include <QStringList>

#include <chrono>

class QSettings;
class QWidget;

// What the teacher's windows ask of the desktop, each behind one small interface: the program fills
// them with the real thing (SystemServices.h), a test with fakes that answer at once.

// Message boxes and file dialogs.
class TeacherDialogs
{
public:
    enum class Answer
    {
        Yes,
        No,
        Cancel
    };
    virtual ~TeacherDialogs() = default;

    // The chosen file, empty when the teacher cancelled. `filters` as QFileDialog takes them.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QStringList &filters) = 0;
    // The chosen folder, empty when the teacher cancelled.
    virtual QString folderName(QWidget *parent, const QString &caption, const QString &folder) = 0;
    // `chosenFilter` comes in as the filter proposed and is set to the one the teacher chose.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                 const QStringList &filters, QString &chosenFilter) = 0;
    // A question with Yes and No, and Cancel when `cancellable`.
    virtual Answer ask(QWidget *parent, const QString &text, bool cancellable) = 0;
    virtual void tell(QWidget *parent, const QString &text) = 0;
};

// Starts another program and does not wait for it.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    virtual bool start(const QString &program, const QStringList &arguments, const QString &folder) = 0;
    // Opens the local file `path` in the program the desktop opens it with (a page in the browser).
    virtual bool open(const QString &path) = 0;
};

struct TeacherServices
{
    TeacherDialogs &dialogs;
    ProgramStarter &programs;
    QSettings &settings; // recent files, the language, the results folder
    const Clock &clock;  // today, as the lab tab's filter starts
    // How often the lab tab reads the results folder besides when the system says that it changed:
    // a network share does not always say when another computer wrote to it.
    std::chrono::milliseconds folderPoll = std::chrono::seconds(2);
};
