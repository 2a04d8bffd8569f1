#include "WindowsPaths.h"

#include <QDir>

// The paths are the system's own; letter case is the file system's business.
namespace WindowsPaths {

QString driveC()
{
    return QStringLiteral("C:");
}

QString fontFolder()
{
    return QStringLiteral("C:/Windows/Fonts");
}

QString toLocal(const QString &windowsPath)
{
    return QDir::fromNativeSeparators(windowsPath);
}

} // namespace WindowsPaths
