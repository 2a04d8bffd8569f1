#include "ResultsCollection.h"

#include "StoredTestCopy.h"

#include <algorithm>

LogFileFailure ResultsCollection::readLog(const QString &path)
{
    return readLogFile(path, LogLineReader::MaxLineBytes,
                       [&](qint64 line, QByteArrayView bytes) { addLine(path, line, bytes); });
}

void ResultsCollection::addLine(const QString &file, qint64 line, QByteArrayView bytes)
{
    if (std::optional<LogLineFault> fault = m_reader.read(bytes, m_run)) {
        m_skipped.append({file, line, *fault});
        return;
    }
    if (!m_filter.matches(m_run))
        return;
    auto test = m_tests.find(m_run.sha256);
    if (test == m_tests.end())
        test = m_tests.try_emplace(m_run.sha256, m_run.sha256, m_run.testName, m_run.questions).first;
    if (test->second.questions() != m_run.questions) {
        m_skipped.append({file, line, {LogLineFault::OtherQuestionCount, QStringLiteral("test.questions")}});
        return;
    }
    test->second.add(m_run);
}

QList<TestStatistics> ResultsCollection::statistics(const QStringList &testFolders) const
{
    QList<TestStatistics> tests;
    for (const auto &[sha256, accumulator] : m_tests) {
        const std::optional<QList<StoredQuestion>> stored =
            readStoredTestCopy(testFolders, sha256, accumulator.questions());
        tests.append(accumulator.statistics(stored ? &*stored : nullptr));
    }
    std::stable_sort(tests.begin(), tests.end(),
                     [](const TestStatistics &a, const TestStatistics &b) { return a.name < b.name; });
    return tests;
}
