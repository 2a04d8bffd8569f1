#pragma once

#include <QString>

#include <optional>

// What tells one state of a file from another without reading it: which file it is (its device and
// inode, so a file replaced under the same name is another file), how long it is and when it was
// last written.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch

    bool sameFile(const FileStamp &other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileStamp &) const = default;
};

// The stamp of what `path` names (a link followed); none when it cannot be looked at.
std::optional<FileStamp> fileStamp(const QString &path);
