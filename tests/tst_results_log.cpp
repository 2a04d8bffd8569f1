// The results log line of a finished test: its keys, what it says of the test, the pupil and the
// times, each question's right and chosen option in the order shown (read as the judging reads
// the key), a finish by time; and whole tests through the real windows: the line and the stored
// copy, a pupil typing capital Kazakh letters, a finish by time, an unwritable results folder.

#include "Dialog.h"
#include "EngineFixture.h"
#include "Resultat.h"
#include "ResultsDestination.h"
#include "ResultsFolder.h"
#include "ResultsLogLine.h"
#include "SystemErrorWords.h"
#include "TestFiles.h"
#include "Typing.h"
#include "WindowFixture.h"
#include "WindowsPaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <ctime>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Edition)

class TestResultsLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void lineOfAFinishedTest();
    void answersInTheOrderShown_data();
    void answersInTheOrderShown();
    void keyReadAsTheJudgingReadsIt_data();
    void keyReadAsTheJudgingReadsIt();
    void loneSurrogatesAreReplaced();
    void timeWithItsOffset_data();
    void timeWithItsOffset();

    void wholeTestThroughTheWindows();
    void finishByTimeThroughTheWindows();
    void unwritableFolderIsReportedAndTheTestGoesOn_data();
    void unwritableFolderIsReportedAndTheTestGoesOn();
    void unwritableStartSaysNothing();
};

namespace {

// The time zones of the cases as TZ rules, so no zone data is needed. Windows' C library takes a
// zone's name as three letters (no angle brackets) before the same hours west of UTC as POSIX.
#ifdef _WIN32
const char *const FiveEastOfUtc = "UZT-5";
const char *const ThreeAndAHalfWestOfUtc = "NST3:30";
#else
const char *const FiveEastOfUtc = "<+05>-5";
const char *const ThreeAndAHalfWestOfUtc = "<-0330>3:30";
#endif

// Sets the local time zone of the process.
void setTimeZone(const char *rule)
{
    qputenv("TZ", rule);
    ::tzset();
}

// The windows' results folder: the one in the scratch data folder.
ResultsPlace windowsPlace()
{
    return SystemResultsDestination().place();
}

QString logPath(const ResultsPlace &place)
{
    return place.logPath();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of the log in `place`, each parsed.
QList<QJsonObject> logLines(const ResultsPlace &place = windowsPlace())
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : readFile(logPath(place)).split('\n')) {
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

// The lines of finished runs alone, without the lines of their starts.
QList<QJsonObject> finishLines(const ResultsPlace &place = windowsPlace())
{
    QList<QJsonObject> lines = logLines(place);
    lines.removeIf([](const QJsonObject &line) { return line.contains(u"kind"_s); });
    return lines;
}

QJsonArray jsonArray(const char *text)
{
    return QJsonDocument::fromJson(text).array();
}

QStringList sortedKeys(const QJsonObject &object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// The questions of the engine tests: "Qn" with answers "Qn-A" .. "Qn-E" and these keys.
QList<QuestionLines> questionsWithKeys(const QStringList &keys)
{
    QList<QuestionLines> questions;
    for (int n = 1; n <= keys.size(); ++n)
        questions.append(plainQuestion(n, keys[n - 1]));
    return questions;
}

} // namespace

void TestResultsLog::initTestCase()
{
    setTimeZone(FiveEastOfUtc);
}

void TestResultsLog::lineOfAFinishedTest()
{
    const ScratchHome home;
    EngineFixture test(Edition::Untimed);
    test.load(questionsWithKeys({u"1"_s, u"2"_s}), {2, 1});
    TestState &state = test.engine.state();
    state.FileBytes = "the bytes the loader read";
    state.FileName = u"Алгебра 9.txt"_s;
    state.RussianMode = TestState::RussianChosen;
    test.pupil = {u"9"_s,
                  u"Ә"_s,
                  u"ӘЙГЕРІМ ҚҰРМАНҒАЛИ"_s,
                  u"№12"_s,
                  u"09:30:00"_s,
                  {},
                  {},
                  QDateTime(QDate(2026, 12, 22), QTime(9, 30, 0))};
    test.clock.time = QTime(9, 31, 2);
    test.answer(-1);
    // The start is in the log as soon as the first question is shown: who, which test, where and
    // when, and no answers.
    const QList<QJsonObject> starts = logLines(test.results.given);
    QCOMPARE(starts.size(), 1);
    const QJsonObject start = starts.first();
    QCOMPARE(sortedKeys(start), (QStringList{u"edition"_s, u"host"_s, u"kind"_s, u"language"_s, u"pupil"_s,
                                             u"shown"_s, u"started"_s, u"test"_s, u"v"_s}));
    QCOMPARE(start[u"kind"], u"start"_s);
    QCOMPARE(start[u"shown"], u"2026-12-22T09:31:02+05:00"_s);
    test.answer(1);
    test.clock.time = QTime(10, 5, 7);
    test.answer(3);

    QCOMPARE(test.controls.resultsLogFailures, QStringList());
    const QList<QJsonObject> lines = logLines(test.results.given);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), start);
    const QJsonObject line = lines.last();
    // The start says of the run what its finish says: a reader pairs them by host, test and start.
    for (const QString &key :
         {u"v"_s, u"edition"_s, u"language"_s, u"host"_s, u"test"_s, u"pupil"_s, u"started"_s})
        QCOMPARE(start[key], line[key]);
    QCOMPARE(sortedKeys(line), (QStringList{u"answers"_s, u"by_time"_s, u"correct"_s, u"edition"_s,
                                            u"finished"_s, u"grade"_s, u"host"_s, u"language"_s, u"percent"_s,
                                            u"pupil"_s, u"started"_s, u"test"_s, u"v"_s}));
    QCOMPARE(line[u"v"].toInteger(-1), 1);
    QCOMPARE(line[u"edition"], u"untimed"_s);
    QCOMPARE(line[u"language"], u"ru"_s);
    QCOMPARE(line[u"host"], u"lab-07"_s);
    QCOMPARE(
        line[u"test"].toObject(),
        (QJsonObject{
            {u"name"_s, u"Алгебра 9.txt"_s},
            {u"sha256"_s, QString::fromLatin1(
                              QCryptographicHash::hash(state.FileBytes, QCryptographicHash::Sha256).toHex())},
            {u"questions"_s, 2},
            {u"thresholds"_s, QJsonArray{50, 70, 85}},
            {u"minutes"_s, QJsonValue::Null}}));
    // Real Unicode: the capital letters that the code page protocol cannot hold stay as typed.
    QCOMPARE(line[u"pupil"].toObject(), (QJsonObject{{u"class"_s, u"9"_s},
                                                     {u"letter"_s, u"Ә"_s},
                                                     {u"name"_s, u"ӘЙГЕРІМ ҚҰРМАНҒАЛИ"_s},
                                                     {u"school"_s, u"№12"_s}}));
    QCOMPARE(line[u"started"], u"2026-12-22T09:30:00+05:00"_s);
    QCOMPARE(line[u"finished"], u"2026-12-22T10:05:07+05:00"_s);
    QCOMPARE(line[u"by_time"], false);
    QCOMPARE(line[u"correct"].toInteger(-1), 1);
    QCOMPARE(line[u"percent"].toDouble(), 50.0);
    QCOMPARE(line[u"grade"].toInteger(-1), 3);
    for (const QJsonValue &answer : line[u"answers"].toArray())
        QCOMPARE(sortedKeys(answer.toObject()), (QStringList{u"chosen"_s, u"correct"_s, u"q"_s, u"right"_s}));
    // The log file ends with its line's LF, and the test is stored under its hash.
    QVERIFY(readFile(logPath(test.results.given)).endsWith("}\n"));
    QCOMPARE(
        readFile(test.results.given.folder + u"/tests/"_s + line[u"test"][u"sha256"].toString() + u".txt"_s),
        state.FileBytes);
}

// `choices` are the options chosen at each press after the first (-1: the press that ends the test
// by time comes with nothing more to choose). `zeroAfter`: the countdown reaches 0 after that
// many answers.
void TestResultsLog::answersInTheOrderShown_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("zeroAfter");
    QTest::addColumn<QJsonObject>("expected");

    QTest::newRow("untimed: shuffled, right and wrong")
        << Edition::Untimed << QList<int>{3, 1, 2} << QList<int>{2, 0, 4} << -1
        << QJsonObject{{u"answers"_s, jsonArray(R"([{"q":3,"right":"C","chosen":"C","correct":true},
                                                   {"q":1,"right":"A","chosen":"A","correct":true},
                                                   {"q":2,"right":"B","chosen":"E","correct":false}])")},
                       {u"by_time"_s, false},
                       {u"correct"_s, 2}};
    QTest::newRow("timed, finished by time: the rest never reached")
        << Edition::Timed << QList<int>{2, 3, 1} << QList<int>{1, 0} << 1
        << QJsonObject{{u"answers"_s, jsonArray(R"([{"q":2,"right":"B","chosen":"B","correct":true},
                                                   {"q":3,"right":"C","chosen":"A","correct":false},
                                                   {"q":1,"right":"A","chosen":null,"correct":false}])")},
                       {u"by_time"_s, true},
                       {u"correct"_s, 1}};
    QTest::newRow("timed, last answer given at 0 minutes")
        << Edition::Timed << QList<int>{1, 2, 3} << QList<int>{0, 1, 2} << 2
        << QJsonObject{{u"answers"_s, jsonArray(R"([{"q":1,"right":"A","chosen":"A","correct":true},
                                                   {"q":2,"right":"B","chosen":"B","correct":true},
                                                   {"q":3,"right":"C","chosen":"C","correct":true}])")},
                       {u"by_time"_s, true},
                       {u"correct"_s, 3}};
    QTest::newRow("timed, in time") << Edition::Timed << QList<int>{1, 2, 3} << QList<int>{0, 1, 2} << -1
                                    << QJsonObject{{u"by_time"_s, false}, {u"correct"_s, 3}};
}

void TestResultsLog::answersInTheOrderShown()
{
    QFETCH(Edition, edition);
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, choices);
    QFETCH(int, zeroAfter);
    QFETCH(QJsonObject, expected);
    const ScratchHome home;
    EngineFixture test(edition);
    test.load(questionsWithKeys({u"1"_s, u"2"_s, u"3"_s}), order);
    test.answer(-1);
    for (int i = 0; i < choices.size(); ++i) {
        if (i == zeroAfter)
            test.engine.state().MinutesLeft = 0;
        test.answer(choices[i]);
    }
    QVERIFY(test.controls.finishVisible);

    const QList<QJsonObject> lines = finishLines(test.results.given);
    QCOMPARE(lines.size(), 1);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(lines.first()[it.key()], it.value());
    QCOMPARE(lines.first()[u"test"][u"minutes"],
             edition == Edition::Timed ? QJsonValue(10) : QJsonValue(QJsonValue::Null));
}

// `chosen`: the option chosen, -1 for none.
void TestResultsLog::keyReadAsTheJudgingReadsIt_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("right");
    QTest::addColumn<int>("chosen");
    QTest::newRow("1 is A") << u"1"_s << QJsonValue(u"A"_s) << 0;
    QTest::newRow("blanks around 5 is E") << u" 5 "_s << QJsonValue(u"E"_s) << 4;
    QTest::newRow("a number followed by text") << u"3 (C)"_s << QJsonValue(u"C"_s) << 2;
    QTest::newRow("hexadecimal 2 is B") << u"&H2"_s << QJsonValue(u"B"_s) << 1;
    QTest::newRow("fraction: no option") << u"2.5"_s << QJsonValue() << 1;
    QTest::newRow("0: no option") << u"0"_s << QJsonValue() << 0;
    QTest::newRow("6: no option") << u"6"_s << QJsonValue() << 4;
    QTest::newRow("negative: no option") << u"-1"_s << QJsonValue() << 0;
    QTest::newRow("no number: no option") << u"B"_s << QJsonValue() << 1;
    // No option named and none chosen are two nulls, and still not a right answer.
    QTest::newRow("no option, nothing chosen") << u"0"_s << QJsonValue() << -1;
    QTest::newRow("a real key, nothing chosen") << u"2"_s << QJsonValue(u"B"_s) << -1;
}

// Whatever the key, "correct" in the log agrees with the count the grade was made from.
void TestResultsLog::keyReadAsTheJudgingReadsIt()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, right);
    QFETCH(int, chosen);
    const ScratchHome home;
    EngineFixture test;
    test.load(questionsWithKeys({key}), {1});
    test.answer(-1);
    test.answer(chosen);

    const QJsonObject answer = finishLines(test.results.given).value(0)[u"answers"][0].toObject();
    QCOMPARE(answer[u"right"], right);
    QCOMPARE(answer[u"chosen"], chosen < 0 ? QJsonValue() : QJsonValue(QString(QChar(u'A' + chosen))));
    QCOMPARE(answer[u"correct"].toBool(), test.engine.state().CorrectCount == 1);
    QCOMPARE(answer[u"correct"], QJsonValue(!right.isNull() && answer[u"chosen"] == right));
}

// Half of a character beyond U+FFFF (a paste cut short, a file name from a damaged disk) has no
// UTF-8 form: written as it is, the line would not read back.
void TestResultsLog::loneSurrogatesAreReplaced()
{
    EngineFixture test;
    test.load(questionsWithKeys({u"1"_s}), {1});
    test.engine.state().FileName = u"тест\xDE00.txt"_s;
    test.pupil.PupilName = u"Айгүл \U0001F600\xD83D"_s;
    test.answer(-1);
    test.answer(0);

    const QByteArray bytes = readFile(logPath(test.results.given));
    QVERIFY(bytes.contains("\xEF\xBF\xBD.txt")); // U+FFFD in UTF-8
    QVERIFY(!bytes.contains("\\ud"));
    const QJsonObject line = finishLines(test.results.given).value(0);
    QCOMPARE(line[u"pupil"][u"name"], u"Айгүл \U0001F600\uFFFD"_s);
    QCOMPARE(line[u"test"][u"name"], u"тест\uFFFD.txt"_s);
}

void TestResultsLog::timeWithItsOffset_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("expected");
    QTest::newRow("east of UTC") << QByteArray(FiveEastOfUtc) << u"2026-03-01T07:08:09+05:00"_s;
    QTest::newRow("west, with minutes")
        << QByteArray(ThreeAndAHalfWestOfUtc) << u"2026-03-01T07:08:09-03:30"_s;
    QTest::newRow("UTC written as +00:00") << QByteArray("UTC0") << u"2026-03-01T07:08:09+00:00"_s;
}

void TestResultsLog::timeWithItsOffset()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, expected);
    setTimeZone(zone.constData());
    const QString text = isoDateTimeWithOffset(QDateTime(QDate(2026, 3, 1), QTime(7, 8, 9)));
    setTimeZone(FiveEastOfUtc);
    QCOMPARE(text, expected);
}

namespace {

// A pupil's run through the real windows: Kazakh chosen, a test of `questions` questions with
// keys 1, 2, 3, ... opened, registered with a name in capital Kazakh letters.
struct WindowRun
{
    WindowFixture window;
    QString testPath;
    QByteArray testBytes;

    WindowRun(Edition edition, int questions, bool russian = false) : window(edition)
    {
        Form1 &form = *window.form;
        (russian ? form.mnuRus : form.mnuKaz)->trigger();
        QStringList lines = testFileLines(questions, {u"50"_s, u"70"_s, u"85"_s});
        if (edition == Edition::Timed)
            lines << u"1"_s;
        for (int q = 0; q < questions; ++q)
            lines[q * 7] = QString::number(q % 5 + 1);
        testBytes = testFileBytes(lines);
        testPath = window.home.write(u"tests/Физика 8.txt"_s, testBytes);
        window.fakes.openDialog.queue << testPath;
        form.mnuOpen->trigger();

        form.Command3->click();
        Dialog &dialog = form.dialog();
        typeText(dialog.Text1[0], u"8"_s);
        typeText(dialog.Text1[1], u"Ғ"_s);
        typeText(dialog.Text2, u"ӨМІРЗАҚ ҮМІТ ҢҰРЛАНҚЫЗЫ"_s);
        typeText(dialog.Text3, u"7"_s);
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    }

    // The number of the question on screen, from its text "Qn".
    int questionOnScreen() const { return window.form->Text1->toPlainText().mid(1).toInt(); }

    // Chooses option `index` for the question on screen and presses Next.
    void answer(int index)
    {
        QTest::mouseClick(window.form->Option1[index], Qt::LeftButton);
        QTest::mouseClick(window.form->Command1, Qt::LeftButton);
    }

    QByteArray protocol() const { return readFile(WindowsPaths::driveC() + u"/Protokol.txt"_s); }
};

} // namespace

void TestResultsLog::wholeTestThroughTheWindows()
{
    WindowRun run(Edition::Untimed, 4);
    // The pupil answers question n with option (n - 1) mod 3 (A, B or C): right but for question 4.
    QList<int> shown;
    for (int press = 0; press < 4; ++press) {
        shown << run.questionOnScreen();
        run.answer((shown.last() - 1) % 3);
    }
    // Whatever happens to the file after it was opened, the log stores what the pupil was given.
    run.window.home.write(u"tests/Физика 8.txt"_s, "changed after the test was opened");
    run.window.fakes.clock.time = QTime(10, 0, 0);
    QVERIFY(run.window.form->Command2->isVisible());

    const QList<QJsonObject> lines = logLines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first()[u"kind"], u"start"_s);
    const QJsonObject line = lines.last();
    QCOMPARE(line[u"language"], u"kk"_s);
    QCOMPARE(line[u"pupil"].toObject(), (QJsonObject{{u"class"_s, u"8"_s},
                                                     {u"letter"_s, u"Ғ"_s},
                                                     {u"name"_s, u"ӨМІРЗАҚ ҮМІТ ҢҰРЛАНҚЫЗЫ"_s},
                                                     {u"school"_s, u"7"_s}}));
    QCOMPARE(line[u"test"][u"name"], u"Физика 8.txt"_s);
    QJsonArray expected;
    for (int q : shown) {
        const QString right(QChar(u'A' + (q - 1) % 5));
        const QString chosen(QChar(u'A' + (q - 1) % 3));
        expected.append(QJsonObject{
            {u"q"_s, q}, {u"right"_s, right}, {u"chosen"_s, chosen}, {u"correct"_s, right == chosen}});
    }
    QCOMPARE(line[u"answers"].toArray(), expected);
    QCOMPARE(line[u"correct"].toInteger(-1), 3);
    QCOMPARE(line[u"started"], u"2026-12-22T09:30:00+05:00"_s);

    const QString hash = line[u"test"][u"sha256"].toString();
    QCOMPARE(hash, QString::fromLatin1(
                       QCryptographicHash::hash(run.testBytes, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(readFile(windowsPlace().folder + u"/tests/"_s + hash + u".txt"_s), run.testBytes);
}

void TestResultsLog::finishByTimeThroughTheWindows()
{
    WindowRun run(Edition::Timed, 5, true);
    run.answer(0);
    // The one minute runs out with B chosen on the second question: the test ends by itself, with
    // three questions never reached.
    const int second = run.questionOnScreen();
    QTest::mouseClick(run.window.form->Option1[1], Qt::LeftButton);
    for (int tick = 0; tick < 60; ++tick)
        QMetaObject::invokeMethod(run.window.form->Timer2, "timeout");
    QVERIFY(run.window.form->Command2->isVisible());
    QCOMPARE(run.window.fakes.messages.shown, QStringList{u"Время вышло"_s});

    const QJsonObject line = finishLines().value(0);
    QCOMPARE(line[u"by_time"], true);
    QCOMPARE(line[u"test"][u"minutes"], 1);
    const QJsonArray answers = line[u"answers"].toArray();
    QCOMPARE(answers.size(), 5);
    QCOMPARE(answers[0][u"chosen"], u"A"_s);
    QCOMPARE(answers[1][u"q"], second);
    QCOMPARE(answers[1][u"chosen"], u"B"_s);
    QList<int> all;
    for (const QJsonValue &answer : answers) {
        all << answer[u"q"].toInt();
        if (all.size() > 2) {
            QCOMPARE(answer[u"chosen"], QJsonValue());
            QCOMPARE(answer[u"correct"], false);
        }
    }
    std::sort(all.begin(), all.end());
    QCOMPARE(all, (QList<int>{1, 2, 3, 4, 5}));
}

// `blocked`: the folder that a file stands in place of, below the scratch home.
void TestResultsLog::unwritableFolderIsReportedAndTheTestGoesOn_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("linesWritten");
    QTest::newRow("Kazakh, the log") << false << u"lab/results"_s << u"Нәтижелер журналы жазылмады"_s << 0;
    QTest::newRow("Russian, the log") << true << u"lab/results"_s << u"Журнал результатов не записан"_s << 0;
    // The line is in: the message says what is missing, not that the log was not written.
    QTest::newRow("Kazakh, the copy only")
        << false << u"lab/results/tests"_s << u"Тесттің көшірмесі сақталмады"_s << 1;
    QTest::newRow("Russian, the copy only")
        << true << u"lab/results/tests"_s << u"Копия теста не сохранена"_s << 1;
}

void TestResultsLog::unwritableFolderIsReportedAndTheTestGoesOn()
{
    QFETCH(bool, russian);
    QFETCH(QString, blocked);
    QFETCH(QString, message);
    QFETCH(int, linesWritten);
    // The same test by the same pupil where the log can be written: its protocol is the reference.
    QByteArray protocolWithLog;
    {
        WindowRun run(Edition::Untimed, 1, russian);
        run.answer(0);
        protocolWithLog = run.protocol();
        QCOMPARE(finishLines().size(), 1);
    }

    WindowRun run(Edition::Untimed, 1, russian);
    const QString folder = run.window.home.path() + u"/lab/results"_s;
    const QString blocker = run.window.home.write(blocked, "a file where the folder should be");
    qputenv("TALMIR_RESULTS_DIR", QFile::encodeName(folder)); // ScratchHome puts it back
    run.answer(0);

    // One message, and only that one. (The Kazakh interface may first have said that its font is
    // missing.)
    const QStringList messages = run.window.fakes.messages.shown.filter(u"\n"_s);
    QCOMPARE(messages, QStringList{message + u'\n' + blocker + u": "_s + systemErrorWords(ENOTDIR)});
    QFile log(folder + u'/' +
              ResultsFolder::logFileName(ResultsFolder::hostName(), ResultsFolder::accountName()));
    QCOMPARE(log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0, linesWritten);
    QCOMPARE(run.protocol(), protocolWithLog);
    QVERIFY(run.window.form->Command2->isVisible());
    QTest::mouseClick(run.window.form->Command2, Qt::LeftButton);
    QVERIFY(run.window.form->resultat().isVisible());
    QCOMPARE(run.window.form->resultat().Label10->text(), u"5 "_s);
}

// The start is for the teacher's view alone: one that cannot be written never stops the pupil, and
// the finish says what it says of the log, once.
void TestResultsLog::unwritableStartSaysNothing()
{
    const ScratchHome home;
    EngineFixture test(Edition::Untimed);
    test.load(questionsWithKeys({u"1"_s, u"2"_s}), {1, 2});
    const QString blocker = home.write(u"blocked"_s, "a file where the folder should be");
    test.results.given.folder = blocker + u"/results"_s;
    test.answer(-1);
    QCOMPARE(test.controls.resultsLogFailures, QStringList());
    QCOMPARE(test.controls.positionText, u" 1"_s);
    test.answer(0);
    test.answer(1);
    QVERIFY(test.controls.finishVisible);
    QCOMPARE(test.controls.resultsLogFailures, QStringList{blocker + u'|' + systemErrorWords(ENOTDIR)});
}

QTEST_MAIN(TestResultsLog)
#include "tst_results_log.moc"
