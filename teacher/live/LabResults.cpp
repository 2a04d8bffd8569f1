/*
 * Keeps the runs and starts of each log and, derived from them, the per-test figures, names and
 * classes. A part of a reading is appended and counted run by run; a restarted log or a new filter
 * has the derived state built again from the kept runs. Both ways go through the same two steps,
 * one for a finished run and one for a start, which apply the filter. The lists of shown runs
 * point into the log map and index its deques, so they hold only until a log is cleared and must
 * then be rebuilt.
 */
#include "LabResults.h"

#include "ClassName.h"
#include "JournalOrder.h"

#include <algorithm>

void LabResults::take(LabReading &&part)
{
    // A part midway through a reading that names no problem leaves the last one standing; only the
    // complete part clears it.
    if (part.complete || part.folderProblem)
        m_folderProblem = part.folderProblem;
    for (auto &[key, questions] : part.storedCopies)
        m_copies.insert_or_assign(key, std::move(questions));
    // Runs that a log no longer holds leave the figures: they are counted again from every run.
    const bool restarted = std::any_of(part.logs.begin(), part.logs.end(),
                                       [](const LabLogNews &news) { return news.restarted; });
    for (LabLogNews &news : part.logs) {
        LogEntry &entry = *m_logs.try_emplace(news.file).first;
        Log &log = entry.second;
        if (news.restarted) {
            log.runs.clear();
            log.starts.clear();
            log.skipped = 0;
            // The index would point into the runs just cleared.
            log.lastShown.reset();
        }
        log.skipped += news.skipped.size();
        log.waitingLine = news.waitingLine;
        log.unreachable = news.unreachable;
        // Zero means the reading brought no time, so the earlier one stays.
        if (news.modifiedNs)
            log.modifiedNs = news.modifiedNs;
        for (const LabRun &run : news.runs) {
            if (run.run.start) {
                log.starts.push_back(m_texts.keep(run.line, run.run));
                if (!restarted)
                    showStart(run.run);
                continue;
            }
            log.runs.push_back(m_texts.keep(run.line, run.run));
            // A restart of one log in the part leaves the counting of all its logs to the rebuild
            // below, which starts from empty figures.
            if (!restarted) {
                accumulatorOf(m_every, run.run).add(run.run);
                show(entry, log.runs.size() - 1, run.run);
            }
        }
    }
    if (restarted)
        rebuild(true);
}

StatisticsAccumulator &LabResults::accumulatorOf(std::map<LabTestKey, StatisticsAccumulator> &tests,
                                                 const LoggedRun &run)
{
    const LabTestKey key{run.sha256, run.questions};
    auto test = tests.find(key);
    // The first run or start of a test gives the accumulator its name; a later one with the same
    // hash and number of questions but another name joins it.
    if (test == tests.end())
        test = tests.try_emplace(key, run.sha256, run.testName, run.questions, false).first;
    return test->second;
}

void LabResults::setFilter(RunFilter filter)
{
    m_filter = std::move(filter);
    rebuild();
}

// The figures of every run don't depend on the filter, so a new filter leaves them as they are;
// they are counted again only when a log has lost runs.
void LabResults::rebuild(bool everyRun)
{
    if (everyRun)
        m_every.clear();
    m_shown.clear();
    m_shownRuns.clear();
    m_testNames.clear();
    m_classes.clear();
    m_shownStarts.clear();
    m_latest.reset();
    m_latestFinished.clear();
    for (LogEntry &entry : m_logs) {
        Log &log = entry.second;
        log.lastShown.reset();
        for (const LabKeptRun &start : log.starts)
            showStart(m_texts.run(start));
        for (std::size_t index = 0; index < log.runs.size(); ++index) {
            const LoggedRun run = m_texts.run(log.runs[index]);
            if (everyRun)
                accumulatorOf(m_every, run).add(run);
            show(entry, index, run);
        }
    }
}

void LabResults::show(LogEntry &entry, std::size_t index, const LoggedRun &run)
{
    const LabTestKey key{run.sha256, run.questions};
    // Names and classes are noted before the filter is asked, so that a test or class it leaves
    // out is still listed.
    m_testNames.try_emplace(key, run.testName);
    m_classes.try_emplace(classKey(run.pupilClass, run.pupilLetter),
                          shownClass(run.pupilClass, run.pupilLetter));
    if (!m_filter.matches(run))
        return;
    accumulatorOf(m_shown, run).add(run);
    m_shownStarts[key].addFinish(run);
    auto &[name, runs] = m_shownRuns[key];
    if (runs.empty())
        name = run.testName;
    runs.push_back({&entry, index});
    // Runs of a log come here in line order, so the last one to pass is the one that stays.
    entry.second.lastShown = index;
    // Of two runs with the same finish, the one shown later wins.
    if (!m_latest || run.finished >= m_latestFinished) {
        m_latest = key;
        m_latestFinished = run.finished;
    }
}

void LabResults::showStart(const LoggedRun &start)
{
    const LabTestKey key{start.sha256, start.questions};
    m_testNames.try_emplace(key, start.testName);
    if (!m_filter.matches(start))
        return;
    // A test of starts alone is listed too, with no runs, as talmir-report lists it.
    accumulatorOf(m_shown, start);
    m_shownStarts[key].addStart(start);
}

const LabKeptRun *LabResults::openStart(const Log &log) const
{
    const qint64 lastRunLine = log.lastShown ? log.runs[*log.lastShown].line : 0;
    for (auto start = log.starts.rbegin(); start != log.starts.rend() && start->line > lastRunLine; ++start) {
        if (m_filter.matches(m_texts.run(*start)))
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

// Gives nothing when neither a run nor a start of the test passes the filter. A test of starts
// alone takes the short way even with runs asked for, as it has none to list.
std::optional<TestStatistics> LabResults::statistics(const LabTestKey &test, bool withRuns) const
{
    const auto shown = m_shown.find(test);
    if (shown == m_shown.end())
        return std::nullopt;
    const QList<StoredQuestion> *stored = storedCopy(test);
    const auto starts = m_shownStarts.find(test);
    const qint64 unfinished = starts == m_shownStarts.end() ? 0 : starts->second.unfinished();
    const auto listedRuns = m_shownRuns.find(test);
    if (!withRuns || listedRuns == m_shownRuns.end()) {
        TestStatistics figures = shown->second.statistics(stored);
        figures.startedNotFinished = unfinished;
        return figures;
    }
    // In the order of the logs and their lines, as talmir-report reads them, so that runs that
    // finished at the same second are listed alike.
    auto [name, runs] = listedRuns->second;
    std::sort(runs.begin(), runs.end(), [](const ShownRun &a, const ShownRun &b) {
        return a.log->first != b.log->first ? a.log->first < b.log->first : a.index < b.index;
    });
    StatisticsAccumulator listed(test.first, name, test.second, true);
    for (const ShownRun &run : runs)
        listed.add(m_texts.run(run.log->second.runs[run.index]));
    TestStatistics figures = listed.statistics(stored);
    figures.startedNotFinished = unfinished;
    return figures;
}

QList<TestStatistics> LabResults::statistics(bool withRuns) const
{
    QList<TestStatistics> tests;
    // The keys come from the same map the lookup uses, so the optional always holds a value.
    for (const auto &[key, accumulator] : m_shown)
        tests.append(*statistics(key, withRuns));
    // Tests of the same name stay in key order: by hash, then by number of questions.
    std::stable_sort(tests.begin(), tests.end(),
                     [](const TestStatistics &a, const TestStatistics &b) { return a.name < b.name; });
    return tests;
}

QList<TestStatistics> LabResults::everyRunStatistics(const QByteArray &sha256, const QString &name) const
{
    QList<TestStatistics> tests;
    for (const auto &[key, accumulator] : m_every) {
        // An empty hash or name matches no test. Each counted run also enters its test's name,
        // whatever the filter, so the lookup finds the key.
        if ((!sha256.isEmpty() && key.first == sha256) || (!name.isEmpty() && m_testNames.at(key) == name))
            tests.append(accumulator.statistics(storedCopy(key)));
    }
    return tests;
}

// Null when no copy of the test's questions has been read.
const QList<StoredQuestion> *LabResults::storedCopy(const LabTestKey &test) const
{
    const auto copy = m_copies.find(test);
    return copy == m_copies.end() ? nullptr : &copy->second;
}
