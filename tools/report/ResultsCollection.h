#pragma once

#include "LogFileReader.h"
#include "LogLineReader.h"
#include "RunFilter.h"
#include "TestStatistics.h"

#include <QList>
#include <QStringList>

#include <map>

struct SkippedLine
{
    QString file;
    qint64 line = 0;
    LogLineFault fault;
};

// The runs of every log read, grouped by the hash of their test, in one pass over the lines.
class ResultsCollection
{
public:
    explicit ResultsCollection(RunFilter filter) : m_filter(std::move(filter)) {}

    LogFileFailure readLog(const QString &path);
    // One line of the log `file`: a run taken in, passed over by the filter, or skipped.
    void addLine(const QString &file, qint64 line, QByteArrayView bytes);

    const QList<SkippedLine> &skipped() const { return m_skipped; }
    // Per test, ordered by name and hash, with the questions of its stored copy in `testFolders`.
    QList<TestStatistics> statistics(const QStringList &testFolders) const;

private:
    RunFilter m_filter;
    LogLineReader m_reader;
    LoggedRun m_run; // refilled by every line
    std::map<QByteArray, StatisticsAccumulator> m_tests;
    QList<SkippedLine> m_skipped;
};
