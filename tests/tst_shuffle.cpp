// Comm and Prm: the question-start table, the drawing of the order, its edge cases and how
// evenly the orders come out.

#include "EngineFixture.h"

#include <QMap>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Hands out the values a test lists, then starts over; counts the draws.
class ScriptedRandom final : public RandomSource
{
public:
    // Must not be empty, since next() takes the index modulo its size. The single 0.0 gives
    // question 1 on each draw, enough for tests that need at most one question.
    QList<double> values{0.0};
    QList<float> seeds;
    int draws = 0;
    void seed(float seed) override { seeds.append(seed); }
    double next() override { return values[draws++ % values.size()]; }
};

struct Shuffler : EngineFixture
{
    explicit Shuffler(RandomSource &random) : EngineFixture(Edition::Timed, random) {}

    // The counts as the loader leaves them for a file of `lineCount` lines.
    TestState &counted(int lineCount)
    {
        TestState &s = engine.state();
        s.LineCount = static_cast<qint16>(lineCount);
        s.QuestionCount = std::floor(lineCount / 7.0);
        return s;
    }
};

QList<int> orderOf(const TestState &s, int questions)
{
    QList<int> order;
    for (int i = 1; i <= questions; ++i)
        order << s.Order[i];
    return order;
}

} // namespace

class TestShuffle : public QObject
{
    Q_OBJECT

private slots:
    void noQuestionDrawsNothing();
    void oneQuestionTakesOneDraw();
    void drawnQuestionsAreDrawnAgain();
    void ninetyNineQuestionsWithTrailer();
    void slot101FailsAfterFillingTheStarts();
    void drawRange_data();
    void drawRange();
    void seededWithTheTimeOfDay();
    void everyOrderIsEquallyLikely();
    void differentSecondsGiveDifferentOrders();
};

void TestShuffle::noQuestionDrawsNothing()
{
    ScriptedRandom random;
    Shuffler shuffler(random);
    TestState &s = shuffler.counted(3);
    shuffler.engine.Comm();
    QCOMPARE(s.QuestionStart[1].value(), 1);
    QVERIFY(!s.QuestionStart[2].isSet());
    QCOMPARE(random.draws, 0);
    for (int i = 0; i <= 100; ++i)
        QCOMPARE(s.Order[i], 0);
}

void TestShuffle::oneQuestionTakesOneDraw()
{
    ScriptedRandom random;
    random.values = {0.99};
    Shuffler shuffler(random);
    TestState &s = shuffler.counted(11);
    shuffler.engine.Comm();
    QCOMPARE(random.draws, 1);
    QCOMPARE(s.Order[1], 1);
    QCOMPARE(s.Order[2], 0);
    QCOMPARE(s.QuestionStart[2].value(), 8); // the trailer's first line, never drawn
}

void TestShuffle::drawnQuestionsAreDrawnAgain()
{
    ScriptedRandom random;
    // 3 questions: draws 2, 2 (placed already), 2, 1, 3, and the order is questions 2, 1, 3.
    random.values = {0.5, 0.4, 0.6, 0.1, 0.9};
    // Each value r gives floor(r * 3) + 1: 0.4 gives floor(1.2) + 1 = 2. Five draws for three
    // questions show that a repeat costs a draw and no slot.
    Shuffler shuffler(random);
    TestState &s = shuffler.counted(25);
    shuffler.engine.Comm();
    QCOMPARE(random.draws, 5);
    QCOMPARE(orderOf(s, 3), (QList<int>{8, 1, 15}));
    QCOMPARE(s.Drawn, 3);
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(s.Available[i], 0);
}

void TestShuffle::ninetyNineQuestionsWithTrailer()
{
    SystemRandom random;
    Shuffler shuffler(random);
    TestState &s = shuffler.counted(697);
    shuffler.engine.Comm();
    // 697 is 7 * 99 + 4, so slot 100 holds the trailer's start, 7 * 99 + 1 = 694. The next start,
    // 701, lies past the last line and needs no slot 101.
    QCOMPARE(s.QuestionStart[100].value(), 694);
    QList<int> order = orderOf(s, 99);
    std::sort(order.begin(), order.end());
    // The real generator gives an order not known here, so the sorted slots are compared with all
    // starts from 1 to 687: a question missing or placed twice would show.
    QList<int> starts;
    for (int q = 0; q < 99; ++q)
        starts << 7 * q + 1;
    QCOMPARE(order, starts);
    QCOMPARE(s.Order[100], 0);
    QCOMPARE(s.Order[0], 0);
}

void TestShuffle::slot101FailsAfterFillingTheStarts()
{
    ScriptedRandom random;
    Shuffler shuffler(random);
    TestState &s = shuffler.counted(701);
    QVERIFY_THROWS_EXCEPTION(IndexError, shuffler.engine.Comm());
    QCOMPARE(s.QuestionStart[100].value(), 694);
    QCOMPARE(s.Available[1], 0);
    QCOMPARE(s.Order[1], 0);
    QCOMPARE(random.draws, 0);
}

void TestShuffle::drawRange_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("drawn");

    // The largest double below 1. In double arithmetic 99 times it still rounds to less than 99,
    // so floor gives 98 and the draw is 99, not 100.
    const double belowOne = std::nextafter(1.0, 0.0);
    QTest::newRow("r 0 gives the first") << 5 << 0.0 << 1;
    QTest::newRow("r just below 1 gives the last, never one more") << 5 << belowOne << 5;
    QTest::newRow("99 questions, r just below 1") << 99 << belowOne << 99;
    QTest::newRow("r one half of 4") << 4 << 0.5 << 3;
    QTest::newRow("r just below a step") << 4 << std::nextafter(0.25, 0.0) << 1;
}

void TestShuffle::drawRange()
{
    QFETCH(int, questions);
    QFETCH(double, r);
    QFETCH(int, drawn);
    ScriptedRandom random;
    random.values = {r};
    Shuffler shuffler(random);
    shuffler.counted(7 * questions + 4);
    shuffler.engine.Prm();
    QCOMPARE(shuffler.engine.state().Drawn, drawn);
}

void TestShuffle::seededWithTheTimeOfDay()
{
    ScriptedRandom random;
    Shuffler shuffler(random);
    shuffler.clock.time = QTime(9, 30, 0, 250);
    shuffler.counted(11);
    shuffler.engine.Comm();
    shuffler.clock.time = QTime(9, 30, 1, 750);
    shuffler.engine.Comm();
    // 9:30 is 34200 seconds after midnight. The fractions .25 and .75 are exact in a float, so
    // equality holds, and two entries show that each Comm seeds once.
    QCOMPARE(random.seeds, (QList<float>{34200.25f, 34201.75f}));
}

// 24 000 shuffles of 4 questions with the program's generator, seeded as loads at different
// moments seed it: a chi-square test over the 24 orders (23 degrees of freedom, 49.7 is the
// 0.1 % bound). The seeds are fixed, so the figure is the same on every run.
void TestShuffle::everyOrderIsEquallyLikely()
{
    SystemRandom random;
    Shuffler shuffler(random);
    QMap<QList<int>, int> counts;
    constexpr int runs = 24000;
    for (int run = 0; run < runs; ++run) {
        shuffler.clock.time = QTime::fromMSecsSinceStartOfDay(run * 250);
        shuffler.counted(32);
        shuffler.engine.Comm();
        ++counts[orderOf(shuffler.engine.state(), 4)];
    }
    // Checked before the sum: an order that never came up has no entry in the map and would add
    // nothing to chi-square.
    QCOMPARE(counts.size(), 24);
    const double expected = runs / 24.0;
    double chiSquare = 0;
    for (int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < 49.7, qPrintable(QString::number(chiSquare)));
}

void TestShuffle::differentSecondsGiveDifferentOrders()
{
    SystemRandom random;
    Shuffler shuffler(random);
    QList<QList<int>> orders;
    // The middle time is only half a second from the others, so the fraction must count too. With
    // 20 questions, equal orders by chance are next to impossible.
    for (int ms : {1000, 1500, 2000}) {
        shuffler.clock.time = QTime::fromMSecsSinceStartOfDay(ms);
        shuffler.counted(7 * 20 + 4);
        shuffler.engine.Comm();
        orders << orderOf(shuffler.engine.state(), 20);
    }
    QVERIFY(orders[0] != orders[1]);
    QVERIFY(orders[1] != orders[2]);
}

QTEST_GUILESS_MAIN(TestShuffle)
#include "tst_shuffle.moc"
