/*
 * Stamps a path with one stat call, so the file itself needs no read permission.
 */
#include "FileStamp.h"

#include "FileStampOf.h"

#include <QFile>

#include <sys/stat.h>

std::optional<FileStamp> fileStamp(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return fileStampOf(status);
}
