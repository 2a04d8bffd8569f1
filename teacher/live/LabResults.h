#pragma once

#include "LabKeptRun.h"
#include "LabReading.h"
#include "RunFilter.h"
#include "RunStarts.h"
#include "TestStatistics.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <optional>
#include <vector>

// The lab's results as the window shows them: every run read from the folder, kept per log, and
// the figures of the runs that pass the filter, kept up to date run by run with talmir-report's own
// statistics, so that they equal what talmir-report prints on the same folder with the same
// filter. A new run costs the same however many were read before; a new filter, or a log read
// again from its start, goes over every run once. A run is kept in a few hundred bytes
// (LabKeptRun), its texts shared with the other runs', and made a LoggedRun again when it is needed.
class LabResults
{
public:
    // What one log (one computer and account) has given.
    struct Log
    {
        // A deque grows without the spare room of a vector, which would be a third of the runs' memory.
        std::deque<LabKeptRun> runs;   // in the order of their lines
        std::deque<LabKeptRun> starts; // the lines of the runs' starts, in the order of their lines
        qint64 skipped = 0;            // lines that hold no run
        bool waitingLine = false;      // it ends in part of a line
        std::optional<QString> unreachable;
        qint64 modifiedNs = 0;
        std::optional<std::size_t> lastShown; // the last run that passes the filter
    };

    // Takes in one part of a reading of the folder.
    void take(LabReading &&part);
    void setFilter(RunFilter filter);
    const RunFilter &filter() const { return m_filter; }

    const std::map<QString, Log> &logs() const { return m_logs; } // by file name
    // A run or a start of one of the logs, as its line gave it.
    LoggedRun run(const LabKeptRun &kept) const { return m_texts.run(kept); }
    const std::optional<QString> &folderProblem() const { return m_folderProblem; }
    qint64 runs() const;
    qint64 skippedLines() const;
    // Every test and every class of the runs read, whatever the filter: a class by the key it is
    // compared by (classKey), with its number and letter as its first run typed them.
    const std::map<LabTestKey, QString> &tests() const { return m_testNames; }
    const std::map<QString, QString> &classes() const { return m_classes; }

    // Per test, the figures of the runs that pass the filter, ordered as talmir-report orders them;
    // `withRuns` lists the runs too, as the page and the journal need them (that takes a pass over
    // the test's runs, the figures alone do not).
    QList<TestStatistics> statistics(bool withRuns) const;
    std::optional<TestStatistics> statistics(const LabTestKey &test, bool withRuns) const;
    // Per test whose hash is `sha256` or whose name is `name`, the figures of every run read,
    // whatever the filter: what the editor shows beside the questions of that file.
    QList<TestStatistics> everyRunStatistics(const QByteArray &sha256, const QString &name) const;
    // The last start of `log` that passes the filter and that no run shown came after: the pupil
    // working at that computer now, or one who left without finishing.
    const LabKeptRun *openStart(const Log &log) const;
    // The test of the run that passes the filter and finished last.
    std::optional<LabTestKey> latestTest() const { return m_latest; }

private:
    // A run that passes the filter, in its log.
    using LogEntry = std::map<QString, Log>::value_type; // the log's name and the log
    struct ShownRun
    {
        const LogEntry *log;
        std::size_t index;
    };

    // Goes over every run again for the filter, and for the figures of every run too with `everyRun`.
    void rebuild(bool everyRun = false);
    void show(LogEntry &log, std::size_t index, const LoggedRun &run);
    void showStart(const LoggedRun &start);
    StatisticsAccumulator &accumulatorOf(std::map<LabTestKey, StatisticsAccumulator> &tests,
                                         const LoggedRun &run);
    const QList<StoredQuestion> *storedCopy(const LabTestKey &test) const;

    RunFilter m_filter;
    LabRunTexts m_texts;
    std::map<QString, Log> m_logs;
    std::optional<QString> m_folderProblem;
    std::map<LabTestKey, QString> m_testNames;
    std::map<QString, QString> m_classes;
    std::map<LabTestKey, QList<StoredQuestion>> m_copies;
    std::map<LabTestKey, StatisticsAccumulator> m_shown; // of the runs that pass the filter
    std::map<LabTestKey, StatisticsAccumulator> m_every; // of every run, for the editor
    std::map<LabTestKey, RunStarts> m_shownStarts;       // the starts and finishes that pass the filter
    // Per test, the name its first run gave and its runs, to list them when asked.
    std::map<LabTestKey, std::pair<QString, std::vector<ShownRun>>> m_shownRuns;
    std::optional<LabTestKey> m_latest;
    QString m_latestFinished;
};
