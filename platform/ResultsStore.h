#pragma once

#include "DiskCalls.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The results folder's contents: one log per computer and account (ResultsFolder::logFileName),
// one line per finished test, and beside them "tests/<sha256>.txt", the bytes of every test a line
// refers to.
struct StoreFailure
{
    QString path;   // the file, or the folder, that could not be written
    QString reason; // the system's reason
};

struct ResultsStoreResult
{
    std::optional<StoreFailure> log;  // the line is not in the log
    std::optional<StoreFailure> copy; // the test's copy is not stored; the line may be in all the same
};

// Where the store writes, and what it makes there.
struct ResultsStorePlace
{
    QString folder;
    QString logName; // the log's file name in `folder`
    // True for the program's own data folder: everything made is for its owner only. False for a
    // folder the teacher set: the folders made take the modes of the folder they are made in, and
    // the files are for their owner to write and everyone to read, so that the teacher's account
    // reads what every account wrote and no account can change another's.
    bool privateFiles = false;
};

// Stores `testBytes` as tests/<testHash>.txt unless a copy with those very bytes is there already,
// then appends `line` (ended by LF) to the log, making the folders that are missing. The line is
// appended even when the copy cannot be stored. Neither a link in place of the log or of `tests`
// is followed, nor anything but an ordinary file written or read.
ResultsStoreResult storeResults(const ResultsStorePlace &place, const QByteArray &line,
                                const QByteArray &testBytes, const QString &testHash,
                                const DiskCalls &disk = DiskCalls::system());

// Appends `line` (ended by LF) to the log alone, making the results folder if it is missing, with
// the same care as storeResults: the line of a run's start, which refers to no copy of its own.
std::optional<StoreFailure> appendResultsLine(const ResultsStorePlace &place, const QByteArray &line,
                                              const DiskCalls &disk = DiskCalls::system());
