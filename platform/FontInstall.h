#pragma once

#include "ProcessStarter.h"

#include <QString>
#include <QStringList>

// The command that copies font files into the system's font folder (WindowsPaths::fontFolder):
// the files `fonts`, matching `pattern`, of the folder `folder`, which is relative to the current
// directory the command starts in. It never stops to ask anything: a font copied before is
// replaced.
DetachedProgram fontInstallCommand(const QString &folder, QStringView pattern, const QStringList &fonts);
