#include "ResultsCollection.h"

#include "InOrderWork.h"
#include "ReadingThreads.h"
#include "StoredTestCopy.h"

#include <algorithm>
#include <vector>

namespace {

// A batch reads at most this many lines, so that also a batch of many short unfit lines stays small
// (a log of empty lines holds millions in one block, each a skipped line to name).
constexpr qint64 BatchLines = 1 << 16;

} // namespace

// What a batch read of the lines of a piece from a place in it: lines numbered from 1.
struct ResultsCollection::Batch
{
    ResultsCollection collection;
    qint64 lines = 0;
    qsizetype next = 0; // where the lines it did not read begin
};

ResultsCollection::Batch ResultsCollection::readBatch(const LogPiece &piece, qsizetype from,
                                                      const QString &path, const RunFilter &filter,
                                                      bool keepRuns)
{
    Batch batch{ResultsCollection(filter, keepRuns), 0, 0};
    ResultsCollection &part = batch.collection;
    part.m_keptSkippedLimit = std::numeric_limits<qsizetype>::max();
    batch.next = from + forEachLine(piece.bytes.sliced(from), [&](QByteArrayView line) {
                     part.take(path, ++batch.lines, line, LinePadding::Readable);
                     return batch.lines < BatchLines;
                 });
    return batch;
}

QList<UnreadLog> ResultsCollection::readLogs(const QStringList &paths)
{
    // At most a few batches wait to be joined, so that memory stays within some megabytes.
    struct Piece
    {
        LogPiece piece; // its block stays held until the batch is joined, and is let go of on this thread
        const QString *path;
        bool firstOfLog;
    };
    const RunFilter filter = m_filter;
    const bool keepRuns = m_keepRuns;
    qint64 linesBefore = 0; // the lines of the log being joined that are joined
    InOrderWork<Piece, Batch> reading(
        static_cast<std::size_t>(readingThreads()), [&](Piece &first, Batch &&batch) {
            if (first.firstOfLog)
                linesBefore = 0;
            for (;;) {
                join(std::move(batch.collection), linesBefore);
                linesBefore += batch.lines;
                if (batch.next == first.piece.bytes.size())
                    break;
                batch = readBatch(first.piece, batch.next, *first.path, filter, keepRuns);
            }
        });
    LogBlocks blocks(LogLineReader::MaxLineBytes);
    QList<UnreadLog> unread;
    for (const QString &path : paths) {
        bool firstOfLog = true;
        const LogFileFailure failure = readLogPieces(path, blocks, [&](const LogPiece &piece) {
            reading.add({piece, &path, std::exchange(firstOfLog, false)},
                        [&path, filter, keepRuns](const Piece &added) {
                            return readBatch(added.piece, 0, path, filter, keepRuns);
                        });
        });
        if (failure.failed())
            unread.append({path, failure});
    }
    reading.finish();
    return unread;
}

void ResultsCollection::join(ResultsCollection &&later, qint64 linesBefore)
{
    for (SkippedLine &line : later.m_skipped) {
        line.line += linesBefore;
        skip(line);
    }
    m_skippedCount += later.m_skippedCount - later.m_skipped.size();
    for (const auto &[key, starts] : later.m_starts)
        m_starts[key].join(starts);
    for (auto &[key, accumulator] : later.m_tests) {
        const auto known = m_tests.find(key);
        if (known == m_tests.end())
            m_tests.emplace(key, std::move(accumulator));
        else
            known->second.join(accumulator);
    }
}

void ResultsCollection::skip(const SkippedLine &line)
{
    ++m_skippedCount;
    if (m_onSkipped)
        m_onSkipped(line);
    if (m_skipped.size() < m_keptSkippedLimit)
        m_skipped.append(line);
}

void ResultsCollection::addLine(const QString &file, qint64 line, QByteArrayView bytes)
{
    take(file, line, bytes, LinePadding::None);
}

void ResultsCollection::take(const QString &file, qint64 line, QByteArrayView bytes, LinePadding padding)
{
    if (std::optional<LogLineFault> fault = m_reader.read(bytes, m_run, padding)) {
        skip({file, line, *fault});
        return;
    }
    if (!m_filter.matches(m_run))
        return;
    const std::pair<QByteArray, int> key{m_run.sha256, m_run.questions};
    // A test of starts alone is listed too, with no runs: its started and not finished say that
    // every computer stopped, or that the lesson has only begun.
    auto test = m_tests.find(key);
    if (test == m_tests.end()) {
        const QString name =
            m_run.texts == RunTexts::BytesOnly
                ? QString::fromUtf8(m_run.testNameBytes.data(), qsizetype(m_run.testNameBytes.size()))
                : m_run.testName;
        test = m_tests.try_emplace(key, m_run.sha256, name, m_run.questions, m_keepRuns).first;
    }
    RunStarts &starts = m_starts[key];
    if (m_run.start) {
        starts.addStart(m_run);
        return;
    }
    starts.addFinish(m_run);
    test->second.add(m_run);
}

QList<TestStatistics> ResultsCollection::statistics(const QStringList &testFolders) const
{
    QList<TestStatistics> tests;
    for (const auto &[key, accumulator] : m_tests) {
        const std::optional<QList<StoredQuestion>> stored =
            readStoredTestCopy(testFolders, key.first, accumulator.questions());
        tests.append(accumulator.statistics(stored ? &*stored : nullptr));
        tests.back().startedNotFinished = m_starts.at(key).unfinished();
    }
    std::stable_sort(tests.begin(), tests.end(),
                     [](const TestStatistics &a, const TestStatistics &b) { return a.name < b.name; });
    return tests;
}
