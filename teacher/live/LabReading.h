#pragma once

#include "LoggedRun.h"
#include "ResultsCollection.h"
#include "TestStatistics.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// A run as the lab's folder gave it: the run and its line in its log.
struct LabRun
{
    qint64 line = 0;
    LoggedRun run;
};

// What one reading of the folder found new in one log.
struct LabLogNews
{
    QString file; // the log's name in the folder
    // The log was read again from its start: what was taken from it before no longer holds.
    bool restarted = false;
    std::vector<LabRun> runs;   // in the order of their lines
    QList<SkippedLine> skipped; // lines that hold no run, in the order of their lines
    // The log as the reading left it.
    bool waitingLine = false;           // it ends in part of a line, which waits for its LF
    std::optional<QString> unreachable; // why it cannot be read now
    qint64 modifiedNs = 0;              // when it was last written
};

// A test as talmir-report groups runs: its hash and its number of questions.
using LabTestKey = std::pair<QByteArray, int>;

// What one reading of the folder found, delivered in parts while it reads, the last one `complete`.
struct LabReading
{
    quint64 generation = 0;               // which reader read it: a stale one's parts are dropped
    std::optional<QString> folderProblem; // the folder cannot be read: why (what was read stays)
    std::vector<LabLogNews> logs;         // only the logs with news, by name
    // Stored copies found since the last delivery: a test's questions as its file holds them.
    std::vector<std::pair<LabTestKey, QList<StoredQuestion>>> storedCopies;
    qint64 bytesRead = 0;   // of this reading so far
    qint64 bytesToRead = 0; // of this reading, as known at its start
    bool complete = false;
};
