#include "ResultsCollection.h"

#include "ReadingThreads.h"
#include "StoredTestCopy.h"

#include <algorithm>
#include <deque>
#include <future>
#include <vector>

namespace {

// Lines of a log to be read on another thread: most lie in one block that the batch shares with the
// log's reader, the few that lay across two blocks are copied.
class LineBatch
{
public:
    const QByteArray &block() const { return m_block; }
    void setBlock(const QByteArray &block) { m_block = block; }
    void add(qint64 number, QByteArrayView bytes)
    {
        const char *start = m_block.constData();
        if (bytes.data() >= start && bytes.data() + bytes.size() <= start + m_block.size()) {
            m_lines.push_back({number, false, bytes.data() - start, bytes.size()});
            return;
        }
        m_lines.push_back({number, true, m_copied.size(), bytes.size()});
        m_copied.append(bytes.data(), bytes.size());
    }
    bool isEmpty() const { return m_lines.empty(); }
    bool isFull() const { return m_lines.size() >= BatchLines; }

    template <typename Take> void forEachLine(Take take) const
    {
        for (const Line &line : m_lines)
            take(line.number, QByteArrayView(line.copied ? m_copied : m_block).sliced(line.start, line.size));
    }

private:
    // Also a batch of many short lines stays small: a log of empty lines holds millions in one block.
    static constexpr std::size_t BatchLines = 1 << 16;

    struct Line
    {
        qint64 number;
        bool copied;
        qsizetype start;
        qsizetype size;
    };

    QByteArray m_block;
    QByteArray m_copied;
    std::vector<Line> m_lines;
};

} // namespace

QList<UnreadLog> ResultsCollection::readLogs(const QStringList &paths)
{
    // At most a few batches wait to be joined, so that memory stays within some megabytes.
    const auto inFlight = static_cast<std::size_t>(readingThreads());
    // Each batch stays here until it is joined, so that its block is let go of on this thread
    // (LogBlocks reads into a block again once nothing else holds it).
    std::deque<std::pair<LineBatch, std::future<ResultsCollection>>> pending;
    const RunFilter filter = m_filter;
    const bool keepRuns = m_keepRuns;
    const auto joinFirst = [&] {
        join(pending.front().second.get());
        pending.pop_front();
    };
    const auto dispatch = [&](const QString &path, LineBatch &&batch) {
        auto &[lines, result] = pending.emplace_back(std::move(batch), std::future<ResultsCollection>());
        result = std::async(std::launch::async, [&lines = std::as_const(lines), path, filter, keepRuns] {
            ResultsCollection part(filter, keepRuns);
            part.m_keptSkippedLimit = std::numeric_limits<qsizetype>::max();
            lines.forEachLine([&](qint64 line, QByteArrayView bytes) { part.addLine(path, line, bytes); });
            return part;
        });
        if (pending.size() > inFlight)
            joinFirst();
    };
    LogBlocks blocks;
    QList<UnreadLog> unread;
    for (const QString &path : paths) {
        LineBatch batch;
        const auto onBlock = [&](const QByteArray &block) {
            if (!batch.isEmpty())
                dispatch(path, std::exchange(batch, {}));
            batch.setBlock(block);
        };
        const LogFileFailure failure = readLogFile(path, LogLineReader::MaxLineBytes, blocks, onBlock,
                                                   [&](qint64 line, QByteArrayView bytes) {
                                                       batch.add(line, bytes);
                                                       if (batch.isFull())
                                                           onBlock(QByteArray(batch.block()));
                                                   });
        // The lines read before a failure still count, as a single pass would have counted them.
        if (!batch.isEmpty())
            dispatch(path, std::move(batch));
        if (failure.failed())
            unread.append({path, failure});
    }
    while (!pending.empty())
        joinFirst();
    return unread;
}

void ResultsCollection::join(ResultsCollection &&later)
{
    for (const SkippedLine &line : std::as_const(later.m_skipped))
        skip(line);
    m_skippedCount += later.m_skippedCount - later.m_skipped.size();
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
    if (std::optional<LogLineFault> fault = m_reader.read(bytes, m_run)) {
        skip({file, line, *fault});
        return;
    }
    if (!m_filter.matches(m_run))
        return;
    const std::pair<QByteArray, int> key{m_run.sha256, m_run.questions};
    auto test = m_tests.find(key);
    if (test == m_tests.end())
        test = m_tests.try_emplace(key, m_run.sha256, m_run.testName, m_run.questions, m_keepRuns).first;
    test->second.add(m_run);
}

QList<TestStatistics> ResultsCollection::statistics(const QStringList &testFolders) const
{
    QList<TestStatistics> tests;
    for (const auto &[key, accumulator] : m_tests) {
        const std::optional<QList<StoredQuestion>> stored =
            readStoredTestCopy(testFolders, key.first, accumulator.questions());
        tests.append(accumulator.statistics(stored ? &*stored : nullptr));
    }
    std::stable_sort(tests.begin(), tests.end(),
                     [](const TestStatistics &a, const TestStatistics &b) { return a.name < b.name; });
    return tests;
}
