#include "PrivateFolders.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Whether `name` is a folder; errno is set when it returns false.
bool isFolder(const QByteArray &name)
{
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        return false;
    if (S_ISDIR(status.st_mode))
        return true;
    errno = ENOTDIR;
    return false;
}

// Makes `folder` when it is missing; errno is set when it returns false.
bool makeFolder(const QString &folder, mode_t mode)
{
    const QByteArray name = QFile::encodeName(folder);
    if (isFolder(name))
        return true;
    if (errno != ENOENT)
        return false;
    if (::mkdir(name.constData(), mode) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    // Another computer of the lab may have made it in the meantime; otherwise the name is taken
    // (by a link to nowhere, for one).
    if (isFolder(name))
        return true;
    errno = EEXIST;
    return false;
}

} // namespace

std::optional<FolderFailure> makePrivateFolders(const QString &path)
{
    return makeFolders(path, 0700);
}

std::optional<FolderFailure> makeFolders(const QString &path, mode_t mode)
{
    const QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // Each folder from the top down, so that every one made has its parent already.
    qsizetype end = 0;
    do {
        end = clean.indexOf(u'/', end + 1);
        const QString folder = end < 0 ? clean : clean.left(end);
        if (!makeFolder(folder, mode))
            return FolderFailure{folder, qt_error_string(errno)};
    } while (end >= 0);
    return std::nullopt;
}
