#include "PrivateFolders.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Makes `folder` when it is missing; errno is set when it returns false.
bool makeFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat status;
    if (::stat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return true;
        errno = ENOTDIR;
        return false;
    }
    if (errno != ENOENT)
        return false;
    return ::mkdir(name.constData(), 0700) == 0;
}

} // namespace

std::optional<FolderFailure> makePrivateFolders(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // Each folder from the top down, so that every one made has its parent already.
    qsizetype end = 0;
    do {
        end = clean.indexOf(u'/', end + 1);
        const QString folder = end < 0 ? clean : clean.left(end);
        if (!makeFolder(folder))
            return FolderFailure{folder, qt_error_string(errno)};
    } while (end >= 0);
    return std::nullopt;
}
