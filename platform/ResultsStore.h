#pragma once

#include <QByteArray>
#include <QString>

// The results folder's contents: one log per computer, "<host>.jsonl", one line per finished test,
// and beside them "tests/<sha256>.txt", the bytes of every test a line refers to.
struct ResultsStoreResult
{
    bool written = false;
    QString path;   // the file, or the folder, that could not be written
    QString reason; // the system's reason
};

// Stores `testBytes` as tests/<testHash>.txt in `folder` unless that copy is there already, then
// appends `line` (ended by LF) to the log of `host`, making the folders that are missing. The line is
// appended even when the copy cannot be stored; a failure of the log is reported before one of the
// copy. With `privateFiles` (the folder is the program's own) new folders and
// files are for their owner only; in a folder the teacher chose they follow the umask, so that the
// teacher's account can read what every computer wrote. A link in place of the log is not followed.
ResultsStoreResult storeResults(const QString &folder, const QString &host, const QByteArray &line,
                                const QByteArray &testBytes, const QString &testHash, bool privateFiles);
