// The item statistics of talmir-report on small tables worked out by hand: facility, the
// discrimination index against the rest of the test, KR-20 and the standard error, the flags, the
// classes side by side, the five score groups, and where each has no value.

#include "JournalOrder.h"
#include "PercentSpread.h"
#include "TestStatistics.h"

#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A run of a test whose keys are `rights` ('?' for a key that is no answer letter), its questions
// shown in file order. In `scores` '1' is a correct answer, '0' a wrong one and '-' none; a '1'
// under a '?' key is logged as correct although the key is unknown.
LoggedRun run(const char *rights, const char *scores, int grade = 3, double percent = 50)
{
    LoggedRun run;
    run.questions = static_cast<int>(std::strlen(rights));
    run.grade = grade;
    run.percent = percent;
    for (int q = 0; q < run.questions; ++q) {
        LoggedAnswer answer;
        answer.question = q + 1;
        answer.right = rights[q] == '?' ? 0 : rights[q];
        const char score = scores[q];
        answer.correct = score == '1';
        if (score == '1')
            answer.chosen = answer.right ? answer.right : 'A';
        else if (score == '0')
            answer.chosen = answer.right == 'B' ? 'C' : 'B';
        run.answers.push_back(answer);
    }
    return run;
}

// The same, ended when its time ran out.
LoggedRun timedOut(const char *rights, const char *scores)
{
    LoggedRun timed = run(rights, scores);
    timed.byTime = true;
    return timed;
}

TestStatistics statisticsOf(const char *rights, const QList<const char *> &scores,
                            const QList<StoredQuestion> *stored = nullptr)
{
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, static_cast<int>(std::strlen(rights)), true);
    for (const char *score : scores)
        accumulator.add(run(rights, score));
    return accumulator.statistics(stored);
}

QStringList discriminationFlags(const ItemStatistics &item)
{
    QStringList flags = item.flags;
    flags.removeIf([](const QString &flag) { return flag != u"weak" && flag != u"negative"; });
    return flags;
}

void compareDiscrimination(const ItemStatistics &item, std::optional<double> expected)
{
    QCOMPARE(item.discrimination.has_value(), expected.has_value());
    if (expected)
        QVERIFY2(
            std::abs(*item.discrimination - *expected) < 1e-12,
            qPrintable(
                u"question %1: %2, not %3"_s.arg(item.question).arg(*item.discrimination).arg(*expected)));
}

} // namespace

class TestReportStatistics : public QObject
{
    Q_OBJECT

private slots:
    void fiveRunsWorkedOutByHand();
    void restWithoutSpreadAndNegativeReliability();
    void discriminationFlagsFromTenRuns_data();
    void discriminationFlagsFromTenRuns();
    void questionsATimedOutRunNeverReached();
    void unreachedFromTenRunsAndOverATenth_data();
    void unreachedFromTenRunsAndOverATenth();
    void facilityFlagsAtTheirBounds_data();
    void facilityFlagsAtTheirBounds();
    void answersNobodyChoseAreFlaggedFromTenRuns();
    void kr20NeedsTwoRunsTwoQuestionsAndSpread_data();
    void kr20NeedsTwoRunsTwoQuestionsAndSpread();
    void gradesAndMeanPercent();
    void successAndQualityRates_data();
    void successAndQualityRates();
    void percentSpreadInOrderOfThePercents_data();
    void percentSpreadInOrderOfThePercents();
    void classesSideBySide();
    void classesAndPupilsInJournalOrder();
    void scoreGroupsByTheRestOfTheTest();
    void questionsNotReachedByATimedOutRun();
};

using Grades = std::array<qint64, 4>;

void TestReportStatistics::successAndQualityRates_data()
{
    QTest::addColumn<Grades>("grades"); // how many got 2, 3, 4 and 5
    QTest::addColumn<std::optional<double>>("success");
    QTest::addColumn<std::optional<double>>("quality");
    QTest::newRow("a 3 passes, only a 4 and a 5 are quality")
        << Grades{1, 1, 1, 1} << std::optional(75.0) << std::optional(50.0);
    QTest::newRow("every run a 2") << Grades{3, 0, 0, 0} << std::optional(0.0) << std::optional(0.0);
    QTest::newRow("threes alone") << Grades{0, 2, 0, 0} << std::optional(100.0) << std::optional(0.0);
    QTest::newRow("no runs") << Grades{} << std::optional<double>() << std::optional<double>();
}

void TestReportStatistics::successAndQualityRates()
{
    QFETCH(const Grades, grades);
    QFETCH(const std::optional<double>, success);
    QFETCH(const std::optional<double>, quality);
    QCOMPARE(successPercent(grades), success);
    QCOMPARE(qualityPercent(grades), quality);
}

void TestReportStatistics::fiveRunsWorkedOutByHand()
{
    // Question 2's key is unknown, so it is never correct, even where the log says so.
    const TestStatistics test = statisticsOf("A?ABC", {"11110", "10111", "11100", "10001", "10000"});
    // Totals 3 4 2 2 1 (question 2 scores 0 throughout).
    QCOMPARE(test.runs, 5);
    QCOMPARE(test.items.size(), 5);
    const QList<double> facility{1.0, 0.0, 0.6, 0.4, 0.4};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(test.items[i].facility, facility[i]);

    // Questions 1 and 2 have no spread of their own: no discrimination.
    compareDiscrimination(test.items[0], std::nullopt);
    compareDiscrimination(test.items[1], std::nullopt);
    // Question 3: x = 1 1 1 0 0 against the rest y = 2 3 1 2 1: n·Σxy − Σx·Σy = 30 − 27 = 3,
    // n·Σx² − (Σx)² = 15 − 9 = 6, n·Σy² − (Σy)² = 95 − 81 = 14.
    compareDiscrimination(test.items[2], 3 / std::sqrt(6.0 * 14));
    // Question 4: x = 1 1 0 0 0, y = 2 3 2 2 1: 35 − 30 = 5, 6, 110 − 100 = 10.
    compareDiscrimination(test.items[3], 5 / std::sqrt(6.0 * 10));
    // Question 5: x = 0 1 0 1 0, y = 3 3 2 1 1: 20 − 20 = 0.
    compareDiscrimination(test.items[4], 0.0);

    // KR-20 = 5/4 · (1 − Σpq / σ²): Σpq = 0 + 0 + 0.24 + 0.24 + 0.24 = 0.72, σ² of 3 4 2 2 1 = 1.04.
    QVERIFY(test.kr20);
    QCOMPARE(*test.kr20, 5.0 / 4 * (1 - 0.72 / 1.04));
    // The totals' sample variance is 5.2 / 4 = 1.3.
    QVERIFY(test.sem);
    QVERIFY(std::abs(*test.sem - std::sqrt(1.3 * (1 - *test.kr20))) < 1e-12);

    // Question 5's discrimination of 0 is not "weak" on five runs.
    const QList<QStringList> flags{{u"easy"_s}, {u"hard"_s}, {}, {}, {}};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(test.items[i].flags, flags[i]);
    // The unknown key is not made up: it stays unknown.
    QCOMPARE(test.items[1].right, 0);
    QCOMPARE(test.items[2].right, 'A');
}

void TestReportStatistics::restWithoutSpreadAndNegativeReliability()
{
    const TestStatistics test = statisticsOf("AAAAA", {"10110", "10110", "10100", "10001", "10001"});
    // Totals 3 3 2 2 2. Question 4: x = 1 1 0 0 0 against y = 2 2 2 2 2, which has no spread.
    compareDiscrimination(test.items[3], std::nullopt);
    // Question 3: x = 1 1 1 0 0, y = 2 2 1 2 2: 25 − 27 = −2, 6, 85 − 81 = 4.
    compareDiscrimination(test.items[2], -2 / std::sqrt(6.0 * 4));
    // Question 5: x = 0 0 0 1 1, y = 3 3 2 1 1: 10 − 20 = −10, 6, 120 − 100 = 20.
    compareDiscrimination(test.items[4], -10 / std::sqrt(6.0 * 20));
    QCOMPARE(test.items[2].flags, QStringList{});
    // Σpq = 0.72 against σ² = 0.24: the questions pull apart and KR-20 goes below zero, as it may.
    QVERIFY(test.kr20);
    QCOMPARE(*test.kr20, 5.0 / 4 * (1 - 0.72 / 0.24));
}

void TestReportStatistics::discriminationFlagsFromTenRuns_data()
{
    QTest::addColumn<QList<QByteArray>>("scores"); // of a three-question test keyed AAA
    QTest::addColumn<double>("discrimination");    // of question 1
    QTest::addColumn<QStringList>("flags");
    const QList<QByteArray> negative{"110", "100", "101", "011", "011"};
    // Question 1: x = 1 1 1 0 0 against y = 1 0 1 2 2: (5·2 − 3·6) / √(6 · 14) = −8 / √84.
    QTest::newRow("negative on five runs is not flagged")
        << negative << -8 / std::sqrt(84.0) << QStringList{};
    QTest::newRow("the same runs twice: negative")
        << negative + negative << -8 / std::sqrt(84.0) << QStringList{u"weak"_s, u"negative"_s};
    // x = 0 0 0 0 0 1 1 1 1 0, y = 0 2 1 0 2 1 2 2 0 0: (10·5 − 4·10) / √(24 · 80).
    QTest::newRow("0.228 is not weak")
        << QList<QByteArray>{"000", "011", "001", "000", "011", "101", "111", "111", "100", "000"}
        << 10 / std::sqrt(24.0 * 80) << QStringList{};
    // x = 1 1 1 1 1 1 1 0 1 0, y = 2 1 0 2 1 2 1 0 2 2: (10·11 − 8·13) / √(16 · 61).
    QTest::newRow("0.192 is weak") << QList<QByteArray>{"111", "110", "100", "111", "101",
                                                        "111", "101", "000", "111", "011"}
                                   << 6 / std::sqrt(16.0 * 61) << QStringList{u"weak"_s};
    // x = 1 1 0 0 1 0 1 1 0 0, y = 0 2 0 2 1 1 0 2 0 2: the rest averages 1 either way.
    QTest::newRow("exactly 0 is weak, not negative")
        << QList<QByteArray>{"100", "111", "000", "011", "110", "010", "100", "111", "000", "011"} << 0.0
        << QStringList{u"weak"_s};
}

// A correlation on a handful of runs swings far either way: "weak" and "negative" wait for ten.
void TestReportStatistics::discriminationFlagsFromTenRuns()
{
    QFETCH(QList<QByteArray>, scores);
    QFETCH(double, discrimination);
    QFETCH(QStringList, flags);
    QList<const char *> runs;
    for (const QByteArray &score : scores)
        runs.append(score.constData());
    const ItemStatistics first = statisticsOf("AAA", runs).items.first();
    compareDiscrimination(first, discrimination);
    QCOMPARE(discriminationFlags(first), flags);
}

void TestReportStatistics::questionsATimedOutRunNeverReached()
{
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 4, false);
    // The first run's time ran out after question 2, the second's after question 3 (question 2
    // shown but left without an answer); the others ran to the end, leaving the last ones empty.
    accumulator.add(timedOut("AAAA", "10--"));
    accumulator.add(timedOut("AAAA", "1-0-"));
    accumulator.add(run("AAAA", "11--"));
    accumulator.add(run("AAAA", "0110"));
    const TestStatistics test = accumulator.statistics(nullptr);
    QCOMPARE(test.runs, 4);
    const QList<qint64> notReached{0, 0, 1, 2};
    const QList<qint64> none{0, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(test.items[i].notReached, notReached[i]);
        QCOMPARE(test.items[i].reached, 4 - notReached[i]);
        QCOMPARE(test.items[i].chosen[NothingChosen], none[i]);
    }
    // Question 3 over the three runs that reached it: x = 0 0 1 against y = 1 2 1 (totals 1 2 2):
    // (3·1 − 1·4) / √(2 · 2). Counted as wrong in the first run it would be −1/3.
    QCOMPARE(test.items[2].facility, 1 / 3.0);
    compareDiscrimination(test.items[2], -0.5);
    QCOMPARE(test.items[3].facility, 0.0);
    QVERIFY(!test.items[3].discrimination);
    QCOMPARE(test.items[0].flags, QStringList{});
    // Two of four runs never reached question 4, but four runs are too few to say so.
    QCOMPARE(test.items[3].flags, QStringList{u"hard"_s});
    // Not reached counts as wrong in the run's total, so KR-20 is that of the totals 1 2 1 2.
    QVERIFY(test.kr20);
    QVERIFY(test.runList.empty());

    // A question that no run reached has no facility, and is not "hard".
    StatisticsAccumulator unreached("ab"_ba, u"t.txt"_s, 2, false);
    for (int i = 0; i < FlagRuns; ++i)
        unreached.add(timedOut("AA", "1-"));
    const ItemStatistics second = unreached.statistics(nullptr).items[1];
    QVERIFY(!second.facility);
    QCOMPARE(second.flags, QStringList{u"unreached"_s});
    // Running out of time alone marks no question to look at; a hard one stays marked.
    QVERIFY(!flaggedForAttention(second));
    QVERIFY(flaggedForAttention(test.items[3]));
}

void TestReportStatistics::unreachedFromTenRunsAndOverATenth_data()
{
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("timedOutRuns");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("a tenth of 20") << 20 << 2 << false;
    QTest::newRow("over a tenth of 20") << 20 << 3 << true;
    QTest::newRow("two of 10") << 10 << 2 << true;
    QTest::newRow("all of 9: too few runs") << 9 << 9 << false;
}

void TestReportStatistics::unreachedFromTenRunsAndOverATenth()
{
    QFETCH(int, runs);
    QFETCH(int, timedOutRuns);
    QFETCH(bool, flagged);
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 2, false);
    for (int i = 0; i < runs; ++i)
        accumulator.add(i < timedOutRuns ? timedOut("AA", "1-") : run("AA", i % 2 ? "11" : "10"));
    const ItemStatistics item = accumulator.statistics(nullptr).items[1];
    QCOMPARE(item.flags.contains(u"unreached"_s), flagged);
}

void TestReportStatistics::facilityFlagsAtTheirBounds_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<QStringList>("flags");
    // Ten runs of a one-question test: the facility is correct/10, the discrimination none.
    QTest::newRow("0.2 is hard") << 2 << QStringList{u"hard"_s};
    QTest::newRow("0.3 is not hard") << 3 << QStringList{};
    QTest::newRow("0.9 is not easy") << 9 << QStringList{};
    QTest::newRow("1.0 is easy") << 10 << QStringList{u"easy"_s};
}

void TestReportStatistics::facilityFlagsAtTheirBounds()
{
    QFETCH(int, correct);
    QFETCH(QStringList, flags);
    // Only answer A is shown, and every run that gets it wrong chose nothing, so that no "unused"
    // flag joins in.
    const QList<StoredQuestion> stored{{u"Q"_s, 'A', {true, false, false, false, false}}};
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 1, true);
    for (int i = 0; i < 10; ++i)
        accumulator.add(run("A", i < correct ? "1" : "-"));
    const ItemStatistics item = accumulator.statistics(&stored).items.first();
    QCOMPARE(item.facility, correct / 10.0);
    QVERIFY(!item.discrimination);
    QCOMPARE(item.flags, flags);
}

void TestReportStatistics::answersNobodyChoseAreFlaggedFromTenRuns()
{
    // One question, key B, answers A to D shown, E hidden by "н"; nobody chooses D or E.
    const QList<StoredQuestion> stored{{u"Столица?"_s, 'B', {true, true, true, true, false}}};
    const auto statistics = [&](int runs, const QList<StoredQuestion> *copy) {
        StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 1, true);
        const char chosen[] = {'A', 'B', 'C', 0, 'B'};
        for (int i = 0; i < runs; ++i) {
            LoggedRun logged = run("B", "0");
            logged.answers[0].chosen = chosen[i % 5];
            logged.answers[0].correct = chosen[i % 5] == 'B';
            accumulator.add(logged);
        }
        return accumulator.statistics(copy).items.first();
    };

    const ItemStatistics ten = statistics(10, &stored);
    QCOMPARE(ten.chosen, (std::array<qint64, ChoiceSlots>{2, 4, 2, 0, 0, 2}));
    QCOMPARE(ten.flags, QStringList{u"unused:D"_s});
    QCOMPARE(ten.text, u"Столица?"_s);
    QCOMPARE(statistics(9, &stored).flags, QStringList{});
    // Without the stored copy only A, B and C are known to be shown.
    const ItemStatistics withoutCopy = statistics(10, nullptr);
    QCOMPARE(withoutCopy.flags, QStringList{});
    QVERIFY(!withoutCopy.text);
    QCOMPARE(withoutCopy.right, 'B');
}

void TestReportStatistics::kr20NeedsTwoRunsTwoQuestionsAndSpread_data()
{
    QTest::addColumn<QByteArray>("rights");
    QTest::addColumn<QList<QByteArray>>("scores");
    QTest::newRow("one run") << "AA"_ba << QList<QByteArray>{"10"};
    QTest::newRow("one question") << "A"_ba << QList<QByteArray>{"1", "0", "1"};
    QTest::newRow("every total the same") << "AA"_ba << QList<QByteArray>{"10", "01", "10"};
}

void TestReportStatistics::kr20NeedsTwoRunsTwoQuestionsAndSpread()
{
    QFETCH(QByteArray, rights);
    QFETCH(QList<QByteArray>, scores);
    QList<const char *> runs;
    for (const QByteArray &score : scores)
        runs.append(score.constData());
    QVERIFY(!statisticsOf(rights.constData(), runs).kr20);
}

void TestReportStatistics::gradesAndMeanPercent()
{
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 1, true);
    accumulator.add(run("A", "1", 5, 100));
    accumulator.add(run("A", "0", 2, 0));
    accumulator.add(run("A", "1", 5, 100));
    accumulator.add(run("A", "-", 3, 50));
    const TestStatistics test = accumulator.statistics(nullptr);
    QCOMPARE(test.grades, (Grades{1, 1, 0, 2}));
    QCOMPARE(test.meanPercent, 62.5);
    QCOMPARE(test.medianPercent, 75.0); // 0 50 100 100: halfway between the middle two
    QCOMPARE(test.items.first().chosen, (std::array<qint64, ChoiceSlots>{2, 1, 0, 0, 0, 1}));
    QCOMPARE(test.runList.size(), 4u);
    QCOMPARE(test.items.first().notReached, 0);
}

using CorrectAndPercent = QList<QPair<int, double>>;

// The spread is counted by the number of correct answers; whatever percents the runs logged, the
// figures are those of the percents themselves, and a spread joined from two is the same.
void TestReportStatistics::percentSpreadInOrderOfThePercents_data()
{
    QTest::addColumn<CorrectAndPercent>("runs");
    QTest::addColumn<double>("median");
    QTest::newRow("as the programs log them")
        << CorrectAndPercent{{3, 100}, {1, 100.0 / 3}, {2, 200.0 / 3}, {1, 100.0 / 3}} << 50.0;
    QTest::newRow("one count logged with two percents")
        << CorrectAndPercent{{2, 66.66666666666667}, {2, 66.666667}, {1, 33.3}, {2, 66.666667}}
        << (66.66666666666667 + 66.666667) / 2;
    QTest::newRow("percents against the counts")
        << CorrectAndPercent{{0, 50}, {1, 0}, {2, 100}, {1, 0}, {3, 10}} << 10.0;
    QTest::newRow("zero and minus zero") << CorrectAndPercent{{0, 0.0}, {0, -0.0}, {1, 10}} << 0.0;
}

void TestReportStatistics::percentSpreadInOrderOfThePercents()
{
    QFETCH(CorrectAndPercent, runs);
    QFETCH(double, median);
    double sum = 0;
    for (const auto &[correct, percent] : runs)
        sum += percent;
    const double mean = sum / runs.size();
    double squares = 0;
    for (const auto &[correct, percent] : runs)
        squares += (percent - mean) * (percent - mean);
    for (qsizetype split = 0; split <= runs.size(); ++split) {
        PercentSpread spread;
        PercentSpread later;
        for (qsizetype i = 0; i < runs.size(); ++i)
            (i < split ? spread : later).add(runs[i].first, runs[i].second);
        spread.join(later);
        QCOMPARE(spread.count(), runs.size());
        QCOMPARE(spread.median(), median);
        QCOMPARE(spread.mean(), mean);
        QCOMPARE(*spread.standardDeviation(), std::sqrt(squares / double(runs.size() - 1)));
    }
}

void TestReportStatistics::classesSideBySide()
{
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 2, false);
    const auto add = [&](const char *pupilClass, const char *letter, const char *scores, int grade,
                         double percent) {
        LoggedRun logged = run("AB", scores, grade, percent);
        logged.pupilClass = QString::fromUtf8(pupilClass);
        logged.pupilLetter = QString::fromUtf8(letter);
        accumulator.add(logged);
    };
    add("10", "А", "11", 5, 100);
    add("9", "Б", "10", 3, 50);
    add(" 9", "б ", "00", 2, 0); // the same class, typed otherwise
    add("9", "Б", "11", 5, 100);
    add("9", "Б", "01", 3, 50);
    const TestStatistics test = accumulator.statistics(nullptr);

    QCOMPARE(test.classes.size(), 2u);
    const ClassStatistics &nine = test.classes[0]; // 9 before 10
    QCOMPARE(nine.pupilClass, u"9"_s);
    QCOMPARE(nine.pupilLetter, u"Б"_s);
    QCOMPARE(nine.runs, 4);
    QCOMPARE(nine.meanPercent, 50.0);
    QCOMPARE(nine.medianPercent, 50.0); // 0 50 50 100
    QVERIFY(nine.sdPercent);
    QCOMPARE(*nine.sdPercent, std::sqrt(5000.0 / 3));
    QCOMPARE(nine.grades, (Grades{1, 2, 0, 1}));
    QCOMPARE(nine.facility, (std::vector<std::optional<double>>{0.5, 0.5}));

    const ClassStatistics &ten = test.classes[1];
    QCOMPARE(ten.runs, 1);
    QCOMPARE(ten.medianPercent, 100.0);
    QVERIFY(!ten.sdPercent); // one run has no spread to speak of
    QCOMPARE(ten.facility, (std::vector<std::optional<double>>{1.0, 1.0}));

    // The whole test: 0 50 50 100 100, around the mean 60.
    QCOMPARE(test.medianPercent, 50.0);
    QCOMPARE(*test.sdPercent, std::sqrt(7000.0 / 4));

    // Split over two collections and joined, the classes come out the same.
    StatisticsAccumulator first("ab"_ba, u"t.txt"_s, 2, false);
    StatisticsAccumulator second("ab"_ba, u"t.txt"_s, 2, false);
    LoggedRun nineRun = run("AB", "10", 3, 50);
    nineRun.pupilClass = u"9"_s;
    nineRun.pupilLetter = u"Б"_s;
    first.add(nineRun);
    second.add(nineRun);
    nineRun.pupilLetter = u"В"_s;
    second.add(nineRun);
    first.join(second);
    const TestStatistics joined = first.statistics(nullptr);
    QCOMPARE(joined.classes.size(), 2u);
    QCOMPARE(joined.classes[0].runs, 2);
    QCOMPARE(joined.classes[1].pupilLetter, u"В"_s);
}

void TestReportStatistics::classesAndPupilsInJournalOrder()
{
    std::vector<RunSummary> runs;
    const auto add = [&](const char *pupilClass, const char *letter, const char *name) {
        RunSummary summary;
        summary.pupilClass = QString::fromUtf8(pupilClass);
        summary.pupilLetter = QString::fromUtf8(letter);
        summary.pupilName = QString::fromUtf8(name);
        runs.push_back(summary);
    };
    add("10", "А", "Бек");
    add("9", "Б", "Әлия");
    add("9", "А", "Оспан");
    add("9", "а", "Ержан");
    add("11", "А", "Ахмет");
    add("9", "А", "Ёлка");
    add("9", "A", "Жанар"); // a Latin A, typed on the other keyboard layout: the same class
    // In Kazakh Ә follows А, before Б; Ё follows Е.
    QStringList names;
    for (const RunSummary *run : journalOrder(runs, ToolLanguage::Kazakh))
        names.append(run->pupilClass + run->pupilLetter + u' ' + run->pupilName);
    QCOMPARE(names, (QStringList{u"9а Ержан"_s, u"9А Ёлка"_s, u"9A Жанар"_s, u"9А Оспан"_s, u"9Б Әлия"_s,
                                 u"10А Бек"_s, u"11А Ахмет"_s}));
}

void TestReportStatistics::scoreGroupsByTheRestOfTheTest()
{
    // Totals 0 1 2 3 2. Question 1's rest (the total without it): 0 0 1 2 2, so the ranks are
    // 1–2 (rest 0), 3 (rest 1) and 4–5 (rest 2); each rest goes to the fifth of its middle rank.
    const TestStatistics test = statisticsOf("AAA", {"000", "100", "110", "111", "011"});
    const ScoreGroups &groups = test.items[0].groups;
    const std::array<qint64, ScoreGroupCount> sizes{0, 2, 1, 0, 2};
    for (int group = 0; group < ScoreGroupCount; ++group)
        QCOMPARE(groups[static_cast<std::size_t>(group)].size, sizes[static_cast<std::size_t>(group)]);
    // A wrong answer is logged as B here.
    QCOMPARE(groups[1].chosen, (std::array<qint64, ChoiceSlots>{1, 1, 0, 0, 0, 0}));
    QCOMPARE(groups[2].chosen, (std::array<qint64, ChoiceSlots>{1, 0, 0, 0, 0, 0}));
    QCOMPARE(groups[4].chosen, (std::array<qint64, ChoiceSlots>{1, 1, 0, 0, 0, 0}));

    // Ten runs of distinct rests fill the fifths two by two, whatever the order they came in.
    QList<const char *> ten;
    static const char *const patterns[] = {"1111111111", "0111111111", "0011111111", "0001111111",
                                           "0000111111", "0000011111", "0000001111", "0000000111",
                                           "0000000011", "0000000001"};
    for (const char *pattern : patterns)
        ten.append(pattern);
    const ScoreGroups spread = statisticsOf("AAAAAAAAAA", ten).items[0].groups;
    for (const ScoreGroup &group : spread)
        QCOMPARE(group.size, 2);
    // Question 1 is right only in the strongest run.
    QCOMPARE(spread[4].chosen[0], 1);
    QCOMPARE(spread[0].chosen[0], 0);
}

void TestReportStatistics::questionsNotReachedByATimedOutRun()
{
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 4, true);
    LoggedRun timedOut = run("ABCD", "1-0-");
    timedOut.byTime = true;
    accumulator.add(timedOut);
    LoggedRun finished = run("ABCD", "1-01"); // answered to the end in time
    accumulator.add(finished);
    const TestStatistics test = accumulator.statistics(nullptr);
    // The run that ran out of time reached question 3, the last it answered; the skipped
    // question 2 was reached and left empty.
    QCOMPARE(test.runList[0].chosen, "A-B."_ba);
    QCOMPARE(test.runList[1].chosen, "A-BD"_ba);
    QCOMPARE(test.runList[0].byTime, true);
    // The class's facility, as the test's, is over the runs that reached the question.
    QCOMPARE(test.classes.size(), 1u);
    QCOMPARE(test.classes[0].facility, (std::vector<std::optional<double>>{1.0, 0.0, 0.0, 1.0}));
    QCOMPARE(test.items[3].facility, 1.0);
    // Question 4 is in no score group for the run that never reached it.
    qint64 inGroups = 0;
    for (const ScoreGroup &group : test.items[3].groups)
        inGroups += group.size;
    QCOMPARE(inGroups, 1);
}

QTEST_GUILESS_MAIN(TestReportStatistics)
#include "tst_report_statistics.moc"
