// The countdown of the timed edition, tick by tick through the engine: the minute steps from the
// window's load, a load in the middle of a minute, the hold at 0 once a test has loaded, the test
// under way that ends by itself when its time runs out, once, and the first press that ends a test
// whose time ran out before it began.

#include "EngineFixture.h"
#include "ResultsLogFormat.h"
#include "TestFiles.h"
#include "WindowsPaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

using Checkpoints = QList<QPair<int, QString>>; // tick number -> minutes text after it

class TestCountdown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void minutesAfterTicks_data();
    void minutesAfterTicks();
    void timeRunsOutOnATestUnderWay_data();
    void timeRunsOutOnATestUnderWay();
    void timeRanOutBeforeTheFirstQuestion();
    void pressWithMinutesLeftGoesOn();
    void untimedNeverFinishesByTime();

private:
    std::unique_ptr<ScratchHome> m_home;
};

namespace {

// An engine as the timed window holds it right after its Load: the timer on, no tick counted.
struct Countdown : EngineFixture
{
    int ticks = 0;

    explicit Countdown(Edition edition = Edition::Timed) : EngineFixture(edition)
    {
        if (edition == Edition::Timed)
            engine.startCountdown();
    }

    void tickUntil(int tick)
    {
        while (ticks < tick) {
            engine.tick();
            ++ticks;
        }
    }

    // Opens a test of `questions` questions, each answered right by А, whose minutes line is
    // `minutes`.
    void open(const ScratchHome &home, int questions, const QString &minutes)
    {
        QStringList trailer{QStringLiteral("50"), QStringLiteral("70"), QStringLiteral("85")};
        if (engine.edition() == Edition::Timed)
            trailer << minutes;
        engine.loadTestFile(
            home.write(QStringLiteral("test.txt"), testFileBytes(testFileLines(questions, trailer))));
        QVERIFY(engine.state().TestLoaded);
    }

    // The protocol records written so far: one line of dashes opens each.
    qsizetype protocolRecords() const
    {
        QFile file(WindowsPaths::driveC() + QStringLiteral("/Protokol.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> lines = file.readAll().split('\n');
        return std::count_if(lines.begin(), lines.end(),
                             [](const QByteArray &line) { return line.startsWith("- - -"); });
    }

    // The lines of the finished runs, without those of their starts.
    QList<QJsonObject> logLines() const
    {
        QList<QJsonObject> lines;
        QFile file(results.given.logPath());
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    lines.append(QJsonDocument::fromJson(line).object());
        lines.removeIf([](const QJsonObject &line) { return line.contains(ResultsLogFormat::Key::Kind); });
        return lines;
    }
};

} // namespace

void TestCountdown::init()
{
    m_home = std::make_unique<ScratchHome>();
}

void TestCountdown::cleanup()
{
    m_home.reset();
}

void TestCountdown::minutesAfterTicks_data()
{
    QTest::addColumn<int>("loadAfterTick"); // -1: no test is opened
    QTest::addColumn<QString>("minutesLine");
    QTest::addColumn<Checkpoints>("checkpoints");

    QTest::newRow("no test: empty for 59 ticks, then -1 and -2, below 0 unheld")
        << -1 << QString()
        << Checkpoints{{1, ""}, {59, ""}, {60, "-1"}, {119, "-1"}, {120, "-2"}, {180, "-3"}};
    QTest::newRow("30 minutes opened at 25 s: the minute steps keep the window's cycle")
        << 25 << "30" << Checkpoints{{25, ""}, {26, "30"}, {59, "30"}, {60, "29"}, {119, "29"}, {120, "28"}};
    QTest::newRow("opened after two minutes without a test: the file's minutes replace -2")
        << 125 << "30" << Checkpoints{{120, "-2"}, {125, "-2"}, {126, "30"}, {180, "29"}};
    QTest::newRow("1 minute: holds at 0 however long the pupil waits")
        << 0 << "1" << Checkpoints{{1, "1"}, {59, "1"}, {60, "0"}, {120, "0"}, {3600, "0"}};
    QTest::newRow("0 minutes: at 0 from the first tick on")
        << 10 << "0" << Checkpoints{{11, "0"}, {60, "0"}, {600, "0"}};
    QTest::newRow("no number on the minutes line reads as 0 and holds")
        << 10 << "x" << Checkpoints{{11, "0"}, {120, "0"}};
    QTest::newRow("a negative minutes line comes up to 0 at the next minute step")
        << 10 << "-5" << Checkpoints{{11, "-5"}, {59, "-5"}, {60, "0"}, {120, "0"}};
}

void TestCountdown::minutesAfterTicks()
{
    QFETCH(int, loadAfterTick);
    QFETCH(QString, minutesLine);
    QFETCH(Checkpoints, checkpoints);
    Countdown countdown;
    for (const auto &[tick, text] : checkpoints) {
        if (countdown.ticks <= loadAfterTick && loadAfterTick < tick) {
            countdown.tickUntil(loadAfterTick);
            countdown.open(*m_home, 3, minutesLine);
        }
        countdown.tickUntil(tick);
        QVERIFY2(countdown.controls.minutesText == text,
                 qPrintable(
                     QStringLiteral("after tick %1: \"%2\"").arg(tick).arg(countdown.controls.minutesText)));
    }
    // No question was shown: nothing was under way to end, whatever the count.
    QVERIFY(!countdown.controls.finishVisible);
    QCOMPARE(countdown.controls.timeOverMessages, 0);
    // The tick counter never leaves 0 to 59 (0 right after a minute step).
    const int seconds = countdown.engine.state().SecondCount;
    QVERIFY(seconds >= 0 && seconds < 60);
}

void TestCountdown::timeRunsOutOnATestUnderWay_data()
{
    QTest::addColumn<int>("chosen"); // on question 2 when the time runs out; -1: none
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("chosenLetter");
    QTest::newRow("the right option chosen: it counts") << 0 << 2 << QStringLiteral("A");
    QTest::newRow("a wrong option chosen: it counts wrong") << 1 << 1 << QStringLiteral("B");
    QTest::newRow("nothing chosen") << -1 << 1 << QString();
}

// One minute for three questions: question 1 answered right, question 2 on screen when the minute
// step brings the count to 0. The test ends at that tick as a press of Next would end it then;
// question 3 is never shown and counts wrong. After that, nothing ends it again.
void TestCountdown::timeRunsOutOnATestUnderWay()
{
    QFETCH(int, chosen);
    QFETCH(int, correct);
    QFETCH(QString, chosenLetter);
    Countdown countdown;
    countdown.open(*m_home, 3, QStringLiteral("1"));
    countdown.answer(-1); // question 1 appears
    countdown.answer(0);  // right; question 2 appears
    if (chosen >= 0)
        countdown.controls.choose(chosen);
    countdown.tickUntil(59);
    QVERIFY(!countdown.controls.finishVisible);
    QCOMPARE(countdown.controls.timeOverMessages, 0);

    countdown.tickUntil(60);
    const TestState &state = countdown.engine.state();
    QCOMPARE(countdown.controls.minutesText, QStringLiteral("0"));
    QVERIFY(countdown.controls.finishVisible);
    QVERIFY(!countdown.controls.timerEnabled);
    QCOMPARE(countdown.controls.timeOverMessages, 1);
    QCOMPARE(state.CorrectCount.value(), correct);
    QCOMPARE(countdown.controls.positionText, QStringLiteral(" 3")); // the next position, kept
    QCOMPARE(countdown.controls.questionText, QString());
    QCOMPARE(countdown.pupil.Grade, correct == 2 ? QStringLiteral("3 ") : QStringLiteral("2 "));
    QCOMPARE(countdown.protocolRecords(), 1);
    QList<QJsonObject> lines = countdown.logLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0][ResultsLogFormat::Key::ByTime], true);
    QCOMPARE(lines[0][ResultsLogFormat::Key::Correct].toInt(), correct);
    const QJsonValue second =
        lines[0][ResultsLogFormat::Key::Answers][1][ResultsLogFormat::AnswerKey::Chosen];
    QCOMPARE(second, chosenLetter.isEmpty() ? QJsonValue() : QJsonValue(chosenLetter));

    // A timer that the toolkit still delivers, and a press of Next that reaches the engine all
    // the same: neither finishes a second time.
    countdown.tickUntil(60 * 5);
    countdown.controls.choose(0);
    countdown.engine.pressNext();
    QCOMPARE(countdown.protocolRecords(), 1);
    QCOMPARE(countdown.logLines().size(), 1);
    QCOMPARE(countdown.controls.timeOverMessages, 1);
    QCOMPARE(state.CorrectCount.value(), correct);
}

// A minutes line of 0, or a pupil who registers after the time ran out: the count holds at 0
// until the first press, which ends the test at once and says why.
void TestCountdown::timeRanOutBeforeTheFirstQuestion()
{
    Countdown countdown;
    countdown.open(*m_home, 3, QStringLiteral("0"));
    countdown.tickUntil(600);
    QVERIFY(!countdown.controls.finishVisible);
    countdown.answer(-1);
    QVERIFY(countdown.controls.finishVisible);
    QCOMPARE(countdown.controls.timeOverMessages, 1);
    QCOMPARE(countdown.engine.state().CorrectCount.value(), 0);
    QCOMPARE(countdown.protocolRecords(), 1);
}

void TestCountdown::pressWithMinutesLeftGoesOn()
{
    Countdown countdown;
    countdown.open(*m_home, 3, QStringLiteral("2"));
    countdown.answer(-1);
    countdown.tickUntil(60);
    QCOMPARE(countdown.controls.minutesText, QStringLiteral("1"));
    countdown.answer(0);
    QCOMPARE(countdown.controls.positionText, QStringLiteral(" 2"));
    QVERIFY(countdown.controls.questionText.startsWith(u'Q'));
    QVERIFY(!countdown.controls.finishVisible);
    QVERIFY(countdown.controls.timerEnabled);
}

// The untimed edition has no minutes: its unset count reads as 0, and a press still goes on.
void TestCountdown::untimedNeverFinishesByTime()
{
    Countdown countdown(Edition::Untimed);
    countdown.open(*m_home, 2, QString());
    countdown.answer(-1);
    countdown.answer(0);
    QCOMPARE(countdown.controls.positionText, QStringLiteral(" 2"));
    QVERIFY(countdown.controls.questionText.startsWith(u'Q'));
    QVERIFY(!countdown.controls.finishVisible);
    QCOMPARE(countdown.controls.minutesText, QString());
}

QTEST_GUILESS_MAIN(TestCountdown)
#include "tst_countdown.moc"
