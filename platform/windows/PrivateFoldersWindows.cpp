#include "PrivateFolders.h"

#include "SystemErrorWords.h"
#include "WindowsErrors.h"

#include <QDir>
#include <QStringList>

#include <cerrno>

// A folder made here takes the rights of the folder it is made in, as the system gives them: under
// the user's application data they are the user's alone, in a share they are the share's.
namespace {

bool isFolder(const QString &path)
{
    const DWORD attributes = ::GetFileAttributesW(WindowsErrors::nativeName(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The part of `path` that is never made here: the drive ("C:/") or the share ("//server/share").
qsizetype rootLength(const QString &path)
{
    if (path.startsWith(u"//")) {
        const qsizetype server = path.indexOf(u'/', 2);
        if (server < 0)
            return path.size();
        const qsizetype share = path.indexOf(u'/', server + 1);
        return share < 0 ? path.size() : share;
    }
    return path.size() >= 2 && path[1] == u':' ? 2 : 0;
}

std::optional<FolderFailure> makeFolders(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(QDir::fromNativeSeparators(path)));
    qsizetype end = rootLength(clean);
    // Each folder from the top down, so that every one made has its parent already.
    while (end < clean.size()) {
        end = clean.indexOf(u'/', end + 1);
        if (end < 0)
            end = clean.size();
        const QString folder = clean.left(end);
        if (isFolder(folder))
            continue;
        if (::CreateDirectoryW(WindowsErrors::nativeName(folder).c_str(), nullptr))
            continue;
        const DWORD error = ::GetLastError();
        if (error == ERROR_ALREADY_EXISTS) {
            // Another computer of the lab may have made it in the meantime; a file in its place is
            // named as the POSIX half names it.
            if (isFolder(folder))
                continue;
            return FolderFailure{folder, systemErrorWords(ENOTDIR)};
        }
        return FolderFailure{folder, WindowsErrors::reason(error)};
    }
    return std::nullopt;
}

} // namespace

std::optional<FolderFailure> makePrivateFolders(const QString &path)
{
    return makeFolders(path);
}

std::optional<FolderFailure> makeSharedFolders(const QString &path)
{
    return makeFolders(path);
}
