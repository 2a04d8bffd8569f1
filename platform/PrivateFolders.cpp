#include "PrivateFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Gives the folder `name`, just made, exactly the permission bits of the folder it was made in.
// Through a descriptor that follows no link, so that what another account puts in its place in a
// world-writable share is never changed. A share that keeps no modes refuses it, and the folder
// serves all the same.
void takeParentModes(const QString &folder, const QByteArray &name)
{
    struct stat parent;
    if (::stat(QFile::encodeName(QFileInfo(folder).path()).constData(), &parent) != 0)
        return;
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fchmod(fd, parent.st_mode & 07777);
    ::close(fd);
}

enum class NewFolderModes
{
    OwnerOnly,
    AsTheirParent
};

// Makes `folder` when it is missing; errno is set when it returns false.
bool makeFolder(const QString &folder, NewFolderModes modes)
{
    const QByteArray name = QFile::encodeName(folder);
    if (isFolder(name))
        return true;
    if (errno != ENOENT)
        return false;
    if (::mkdir(name.constData(), 0700) == 0) {
        if (modes == NewFolderModes::AsTheirParent)
            takeParentModes(folder, name);
        return true;
    }
    if (errno != EEXIST)
        return false;
    // Another computer of the lab may have made it in the meantime; otherwise the name is taken
    // (by a link to nowhere, for one).
    if (isFolder(name))
        return true;
    errno = EEXIST;
    return false;
}

std::optional<FolderFailure> makeFolders(const QString &path, NewFolderModes modes)
{
    const QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // Each folder from the top down, so that every one made has its parent already.
    qsizetype end = 0;
    do {
        end = clean.indexOf(u'/', end + 1);
        const QString folder = end < 0 ? clean : clean.left(end);
        if (!makeFolder(folder, modes))
            return FolderFailure{folder, qt_error_string(errno)};
    } while (end >= 0);
    return std::nullopt;
}

} // namespace

std::optional<FolderFailure> makePrivateFolders(const QString &path)
{
    return makeFolders(path, NewFolderModes::OwnerOnly);
}

std::optional<FolderFailure> makeSharedFolders(const QString &path)
{
    return makeFolders(path, NewFolderModes::AsTheirParent);
}
