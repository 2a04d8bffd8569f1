// The item statistics of talmir-report on small tables worked out by hand: facility, the
// discrimination index against the rest of the test, KR-20, the flags, and where each has no value.

#include "TestStatistics.h"

#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A run of a test whose keys are `rights` ('?' for a key that is no answer letter). In `scores`
// '1' is a correct answer, '0' a wrong one and '-' none; a '1' under a '?' key is logged as correct
// although the key is unknown.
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

TestStatistics statisticsOf(const char *rights, const QList<const char *> &scores,
                            const QList<StoredQuestion> *stored = nullptr)
{
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, static_cast<int>(std::strlen(rights)));
    for (const char *score : scores)
        accumulator.add(run(rights, score));
    return accumulator.statistics(stored);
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
    void facilityFlagsAtTheirBounds_data();
    void facilityFlagsAtTheirBounds();
    void answersNobodyChoseAreFlaggedFromTenRuns();
    void kr20NeedsTwoRunsTwoQuestionsAndSpread_data();
    void kr20NeedsTwoRunsTwoQuestionsAndSpread();
    void gradesAndMeanPercent();
};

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

    const QList<QStringList> flags{{u"easy"_s}, {u"hard"_s}, {}, {}, {u"weak"_s}};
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
    QCOMPARE(test.items[2].flags, (QStringList{u"weak"_s, u"negative"_s}));
    QCOMPARE(test.items[3].flags, QStringList{});
    // Σpq = 0.72 against σ² = 0.24: the questions pull apart and KR-20 goes below zero, as it may.
    QVERIFY(test.kr20);
    QCOMPARE(*test.kr20, 5.0 / 4 * (1 - 0.72 / 0.24));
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
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 1);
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
        StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 1);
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
    StatisticsAccumulator accumulator("ab"_ba, u"t.txt"_s, 1);
    accumulator.add(run("A", "1", 5, 100));
    accumulator.add(run("A", "0", 2, 0));
    accumulator.add(run("A", "1", 5, 100));
    accumulator.add(run("A", "-", 3, 50));
    const TestStatistics test = accumulator.statistics(nullptr);
    QCOMPARE(test.grades, (std::array<qint64, 4>{1, 1, 0, 2}));
    QCOMPARE(test.meanPercent, 62.5);
    QCOMPARE(test.items.first().chosen, (std::array<qint64, ChoiceSlots>{2, 1, 0, 0, 0, 1}));
    QCOMPARE(test.runList.size(), 4u);
}

QTEST_GUILESS_MAIN(TestReportStatistics)
#include "tst_report_statistics.moc"
