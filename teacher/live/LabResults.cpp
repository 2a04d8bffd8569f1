#include "LabResults.h"

#include <algorithm>

void LabResults::take(LabScan &&part)
{
    if (part.complete || part.folderProblem)
        m_folderProblem = part.folderProblem;
    for (auto &[key, questions] : part.storedCopies)
        m_copies.insert_or_assign(key, std::move(questions));
    // Runs that a log no longer holds leave the figures: they are counted again from every run.
    const bool restarted = std::any_of(part.logs.begin(), part.logs.end(),
                                       [](const LabLogNews &news) { return news.restarted; });
    for (LabLogNews &news : part.logs) {
        Log &log = m_logs[news.file];
        if (news.restarted) {
            log.runs.clear();
            log.skipped = 0;
            log.lastShown.reset();
        }
        log.skipped += news.skipped.size();
        log.waitingLine = news.waitingLine;
        log.unreachable = news.unreachable;
        if (news.modifiedNs)
            log.modifiedNs = news.modifiedNs;
        log.runs.reserve(log.runs.size() + news.runs.size());
        for (LabRun &run : news.runs) {
            log.runs.push_back(std::move(run));
            if (!restarted)
                show(log, log.runs.size() - 1);
        }
    }
    if (restarted)
        rebuild();
}

void LabResults::setFilter(RunFilter filter)
{
    m_filter = std::move(filter);
    rebuild();
}

void LabResults::rebuild()
{
    m_shown.clear();
    m_testNames.clear();
    m_classes.clear();
    m_latest.reset();
    m_latestFinished.clear();
    for (auto &[file, log] : m_logs) {
        log.lastShown.reset();
        for (std::size_t index = 0; index < log.runs.size(); ++index)
            show(log, index);
    }
}

void LabResults::show(Log &log, std::size_t index)
{
    const LoggedRun &run = log.runs[index].run;
    const LabTestKey key{run.sha256, run.questions};
    m_testNames.try_emplace(key, run.testName);
    m_classes.insert(run.pupilClass.trimmed() + run.pupilLetter.trimmed());
    if (!m_filter.matches(run))
        return;
    auto test = m_shown.find(key);
    if (test == m_shown.end())
        test = m_shown.try_emplace(key, run.sha256, run.testName, run.questions).first;
    test->second.add(run);
    log.lastShown = index;
    if (!m_latest || run.finished >= m_latestFinished) {
        m_latest = key;
        m_latestFinished = run.finished;
    }
}

qint64 LabResults::runs() const
{
    qint64 runs = 0;
    for (const auto &[file, log] : m_logs)
        runs += static_cast<qint64>(log.runs.size());
    return runs;
}

qint64 LabResults::skippedLines() const
{
    qint64 skipped = 0;
    for (const auto &[file, log] : m_logs)
        skipped += log.skipped;
    return skipped;
}

std::optional<TestStatistics> LabResults::statistics(const LabTestKey &test) const
{
    const auto shown = m_shown.find(test);
    if (shown == m_shown.end())
        return std::nullopt;
    const auto copy = m_copies.find(test);
    return shown->second.statistics(copy == m_copies.end() ? nullptr : &copy->second);
}

QList<TestStatistics> LabResults::statistics() const
{
    QList<TestStatistics> tests;
    for (const auto &[key, accumulator] : m_shown)
        tests.append(*statistics(key));
    std::stable_sort(tests.begin(), tests.end(),
                     [](const TestStatistics &a, const TestStatistics &b) { return a.name < b.name; });
    return tests;
}
