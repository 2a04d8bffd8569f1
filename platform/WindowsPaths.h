#pragma once

#include <QString>

// The program names its files by fixed Windows paths ("C:\Protokol.txt", "C:\Windows\Fonts").
// On this system drive C: is the folder $XDG_DATA_HOME/talmir/drive_c and the Windows font folder
// is the user's font folder that fontconfig reads, $XDG_DATA_HOME/fonts. Letter case does not
// matter in these paths, as on Windows.
namespace WindowsPaths {

// The folder that stands for the root of drive C:.
QString driveC();

// The folder that stands for C:\Windows\Fonts.
QString fontFolder();

// Maps an absolute Windows path on drive C: to the local path. Components below the mapped
// folder keep their names, except that an existing entry whose name differs only in letter case
// is used instead, so "C:\PROTOKOL.TXT" finds an existing "Protokol.txt".
QString toLocal(const QString &windowsPath);

} // namespace WindowsPaths
