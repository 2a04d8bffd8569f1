#pragma once

#include "LogFileReader.h"
#include "LogLineReader.h"
#include "RunFilter.h"
#include "RunStarts.h"
#include "TestStatistics.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <limits>
#include <map>
#include <utility>

struct UnreadLog
{
    QString path;
    LogFileFailure failure;
};

struct SkippedLine
{
    QString file;
    qint64 line = 0;
    LogLineFault fault;
};

// The runs of every log read, grouped by their test (its hash, and the number of questions that
// the programs always log alike for one hash), in one pass over the lines; the lines of the runs'
// starts count the runs started and not finished of each test, which a test of starts alone is
// listed for, with no runs. The memory grows with the tests and their questions, and by 8 bytes a
// finish and 16 a start to pair them: the runs themselves are listed only with `keepRuns`, and of
// the skipped lines only the first MaxKeptSkipped are kept.
class ResultsCollection
{
public:
    using SkippedHandler = std::function<void(const SkippedLine &)>;
    static constexpr qsizetype MaxKeptSkipped = 1000;

    ResultsCollection(RunFilter filter, bool keepRuns) : m_filter(std::move(filter)), m_keepRuns(keepRuns)
    {
        // The filter and the list of runs read the runs' texts; the figures alone need none.
        m_reader.setTexts(m_keepRuns || !m_filter.takesEveryRun() ? RunTexts::All : RunTexts::BytesOnly);
    }

    // Every skipped line goes to `onSkipped` as it is found, in the order of the files and lines.
    void setSkippedHandler(SkippedHandler onSkipped) { m_onSkipped = std::move(onSkipped); }

    // Reads the logs in batches of lines, each a block's lines read in place on a thread of its own
    // into a collection of its own; the batches are then joined in the order of the files and
    // lines, so that the result is the one a single pass gives. Returns the logs that could not be
    // read, or not to the end.
    QList<UnreadLog> readLogs(const QStringList &paths);
    // One line of the log `file`: a run taken in, passed over by the filter, or skipped.
    void addLine(const QString &file, qint64 line, QByteArrayView bytes);
    // Takes in what `later` collected from lines after all of this one's; its skipped lines, of the
    // log of this one's last, are numbered after the `linesBefore` of it.
    void join(ResultsCollection &&later, qint64 linesBefore = 0);

    // The first skipped lines, and how many were skipped in all.
    const QList<SkippedLine> &skipped() const { return m_skipped; }
    qint64 skippedCount() const { return m_skippedCount; }
    // Per test, ordered by name and hash, with the questions of its stored copy in `testFolders`.
    QList<TestStatistics> statistics(const QStringList &testFolders) const;

private:
    struct Batch;
    static Batch readBatch(const LogPiece &piece, qsizetype from, const QString &path,
                           const RunFilter &filter, bool keepRuns);
    void take(const QString &file, qint64 line, QByteArrayView bytes, LinePadding padding);
    void skip(const SkippedLine &line);

    RunFilter m_filter;
    bool m_keepRuns;
    LogLineReader m_reader;
    LoggedRun m_run;                                                     // refilled by every line
    std::map<std::pair<QByteArray, int>, StatisticsAccumulator> m_tests; // by hash and questions
    std::map<std::pair<QByteArray, int>, RunStarts> m_starts;            // the same, starts and finishes
    SkippedHandler m_onSkipped;
    QList<SkippedLine> m_skipped;
    qint64 m_skippedCount = 0;
    // A batch read on a thread of its own keeps all of its skipped lines for the join to name.
    qsizetype m_keptSkippedLimit = MaxKeptSkipped;
};
