#pragma once

#include <QString>
#include <QStringList>

// The command that copies font files into the system's font folder (WindowsPaths::fontFolder):
// the files `fonts`, matching `pattern`, of the folder `folder`, which is relative to the current
// directory the command starts in.
struct FontInstallCommand
{
    QString program;
    QStringList arguments;
};

FontInstallCommand fontInstallCommand(const QString &folder, QStringView pattern, const QStringList &fonts);
