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

#ifdef _WIN32
// Drive C: is the system's own here. A test gives each case a drive of its own by naming the folder
// that stands for it (below which "C:\\Windows\\Fonts" lies too) until it names none (an empty
// `folder`); the programs never call this.
void setDriveCForTests(const QString &folder);
#endif

} // namespace WindowsPaths
