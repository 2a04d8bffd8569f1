#include "WindowsPaths.h"

#include <QDir>

// The paths are the system's own; letter case is the file system's business.
namespace WindowsPaths {

namespace {

QString &testDriveC()
{
    static QString folder;
    return folder;
}

} // namespace

void setDriveCForTests(const QString &folder)
{
    testDriveC() = QDir::fromNativeSeparators(folder);
}

QString driveC()
{
    return testDriveC().isEmpty() ? QStringLiteral("C:") : testDriveC();
}

QString fontFolder()
{
    return driveC() + QStringLiteral("/Windows/Fonts");
}

QString toLocal(const QString &windowsPath)
{
    const QString path = QDir::fromNativeSeparators(windowsPath);
    if (testDriveC().isEmpty())
        return path;
    if (path.startsWith(QStringLiteral("C:"), Qt::CaseInsensitive))
        return testDriveC() + path.mid(2);
    // A path from the root of the current drive, which is C: for the programs.
    if (path.startsWith(u'/') && !path.startsWith(QStringLiteral("//")))
        return testDriveC() + path;
    return path;
}

} // namespace WindowsPaths
