#pragma once

#include <QString>

#include <optional>

// The folder that could not be made and the system's reason.
struct FolderFailure
{
    QString folder;
    QString reason;
};

// Makes `path` and every missing folder above it, each for its owner only (the program's data
// folder holds pupils' names and grades); folders that exist keep their modes. Nothing when the
// whole path stands as folders afterwards.
std::optional<FolderFailure> makePrivateFolders(const QString &path);

// The same for a folder that a teacher set, shared by the accounts and computers of a lab: each
// folder made takes exactly the permission bits of the folder it is made in, the umask aside, so
// that a sticky, group- or world-writable share stays so all the way down.
std::optional<FolderFailure> makeSharedFolders(const QString &path);
