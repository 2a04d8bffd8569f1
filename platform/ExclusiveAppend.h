#pragma once

#include <QByteArray>
#include <QString>

// Appends a whole record to a shared file so that programs finishing at the same moment never
// interleave and a crash never glues two records together: written under an exclusive lock and
// flushed to the disk before the call returns. A record that cannot be written whole is taken out
// again before the lock is released, so the file never keeps a fragment of it.
struct AppendResult
{
    bool written = false;
    QString reason; // the system's reason when the record was not written
};

// Creates the file when missing (not its folder), readable and writable by its owner only. When the file's
// last bytes are not CR LF, a record torn by a crash or a power cut ends there, so a CR LF goes before
// `record`.
AppendResult appendExclusively(const QString &path, const QByteArray &record);
