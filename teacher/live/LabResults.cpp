#include "LabResults.h"

#include "ClassName.h"
#include "JournalOrder.h"

#include <algorithm>

void LabResults::take(LabReading &&part)
{
    if (part.complete || part.folderProblem)
        m_folderProblem = part.folderProblem;
    for (auto &[key, questions] : part.storedCopies)
        m_copies.insert_or_assign(key, std::move(questions));
    // Runs that a log no longer holds leave the figures: they are counted again from every run.
    const bool restarted = std::any_of(part.logs.begin(), part.logs.end(),
                                       [](const LabLogNews &news) { return news.restarted; });
    for (LabLogNews &news : part.logs) {
        const auto entry = m_logs.try_emplace(news.file).first;
        const QString &file = entry->first;
        Log &log = entry->second;
        if (news.restarted) {
            log.runs.clear();
            log.starts.clear();
            log.skipped = 0;
            log.lastShown.reset();
        }
        log.skipped += news.skipped.size();
        log.waitingLine = news.waitingLine;
        log.unreachable = news.unreachable;
        if (news.modifiedNs)
            log.modifiedNs = news.modifiedNs;
        for (LabRun &run : news.runs) {
            if (run.run.start) {
                log.starts.push_back(std::move(run));
                continue;
            }
            log.runs.push_back(std::move(run));
            if (!restarted) {
                accumulatorOf(m_every, log.runs.back().run).add(log.runs.back().run);
                show(file, log, log.runs.size() - 1);
            }
        }
    }
    if (restarted) {
        countEveryRun();
        rebuild();
    }
}

void LabResults::countEveryRun()
{
    m_every.clear();
    for (const auto &[file, log] : m_logs) {
        for (const LabRun &run : log.runs)
            accumulatorOf(m_every, run.run).add(run.run);
    }
}

StatisticsAccumulator &LabResults::accumulatorOf(std::map<LabTestKey, StatisticsAccumulator> &tests,
                                                 const LoggedRun &run)
{
    const LabTestKey key{run.sha256, run.questions};
    auto test = tests.find(key);
    if (test == tests.end())
        test = tests.try_emplace(key, run.sha256, run.testName, run.questions, false).first;
    return test->second;
}

void LabResults::setFilter(RunFilter filter)
{
    m_filter = std::move(filter);
    rebuild();
}

void LabResults::rebuild()
{
    m_shown.clear();
    m_shownRuns.clear();
    m_testNames.clear();
    m_classes.clear();
    m_latest.reset();
    m_latestFinished.clear();
    for (auto &[file, log] : m_logs) {
        log.lastShown.reset();
        for (std::size_t index = 0; index < log.runs.size(); ++index)
            show(file, log, index);
    }
}

void LabResults::show(const QString &file, Log &log, std::size_t index)
{
    const LoggedRun &run = log.runs[index].run;
    const LabTestKey key{run.sha256, run.questions};
    m_testNames.try_emplace(key, run.testName);
    m_classes.try_emplace(classKey(run.pupilClass, run.pupilLetter),
                          shownClass(run.pupilClass, run.pupilLetter));
    if (!m_filter.matches(run))
        return;
    accumulatorOf(m_shown, run).add(run);
    auto &[name, runs] = m_shownRuns[key];
    if (runs.empty())
        name = run.testName;
    runs.push_back({&file, &log, index});
    log.lastShown = index;
    if (!m_latest || run.finished >= m_latestFinished) {
        m_latest = key;
        m_latestFinished = run.finished;
    }
}

const LabRun *LabResults::openStart(const Log &log) const
{
    const qint64 lastRunLine = log.lastShown ? log.runs[*log.lastShown].line : 0;
    for (auto start = log.starts.rbegin(); start != log.starts.rend() && start->line > lastRunLine; ++start) {
        if (m_filter.matches(start->run))
            return &*start;
    }
    return nullptr;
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

std::optional<TestStatistics> LabResults::statistics(const LabTestKey &test, bool withRuns) const
{
    const auto shown = m_shown.find(test);
    if (shown == m_shown.end())
        return std::nullopt;
    const QList<StoredQuestion> *stored = storedCopy(test);
    if (!withRuns)
        return shown->second.statistics(stored);
    // In the order of the logs and their lines, as talmir-report reads them, so that runs that
    // finished at the same second are listed alike.
    auto [name, runs] = m_shownRuns.at(test);
    std::sort(runs.begin(), runs.end(), [](const ShownRun &a, const ShownRun &b) {
        return *a.file != *b.file ? *a.file < *b.file : a.index < b.index;
    });
    StatisticsAccumulator listed(test.first, name, test.second, true);
    for (const ShownRun &run : runs)
        listed.add(run.log->runs[run.index].run);
    return listed.statistics(stored);
}

QList<TestStatistics> LabResults::statistics(bool withRuns) const
{
    QList<TestStatistics> tests;
    for (const auto &[key, accumulator] : m_shown)
        tests.append(*statistics(key, withRuns));
    std::stable_sort(tests.begin(), tests.end(),
                     [](const TestStatistics &a, const TestStatistics &b) { return a.name < b.name; });
    return tests;
}

QList<TestStatistics> LabResults::everyRunStatistics(const QByteArray &sha256, const QString &name) const
{
    QList<TestStatistics> tests;
    for (const auto &[key, accumulator] : m_every) {
        if ((!sha256.isEmpty() && key.first == sha256) || (!name.isEmpty() && m_testNames.at(key) == name))
            tests.append(accumulator.statistics(storedCopy(key)));
    }
    return tests;
}

const QList<StoredQuestion> *LabResults::storedCopy(const LabTestKey &test) const
{
    const auto copy = m_copies.find(test);
    return copy == m_copies.end() ? nullptr : &copy->second;
}
