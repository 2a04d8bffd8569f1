#pragma once

#include <QByteArray>
#include <QString>

// Appends a whole record to a shared file so that programs finishing at the same moment never
// interleave and a crash never glues two records together: one write under an exclusive lock,
// flushed to the disk before the call returns.
struct AppendResult
{
    bool written = false;
    QString reason; // the system's reason when nothing or only part was written
};

// Creates the file when missing (not its folder). When the file's last bytes are not CR LF, a
// record torn by a crash or a power cut ends there, so a CR LF goes before `record`.
AppendResult appendExclusively(const QString &path, const QByteArray &record);
