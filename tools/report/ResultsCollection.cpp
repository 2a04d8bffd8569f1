#include "ResultsCollection.h"

#include "StoredTestCopy.h"

#include <QThread>

#include <algorithm>
#include <deque>
#include <future>
#include <vector>

namespace {

// Lines of a log copied out of its blocks, to be read on another thread.
struct LineBatch
{
    QByteArray bytes;
    std::vector<std::pair<qint64, qsizetype>> lines; // each line's number and where it ends in `bytes`
};

// A batch ends at whichever comes first, so that a log of empty lines makes small batches too.
constexpr qsizetype BatchBytes = 4 << 20;
constexpr std::size_t BatchLines = 1 << 16;

} // namespace

QList<UnreadLog> ResultsCollection::readLogs(const QStringList &paths)
{
    // At most a few batches wait to be joined, so that memory stays within some megabytes.
    // As many as the processors the report may run on (taskset, a container's limit), up to 8.
    const auto inFlight = static_cast<std::size_t>(std::clamp(QThread::idealThreadCount(), 1, 8));
    std::deque<std::future<ResultsCollection>> pending;
    const RunFilter filter = m_filter;
    const bool keepRuns = m_keepRuns;
    const auto dispatch = [&](const QString &path, LineBatch &&batch) {
        pending.push_back(std::async(std::launch::async, [batch = std::move(batch), path, filter, keepRuns] {
            ResultsCollection part(filter, keepRuns);
            part.m_keptSkippedLimit = std::numeric_limits<qsizetype>::max();
            qsizetype start = 0;
            for (const auto &[line, end] : batch.lines) {
                part.addLine(path, line, QByteArrayView(batch.bytes).sliced(start, end - start));
                start = end;
            }
            return part;
        }));
        if (pending.size() > inFlight) {
            join(pending.front().get());
            pending.pop_front();
        }
    };
    QList<UnreadLog> unread;
    for (const QString &path : paths) {
        LineBatch batch;
        const LogFileFailure failure =
            readLogFile(path, LogLineReader::MaxLineBytes, [&](qint64 line, QByteArrayView bytes) {
                batch.bytes.append(bytes.data(), bytes.size());
                batch.lines.emplace_back(line, batch.bytes.size());
                if (batch.bytes.size() >= BatchBytes || batch.lines.size() >= BatchLines)
                    dispatch(path, std::exchange(batch, {}));
            });
        // The lines read before a failure still count, as a single pass would have counted them.
        if (!batch.lines.empty())
            dispatch(path, std::move(batch));
        if (failure.failed())
            unread.append({path, failure});
    }
    while (!pending.empty()) {
        join(pending.front().get());
        pending.pop_front();
    }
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
