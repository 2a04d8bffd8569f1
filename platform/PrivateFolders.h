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
