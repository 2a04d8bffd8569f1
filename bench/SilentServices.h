#pragma once

// The teacher's services for a benchmark of its windows: nothing is asked, nothing is started.

#include "TeacherServices.h"

#include <QString>
#include <QStringList>

// Nothing is ever asked in these runs.
class SilentDialogs final : public TeacherDialogs
{
public:
    QString openFileName(QWidget *, const QString &, const QString &, const QStringList &) override
    {
        return {};
    }
    QString folderName(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QStringList &, QString &) override
    {
        return {};
    }
    Answer ask(QWidget *, const QString &, bool) override { return Answer::Cancel; }
    void tell(QWidget *, const QString &) override {}
};

class NoPrograms final : public ProgramStarter
{
public:
    bool start(const QString &, const QStringList &, const QString &) override { return false; }
    bool open(const QString &) override { return false; }
};
