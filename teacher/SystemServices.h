#pragma once

#include "TeacherServices.h"

// The real message boxes and file dialogs, titled "Тальмир".
class SystemDialogs final : public TeacherDialogs
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QStringList &filters) override;
    QString folderName(QWidget *parent, const QString &caption, const QString &folder) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                         const QStringList &filters, QString &chosenFilter) override;
    Answer ask(QWidget *parent, const QString &text, bool cancellable) override;
    void tell(QWidget *parent, const QString &text) override;
};

// Starts a program detached, in `folder`; opens a file through the desktop's choice of program, and
// says when the desktop found none.
class SystemProgramStarter final : public ProgramStarter
{
public:
    bool start(const QString &program, const QStringList &arguments, const QString &folder) override;
    bool open(const QString &path) override;
};
