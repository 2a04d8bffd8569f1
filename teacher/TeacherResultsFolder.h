#pragma once

#include <QString>

class QSettings;

// The results folder that the teacher's tabs read: the one chosen in the program (a network share
// mounted on the teacher's computer), or else the one the pupils' programs on this computer write
// to, found as they find it.
QString teacherResultsFolder(const QSettings &settings);
void setTeacherResultsFolder(QSettings &settings, const QString &folder);
