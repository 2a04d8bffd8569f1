#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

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

// The same with `mode` (less the umask) for the folders it makes: a folder shared by the computers
// of a lab must be readable by the teacher's account.
std::optional<FolderFailure> makeFolders(const QString &path, mode_t mode);
