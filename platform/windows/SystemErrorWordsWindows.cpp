#include "SystemErrorWords.h"

#include "WindowsErrors.h"

#include <QFileDevice>
#include <QtGlobal>

#include <cerrno>

// The C library here has words of its own for some errors and none for others, so the usual ones
// are given as the POSIX half gives them.
QString systemErrorWords(int code)
{
    switch (code) {
    case ENOENT:
        return QStringLiteral("No such file or directory");
    case EACCES:
        return QStringLiteral("Permission denied");
    case EPERM:
        return QStringLiteral("Operation not permitted");
    case ENOSPC:
        return QStringLiteral("No space left on device");
    case EROFS:
        return QStringLiteral("Read-only file system");
    case EFBIG:
        return QStringLiteral("File too large");
    case ENOTDIR:
        return QStringLiteral("Not a directory");
    case EISDIR:
        return QStringLiteral("Is a directory");
    case ELOOP:
        return QStringLiteral("Too many levels of symbolic links");
    case EMLINK:
        return QStringLiteral("Too many links");
    case ENAMETOOLONG:
        return QStringLiteral("File name too long");
    case EEXIST:
        return QStringLiteral("File exists");
    case EIO:
        return QStringLiteral("Input/output error");
    default:
        return qt_error_string(code);
    }
}

QString fileErrorWords(const QFileDevice &file)
{
    const QString reason = file.errorString();
    const int code = WindowsErrors::posixCodeOfMessage(reason);
    return code != 0 ? systemErrorWords(code) : reason;
}
