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
    if (testDriveC().isEmpty() || !path.startsWith(QStringLiteral("C:"), Qt::CaseInsensitive))
        return path;
    return testDriveC() + path.mid(2);
}

} // namespace WindowsPaths
