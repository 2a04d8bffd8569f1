/*
 * Keeps the teacher's choice under one settings key; an empty value counts as no choice, so
 * storing one brings back ResultsFolder::folder().
 */
#include "TeacherResultsFolder.h"

#include "ResultsFolder.h"

#include <QSettings>

namespace {
const QString FolderKey = QStringLiteral("results/folder");
}

QString teacherResultsFolder(const QSettings &settings)
{
    const QString chosen = settings.value(FolderKey).toString();
    return chosen.isEmpty() ? ResultsFolder::folder() : chosen;
}

void setTeacherResultsFolder(QSettings &settings, const QString &folder)
{
    settings.setValue(FolderKey, folder);
}
