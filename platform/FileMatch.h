#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Directory look-up by wildcard, the way Windows matches file names: `*` stands for any run of
// characters, `?` for one character, and letter case does not matter.
namespace FileMatch {

bool wildcardMatches(QStringView name, QStringView pattern);

// The names of the ordinary files in `folder` that match `pattern`, sorted. Folders, hidden files
// (a leading dot on this system) and anything that is not a regular file do not count; a link
// counts when it leads to a regular file. A missing folder has none.
QStringList ordinaryFiles(const QString &folder, QStringView pattern);

// True when the wildcard path (a Windows path; the last component may hold * and ?) matches at
// least one ordinary file. The folders before the last component go through the drive mapping.
bool windowsPatternMatches(const QString &windowsPattern);

} // namespace FileMatch
