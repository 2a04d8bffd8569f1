#include "TestStatistics.h"

#include "JournalOrder.h"
#include "ResultsLogFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Pearson's correlation from sums scaled by the number of runs (n·Σxy − Σx·Σy and the two
// n·Σx² − (Σx)²); none when either side has no spread. The sums are whole numbers, so "no spread"
// is found exactly.
std::optional<double> correlation(qint64 covariance, qint64 varianceX, qint64 varianceY)
{
    if (varianceX <= 0 || varianceY <= 0)
        return std::nullopt;
    // The roots are taken one by one because the product of the two variances, as a whole number,
    // could overflow.
    return static_cast<double>(covariance) /
           (std::sqrt(static_cast<double>(varianceX)) * std::sqrt(static_cast<double>(varianceY)));
}

QStringList flagsOf(const ItemStatistics &item, qint64 runs,
                    const std::array<bool, TestFileFormat::OptionCount> &shown)
{
    QStringList flags;
    if (item.facility && *item.facility < 0.3)
        flags.append(QStringLiteral("hard"));
    if (item.facility && *item.facility > 0.9)
        flags.append(QStringLiteral("easy"));
    // With a handful of runs a correlation swings far either way, and an answer nobody chose says
    // nothing about the answer.
    if (item.reached >= FlagRuns) {
        if (item.discrimination && *item.discrimination < 0.2)
            flags.append(QStringLiteral("weak"));
        if (item.discrimination && *item.discrimination < 0)
            flags.append(QStringLiteral("negative"));
        for (int option = 0; option < TestFileFormat::OptionCount; ++option) {
            if (shown[static_cast<std::size_t>(option)] && item.chosen[static_cast<std::size_t>(option)] == 0)
                flags.append(QStringLiteral("unused:") + QChar(ResultsLogFormat::answerLetter(option)));
        }
    }
    // A few runs that ran out of time are no sign of a test too long, as a few runs say nothing of
    // a question's discrimination.
    if (runs >= FlagRuns && item.notReached * 10 > runs)
        flags.append(QStringLiteral("unreached"));
    return flags;
}

} // namespace

namespace {

// The share of the runs graded `lowest` or better, in percent.
std::optional<double> percentFrom(const std::array<qint64, 4> &grades, int lowest)
{
    qint64 runs = 0;
    qint64 counted = 0;
    for (int grade = 2; grade <= 5; ++grade) {
        const qint64 count = grades[static_cast<std::size_t>(grade - 2)];
        runs += count;
        if (grade >= lowest)
            counted += count;
    }
    if (runs == 0)
        return std::nullopt;
    return 100.0 * double(counted) / double(runs);
}

} // namespace

std::optional<double> successPercent(const std::array<qint64, 4> &grades)
{
    return percentFrom(grades, 3);
}

std::optional<double> qualityPercent(const std::array<qint64, 4> &grades)
{
    return percentFrom(grades, 4);
}

bool flaggedForAttention(const ItemStatistics &item)
{
    return std::any_of(item.flags.begin(), item.flags.end(),
                       [](const QString &flag) { return flag != QLatin1String("unreached"); });
}

StatisticsAccumulator::StatisticsAccumulator(QByteArray sha256, QString name, int questions, bool keepRuns)
    : m_sha256(std::move(sha256)), m_name(std::move(name)), m_questions(questions), m_all(questions),
      m_items(static_cast<std::size_t>(questions)), m_groups(questions), m_keepRuns(keepRuns)
{
}

StatisticsAccumulator::Class &StatisticsAccumulator::classOf(const LoggedRun &run)
{
    // The bytes of the class and letter as typed: UTF-8 from the line, or the QStrings' UTF-16.
    const auto bytesOf = [](const QString &text) {
        return std::string_view(reinterpret_cast<const char *>(text.utf16()),
                                static_cast<std::size_t>(text.size()) * sizeof(char16_t));
    };
    const bool fromLine = run.texts == RunTexts::BytesOnly;
    const std::string_view typedClass = fromLine ? run.pupilClassBytes : bytesOf(run.pupilClass);
    const std::string_view typedLetter = fromLine ? run.pupilLetterBytes : bytesOf(run.pupilLetter);
    m_typed.assign(1, fromLine ? 'b' : 'q');
    const auto length = static_cast<std::uint32_t>(typedClass.size());
    m_typed.append(reinterpret_cast<const char *>(&length), sizeof length);
    m_typed.append(typedClass);
    m_typed.append(typedLetter);
    if (m_lastClass && m_typed == m_lastTyped)
        return *m_lastClass;
    const auto typed = m_typedClasses.find(m_typed);
    m_lastClass = typed != m_typedClasses.end() ? typed->second : &classTyped(run, m_typed);
    m_lastTyped = m_typed;
    return *m_lastClass;
}

StatisticsAccumulator::Class &StatisticsAccumulator::classTyped(const LoggedRun &run,
                                                                const std::string &typed)
{
    const auto textOf = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    const bool fromLine = run.texts == RunTexts::BytesOnly;
    const QString pupilClass = fromLine ? textOf(run.pupilClassBytes) : run.pupilClass;
    const QString pupilLetter = fromLine ? textOf(run.pupilLetterBytes) : run.pupilLetter;
    const QString key = classKey(pupilClass, pupilLetter);
    auto known = m_classes.find(key);
    if (known == m_classes.end())
        known = m_classes.emplace(key, Class{pupilClass, pupilLetter, RunGroupSums(m_questions)}).first;
    m_typedClasses.emplace(typed, &known->second);
    return known->second;
}

void StatisticsAccumulator::add(const LoggedRun &run)
{
    const std::size_t reached = reachedAnswers(run);
    // A correct answer is one that was reached (the time ran out after the last one chosen).
    int total = 0;
    for (std::size_t shown = 0; shown < reached; ++shown)
        total += run.answers[shown].correct && run.answers[shown].right != 0;
    QByteArray chosen;
    if (m_keepRuns)
        chosen = QByteArray(m_questions, NotReachedLetter);
    Class &group = classOf(run);
    m_all.addRun(run, total);
    group.sums.addRun(run, total);
    for (std::size_t shown = 0; shown < run.answers.size(); ++shown) {
        const LoggedAnswer &answer = run.answers[shown];
        const auto index = static_cast<std::size_t>(answer.question - 1);
        Item &item = m_items[index];
        if (!item.loggedRight)
            item.loggedRight = answer.right;
        // Counts in no figure of its own, and 0 in the totals.
        if (shown >= reached) {
            ++item.notReached;
            item.notReachedTotalSum += total;
            item.notReachedTotalSquareSum += total * total;
            continue;
        }
        const int score = answer.correct && answer.right != 0 ? 1 : 0;
        const int slot = answer.chosen ? answer.chosen - 'A' : NothingChosen;
        ++item.chosen[static_cast<std::size_t>(slot)];
        if (score)
            item.correctTotalSum += total;
        m_all.addAnswer(index, score);
        group.sums.addAnswer(index, score);
        m_groups.addAnswer(static_cast<int>(index), total - score, slot);
        if (m_keepRuns)
            chosen[static_cast<qsizetype>(index)] = answer.chosen ? answer.chosen : NothingChosenLetter;
    }
    m_totalSum += total;
    m_totalSquareSum += total * total;
    if (m_keepRuns)
        m_runList.push_back({run.host, run.pupilName, run.pupilClass, run.pupilLetter, run.pupilSchool,
                             run.finished, run.finishedDate, run.finishedTime, run.percent, run.grade,
                             run.byTime, chosen});
}

// `later` must have as many questions, since its items are read by this one's places. The counts
// would be the same either way round, but the first known right answer, the spelling of a class
// and the order of the list of runs depend on which side came first.
void StatisticsAccumulator::join(const StatisticsAccumulator &later)
{
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        Item &item = m_items[index];
        const Item &more = later.m_items[index];
        item.correctTotalSum += more.correctTotalSum;
        item.notReached += more.notReached;
        item.notReachedTotalSum += more.notReachedTotalSum;
        item.notReachedTotalSquareSum += more.notReachedTotalSquareSum;
        for (std::size_t slot = 0; slot < item.chosen.size(); ++slot)
            item.chosen[slot] += more.chosen[slot];
        if (!item.loggedRight)
            item.loggedRight = more.loggedRight;
    }
    m_all.join(later.m_all);
    for (const auto &[key, group] : later.m_classes) {
        const auto known = m_classes.find(key);
        if (known == m_classes.end())
            m_classes.emplace(key, group);
        else
            known->second.sums.join(group.sums);
    }
    m_groups.join(later.m_groups);
    m_totalSum += later.m_totalSum;
    m_totalSquareSum += later.m_totalSquareSum;
    m_runList.insert(m_runList.end(), later.m_runList.begin(), later.m_runList.end());
}

TestStatistics StatisticsAccumulator::statistics(const QList<StoredQuestion> *stored) const
{
    TestStatistics test;
    test.sha256 = m_sha256;
    test.name = m_name;
    test.questions = m_questions;
    test.runs = m_all.runs();
    test.meanPercent = m_all.percents().mean();
    test.medianPercent = m_all.percents().median();
    test.sdPercent = m_all.percents().standardDeviation();
    test.grades = m_all.grades();
    test.runList = m_runList;
    // Runs with the same finishing time keep the order in which they were read.
    std::stable_sort(test.runList.begin(), test.runList.end(),
                     [](const RunSummary &a, const RunSummary &b) { return a.finished < b.finished; });

    const qint64 n = m_all.runs();
    // n² times the population variance of the totals, and n² times the sum of p·q over questions.
    const qint64 totalVariance = n * m_totalSquareSum - m_totalSum * m_totalSum;
    // Totals of 1, 2 and 3 give 3 × 14 − 6² = 6 above, and 6 / 9 is their population variance,
    // about 0.67.
    qint64 itemVarianceSum = 0;
    for (int index = 0; index < m_questions; ++index) {
        const Item &item = m_items[static_cast<std::size_t>(index)];
        // Questions past the end of a shorter stored list fall back to what the logs tell.
        const StoredQuestion *copy = stored && index < stored->size() ? &(*stored)[index] : nullptr;
        ItemStatistics statistics;
        statistics.question = index + 1;
        // The key of the copy takes the place of the logged one even when it is 0.
        statistics.right = copy ? copy->right : item.loggedRight;
        if (copy)
            statistics.text = copy->text;
        statistics.chosen = item.chosen;
        statistics.notReached = item.notReached;
        statistics.groups = m_groups.groups(index);

        // Over the runs that reached the question: the item score x against the rest y = total − x;
        // x is 0 or 1, so Σx² = Σx. A run scores 0 on a question it did not reach.
        const qint64 reached = n - item.notReached;
        const qint64 totalSum = m_totalSum - item.notReachedTotalSum;
        const qint64 totalSquareSum = m_totalSquareSum - item.notReachedTotalSquareSum;
        const qint64 sumX = m_all.correct(index);
        statistics.reached = reached;
        statistics.facility = m_all.facility(index);
        // Three runs with totals 1, 2, 3 and scores 0, 1, 1 have rests 1, 1, 2. From the sums 6,
        // 14, 5 and 2 the lines below get Σy = 4, Σxy = 3 and Σy² = 14 − 10 + 2 = 6, without the
        // runs themselves; the correlation is then 1 / (√2 × √2) = 0.5.
        const qint64 sumY = totalSum - sumX;
        const qint64 sumXY = item.correctTotalSum - sumX;
        const qint64 sumYY = totalSquareSum - 2 * item.correctTotalSum + sumX;
        statistics.discrimination = correlation(reached * sumXY - sumX * sumY, reached * sumX - sumX * sumX,
                                                reached * sumYY - sumY * sumY);
        // KR-20 scores a question not reached as wrong, as the run's total does.
        itemVarianceSum += sumX * (n - sumX);

        // Without the copy only the answers that no "н" can take away are known to be shown.
        statistics.flags = flagsOf(statistics, n, copy ? copy->shown : TestFileFormat::AlwaysShownOptions);
        test.items.append(std::move(statistics));
    }
    // One question would make k − 1 zero, one run would make n − 1 zero, and equal totals leave no
    // variance to divide by; `kr20` and `sem` then stay none.
    if (n >= 2 && m_questions >= 2 && totalVariance > 0) {
        const double k = m_questions;
        // Both sums carry the factor n², which cancels. Four runs with totals 0, 0, 2, 2 on two
        // questions have a variance of 4 × 8 − 4² = 16 and an item sum of 4 + 4 = 8, so KR-20 is 2
        // × (1 − 8 / 16) = 1.
        test.kr20 =
            k / (k - 1) * (1 - static_cast<double>(itemVarianceSum) / static_cast<double>(totalVariance));
        // totalVariance / n² is the population variance; the sample one divides by n(n − 1).
        const double totalsDeviation =
            std::sqrt(static_cast<double>(totalVariance) / static_cast<double>(n * (n - 1)));
        test.sem = totalsDeviation * std::sqrt(1 - *test.kr20);
    }
    for (const auto &[key, group] : m_classes) {
        ClassStatistics figures{group.pupilClass,
                                group.pupilLetter,
                                group.sums.runs(),
                                group.sums.percents().mean(),
                                group.sums.percents().median(),
                                group.sums.percents().standardDeviation(),
                                group.sums.grades(),
                                {}};
        // Adds one entry per question, none where no run of the class reached it, so that the
        // places match the test's items.
        for (int index = 0; index < m_questions; ++index)
            figures.facility.push_back(group.sums.facility(index));
        test.classes.push_back(std::move(figures));
    }
    // The map goes by the text of its keys, so the classes are sorted anew by classBefore, with
    // the keys built as they were for the map.
    std::stable_sort(
        test.classes.begin(), test.classes.end(), [](const ClassStatistics &a, const ClassStatistics &b) {
            return classBefore(classKey(a.pupilClass, a.pupilLetter), classKey(b.pupilClass, b.pupilLetter));
        });
    return test;
}
