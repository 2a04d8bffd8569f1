#pragma once

#include "AccountId.h"
#include "DiskCalls.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Appends a whole record to a shared file so that programs finishing at the same moment never
// interleave and a crash never glues two records together: written under an exclusive lock and
// flushed to the disk before the call returns. A record that cannot be written whole is taken out
// again before the lock is released, so the file never keeps a fragment of it.
struct AppendResult
{
    bool written = false;
    QString reason; // the system's reason when the record was not written
};

struct AppendOptions
{
    QByteArray lineEnd = QByteArrayLiteral("\r\n"); // what every record ends with
    mode_t createMode = 0600;                       // exactly, whatever the umask, of a file created
    // False where others may put a link in place of the file (a folder shared by a lab): the
    // append then fails instead of writing wherever the link points.
    bool followLinks = true;
    // Where other accounts may create the file first (a folder shared by a lab), a file is written
    // only when it belongs to the writing account or to `trustedOwner` (the folder's owner, whom a
    // share that keeps no owners shows as the owner of every file): another account's file would
    // hand it every record, and the means to empty the file.
    bool ownFileOnly = false;
    AccountId trustedOwner{};
    DiskCalls disk = DiskCalls::system(); // the flush of the record
};

// Creates the file when missing (not its folder), by default readable and writable by its owner
// only: the records name pupils. Only an ordinary file is written: the open never waits (a FIFO
// would hold it, or take a record that nobody keeps), and anything else is refused before a byte
// goes out. When the file's last bytes are not the line end, a record torn by a crash or a power
// cut ends there, so a line end goes before `record`.
AppendResult appendExclusively(const QString &path, const QByteArray &record,
                               const AppendOptions &options = {});
