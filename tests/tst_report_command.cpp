// talmir-report as the teacher runs it: a lab's logs in one folder with the stored copies of the
// tests, what goes to standard output and error, the filters, the files it writes and the exit
// status that tells a script whether everything was read.

#include "EngineFixture.h"
#include "NamedPipe.h"
#include "ReportCommand.h"
#include "ResultsLogLines.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/resource.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Three questions: the first in the display font's placement (Ќ for Қ, ќ for қ) with D and E
// hidden, the second with E hidden, the third with a key that is no answer.
const LoggedTest Geography{testFileBytes({u"2"_s,       u"Ќазаќстан астанасы?"_s,
                                          u"Алматы"_s,  u"Астана"_s,
                                          u"Шымкент"_s, u"н"_s,
                                          u"н"_s,       u"1"_s,
                                          u"2+2?"_s,    u"4"_s,
                                          u"5"_s,       u"3"_s,
                                          u"22"_s,      u"н"_s,
                                          u"7"_s,       u"Без ключа"_s,
                                          u"a"_s,       u"b"_s,
                                          u"c"_s,       u"d"_s,
                                          u"e"_s,       u"50"_s,
                                          u"70"_s,      u"85"_s,
                                          u"10"_s}),
                           u"talmir2005_География.txt"_s, u"BA?"_s};

using Run = ToolRun<ToolExit>;

Run run(const QStringList &arguments)
{
    return runTool([&](QIODevice &out, QIODevice &err) {
        return runReportCommand(QStringList{u"talmir-report"_s} + arguments, out, err);
    });
}

QJsonObject json(const QStringList &arguments)
{
    const Run report = run(arguments + QStringList{u"--json"_s});
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(report.bytes, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

// The bytes of a file a report wrote; empty, with a warning, when there is none.
QByteArray written(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("%s was not written", qPrintable(path));
    return file.readAll();
}

QStringList keysOf(const QJsonObject &object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// A results folder of two computers: lab-01 with three runs of class 9А, lab-02 with one of 9Б
// and one of 10А, then a junk line and a torn last line.
class Lab
{
public:
    Lab()
    {
        write(u"tests/"_s + Geography.sha256() + u".txt"_s, Geography.bytes);
        write(u"lab-01.jsonl"_s, resultsLogLine(Geography, {}, u"BAA"_s) +
                                     resultsLogLine(Geography, {}, u"BB-"_s) +
                                     resultsLogLine(Geography, {}, u"A-B"_s));
        const QByteArray secondLine = resultsLogLine(
            Geography, {u"10"_s, u"А"_s, u"Ерлан"_s, u"2026-12-24T09:00:00+06:00"_s}, u"BAC"_s);
        write(u"lab-02.jsonl"_s,
              resultsLogLine(Geography, {u"9"_s, u"Б"_s, u"Мария <b>"_s, u"2026-12-23T09:00:00+05:00"_s},
                             u"CAA"_s) +
                  secondLine + "junk\n" + secondLine.left(40));
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QDir(m_dir.path()).mkpath(QFileInfo(file(name)).path());
        QFile out(file(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestReportCommand : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatTheProgramsWrite();
    void twoComputersInOneFolder();
    void startsWithoutAFinishAreCounted();
    void aTestOnlyStartedIsListedWithoutRuns();
    void jsonHoldsTheClassesTheGroupsAndTheRunsAsked();
    void aLogNamedTwiceIsReadOnce_data();
    void aLogNamedTwiceIsReadOnce();
    void aLongLogCountsAsOnePass();
    void runsSplitOverTwoLogsCountAsInOne();
    void questionsATimedOutRunNeverReached();
    void skippedLinesAreNamedAndTheFirstThousandListed();
    void exitStatusSaysWhatWasRead_data();
    void exitStatusSaysWhatWasRead();
    void filtersKeepTheRunsAsked_data();
    void filtersKeepTheRunsAsked();
    void aFilterThatMatchesNothingSaysSo_data();
    void aFilterThatMatchesNothingSaysSo();
    void readsTheConfiguredResultsFolderByDefault();
    void oneHashWithTwoQuestionCountsIsTwoTests();
    void theStoredKeyGivesTheRightAnswer();
    void aDashReadsStandardInput_data();
    void aDashReadsStandardInput();
    void aCopyThatDoesNotMatchItsHashIsPassedOver();
    void csvAndPageFiles();
    void csvHoldsFiguresAsNumbersAndGuardsTexts();
    void pageShowsTextsAsText();
    void pageDrawsAtMost2000RunsOfATestInItsJournal();
    void aFileThatCannotBeWrittenIsReported_data();
    void aFileThatCannotBeWrittenIsReported();
    void terminalTableIsSafeAndSpeaksTheChosenLanguage();
};

void TestReportCommand::readsWhatTheProgramsWrite()
{
    // A test finished by the engine writes its line and its copy into the results folder.
    const ScratchHome home;
    EngineFixture test(Edition::Untimed);
    const QList<QuestionLines> questions{plainQuestion(1, u"1"_s), plainQuestion(2, u"2"_s),
                                         plainQuestion(3, u"9"_s)};
    test.load(questions, {3, 1, 2});
    QStringList lines;
    for (const QuestionLines &question : questions)
        lines << question.key << question.question
              << QList<QString>(question.answers.begin(), question.answers.end());
    test.engine.state().FileBytes = testFileBytes(lines + QStringList{u"50"_s, u"70"_s, u"85"_s});
    test.engine.state().FileName = u"Алгебра 9.txt"_s;
    test.pupil.PupilName = u"ӘЙГЕРІМ"_s;
    test.answer(-1); // the first press shows the first question
    test.answer(0);  // question 3: A, its key 9 is no answer
    test.answer(0);  // question 1: A, right
    test.answer(-1); // question 2: nothing
    const QJsonObject report = json({test.results.given.folder});

    QCOMPARE(report[u"skipped"_s].toArray(), QJsonArray());
    const QJsonObject logged = report[u"tests"_s][0].toObject();
    QCOMPARE(logged[u"name"_s].toString(), u"Алгебра 9.txt"_s);
    QCOMPARE(logged[u"runs"_s].toInt(), 1);
    const QJsonArray items = logged[u"items"_s].toArray();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0][u"text"_s].toString(), u"Q1"_s);
    QCOMPARE(items[0][u"facility"_s].toDouble(), 1.0);
    QCOMPARE(items[1][u"right"_s].toString(), u"B"_s);
    QCOMPARE(items[1][u"chosen"_s][u"none"_s].toInt(), 1);
    QVERIFY(items[2][u"right"_s].isNull());
    QCOMPARE(items[2][u"chosen"_s][u"A"_s].toInt(), 1);
}

void TestReportCommand::twoComputersInOneFolder()
{
    const Lab lab;
    const Run report = run({lab.path(), u"--json"_s});
    QCOMPARE(report.status, ToolExit::Remarks);
    QVERIFY2(report.err.contains(u"lab-02.jsonl:3: пропущено: не JSON в UTF-8"_s), qPrintable(report.err));
    QVERIFY(report.err.contains(u"lab-02.jsonl:4: пропущено"_s));

    const QJsonObject object = QJsonDocument::fromJson(report.bytes).object();
    QCOMPARE(keysOf(object), (QStringList{u"skipped"_s, u"skipped_not_listed"_s, u"tests"_s}));
    QCOMPARE(object[u"skipped_not_listed"_s].toInteger(), 0);
    const QJsonArray skipped = object[u"skipped"_s].toArray();
    QCOMPARE(skipped.size(), 2);
    QCOMPARE(keysOf(skipped[0].toObject()), (QStringList{u"file"_s, u"line"_s, u"reason"_s}));
    QCOMPARE(skipped[0][u"file"_s].toString(), lab.file(u"lab-02.jsonl"_s));
    QCOMPARE(skipped[0][u"line"_s].toInt(), 3);

    const QJsonArray tests = object[u"tests"_s].toArray();
    QCOMPARE(tests.size(), 1);
    const QJsonObject test = tests[0].toObject();
    QCOMPARE(keysOf(test), (QStringList{u"classes"_s, u"grades"_s, u"items"_s, u"kr20"_s, u"mean_percent"_s,
                                        u"median_percent"_s, u"name"_s, u"quality_percent"_s, u"questions"_s,
                                        u"runs"_s, u"sd_percent"_s, u"sem"_s, u"sha256"_s,
                                        u"started_not_finished"_s, u"success_percent"_s}));
    QCOMPARE(test[u"sha256"_s].toString(), Geography.sha256());
    QCOMPARE(test[u"name"_s].toString(), Geography.name);
    QCOMPARE(test[u"runs"_s].toInt(), 5);
    QCOMPARE(test[u"questions"_s].toInt(), 3);
    QCOMPARE(keysOf(test[u"grades"_s].toObject()), (QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s}));

    const QJsonArray items = test[u"items"_s].toArray();
    QCOMPARE(items.size(), 3);
    const QJsonObject first = items[0].toObject();
    QCOMPARE(keysOf(first), (QStringList{u"chosen"_s, u"discrimination"_s, u"facility"_s, u"flags"_s,
                                         u"groups"_s, u"not_reached"_s, u"q"_s, u"right"_s, u"text"_s}));
    // The stored copy gives the text, its placement characters shown as the Kazakh letters.
    QCOMPARE(first[u"text"_s].toString(), u"Қазақстан астанасы?"_s);
    QCOMPARE(first[u"right"_s].toString(), u"B"_s);
    // B B A C B: three of five.
    QCOMPARE(first[u"facility"_s].toDouble(), 0.6);
    const QJsonObject chosen = first[u"chosen"_s].toObject();
    QCOMPARE(keysOf(chosen), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"none"_s}));
    QCOMPARE(chosen[u"B"_s].toInt(), 3);
    QCOMPARE(chosen[u"C"_s].toInt(), 1);
    // The third question's key is no answer: never correct, no right answer, no discrimination.
    const QJsonObject third = items[2].toObject();
    QVERIFY(third[u"right"_s].isNull());
    QCOMPARE(third[u"facility"_s].toDouble(), 0.0);
    QVERIFY(third[u"discrimination"_s].isNull());
    QCOMPARE(third[u"flags"_s].toArray(), QJsonArray{u"hard"_s});
    QCOMPARE(third[u"chosen"_s][u"none"_s].toInt(), 1);
}

// Three pupils start on one computer: the first finishes, the second closes the window, the third
// is still working. Lines of starts written twice, torn or put after their finish count no run
// twice and hide none; a start is never a run, nor a skipped line.
void TestReportCommand::startsWithoutAFinishAreCounted()
{
    const ScratchHome home;
    const auto begin = [](EngineFixture &test, int minute) {
        test.load({plainQuestion(1, u"1"_s), plainQuestion(2, u"2"_s)}, {1, 2});
        test.engine.state().FileBytes = "the test";
        test.pupil.Started = QDateTime(QDate(2026, 12, 22), QTime(9, minute));
        test.answer(-1);
    };
    EngineFixture finished(Edition::Untimed);
    begin(finished, 0);
    finished.answer(0);
    finished.answer(1);
    const QString log = finished.results.given.logPath();
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    for (const int minute : {1, 2}) {
        EngineFixture left(Edition::Untimed);
        left.results.given = finished.results.given;
        begin(left, minute);
    }
    QVERIFY(file.open(QIODevice::Append));
    file.write(lines[0] + '\n');                      // the finished run's start, again after its finish
    file.write(fileBytes(log).split('\n')[2] + '\n'); // the second pupil's start, twice
    file.write(lines[0].first(40) + '\n');            // a start torn by a power cut
    // A second try at the test in the finished run's session, its first question shown a moment
    // later, and left: a start of its own that the one finish does not cover.
    QByteArray secondTry = lines[0];
    const qsizetype seconds = secondTry.indexOf(R"("shown":")") + 9 + 17;
    secondTry[seconds] = secondTry[seconds] == '5' ? '4' : '5';
    file.write(secondTry + '\n');
    file.close();

    const QJsonObject report = json({finished.results.given.folder});
    const QJsonObject test = report[u"tests"_s][0].toObject();
    QCOMPARE(test[u"runs"_s].toInt(), 1);
    QCOMPARE(test[u"started_not_finished"_s].toInt(), 3);
    const QJsonArray skipped = report[u"skipped"_s].toArray();
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(skipped[0][u"line"_s].toInt(), 7);
    // The terminal's table and the page say it beside the runs.
    const QString page = finished.results.given.folder + u"/report.html"_s;
    QCOMPARE(run({finished.results.given.folder, u"--html"_s, page}).status, ToolExit::Remarks);
    QVERIFY(QString::fromUtf8(fileBytes(page)).contains(u" · начали и не закончили: 3</p>"_s));
    QVERIFY(run({finished.results.given.folder}).out.contains(u" · начали и не закончили 3\n"_s));
}

// Every computer stopped before its finish, or the lesson has only begun: the test is listed with
// no runs and its starts, with none of the figures that need runs, in every output.
void TestReportCommand::aTestOnlyStartedIsListedWithoutRuns()
{
    const ScratchHome home;
    EngineFixture first(Edition::Untimed);
    const QString folder = first.results.given.folder;
    for (const int minute : {0, 1}) {
        EngineFixture pupil(Edition::Untimed);
        pupil.results.given = first.results.given;
        pupil.load({plainQuestion(1, u"1"_s), plainQuestion(2, u"2"_s)}, {1, 2});
        pupil.engine.state().FileBytes = "the test";
        pupil.pupil.Started = QDateTime(QDate(2026, 12, 22), QTime(9, minute));
        pupil.answer(-1);
    }

    const Run asJson = run({folder, u"--json"_s});
    QCOMPARE(asJson.status, ToolExit::Done);
    const QJsonArray tests = QJsonDocument::fromJson(asJson.bytes)[u"tests"_s].toArray();
    QCOMPARE(tests.size(), 1);
    const QJsonObject test = tests[0].toObject();
    QCOMPARE(test[u"runs"_s].toInt(-1), 0);
    QCOMPARE(test[u"started_not_finished"_s].toInt(), 2);
    for (const QString &none : {u"mean_percent"_s, u"median_percent"_s, u"sd_percent"_s, u"success_percent"_s,
                                u"quality_percent"_s, u"kr20"_s, u"sem"_s})
        QVERIFY2(test[none].isNull(), qPrintable(none));
    QCOMPARE(test[u"items"_s].toArray().size(), 2);
    QVERIFY(test[u"items"_s][0][u"facility"_s].isNull());

    const Run terminal = run({folder});
    QCOMPARE(terminal.status, ToolExit::Done);
    QVERIFY(!terminal.out.contains(u"Ни одного"_s));
    QVERIFY2(terminal.out.contains(u"прохождений 0 · "_s), qPrintable(terminal.out));
    QVERIFY(terminal.out.contains(u" · начали и не закончили 2\n"_s));

    const QString page = folder + u"/report.html"_s;
    const QString csv = folder + u"/report.csv"_s;
    const QString workbook = folder + u"/report.xlsx"_s;
    QCOMPARE(run({folder, u"--html"_s, page, u"--csv"_s, csv, u"--xlsx"_s, workbook}).status, ToolExit::Done);
    const QString html = QString::fromUtf8(written(page));
    QVERIFY(html.contains(u" · начали и не закончили: 2</p>"_s));
    QVERIFY(!html.contains(u"nan"_s, Qt::CaseInsensitive));
    QVERIFY(!QString::fromUtf8(written(csv)).contains(u"nan"_s, Qt::CaseInsensitive));
    QVERIFY(!written(workbook).isEmpty());
}

void TestReportCommand::jsonHoldsTheClassesTheGroupsAndTheRunsAsked()
{
    const Lab lab;
    const QJsonObject test = json({lab.path()})[u"tests"_s][0].toObject();
    QVERIFY(!test.contains(u"run_list"_s)); // only with --runs

    // 9А with three runs, 9Б and 10А with one each, in class order.
    const QJsonArray classes = test[u"classes"_s].toArray();
    QCOMPARE(classes.size(), 3);
    QCOMPARE(keysOf(classes[0].toObject()),
             (QStringList{u"class"_s, u"facility"_s, u"grades"_s, u"letter"_s, u"mean_percent"_s,
                          u"median_percent"_s, u"quality_percent"_s, u"runs"_s, u"sd_percent"_s,
                          u"success_percent"_s}));
    QStringList order;
    for (const QJsonValue &figures : classes)
        order << figures[u"class"_s].toString() + figures[u"letter"_s].toString();
    QCOMPARE(order, (QStringList{u"9А"_s, u"9Б"_s, u"10А"_s}));
    // 9А chose B A A, B B -, A - B against the keys B A ?: question 1 right twice, question 2 once.
    QCOMPARE(classes[0][u"facility"_s].toArray(), (QJsonArray{2.0 / 3, 1.0 / 3, 0.0}));
    QCOMPARE(classes[0][u"runs"_s].toInt(), 3);
    // Grades 2, 2 and 3: one of three passed, none with a 4 or 5.
    QCOMPARE(classes[0][u"success_percent"_s].toDouble(), 100.0 / 3);
    QCOMPARE(classes[0][u"quality_percent"_s].toDouble(), 0.0);
    QVERIFY(classes[1][u"sd_percent"_s].isNull()); // one run

    // Five groups per question, whose sizes add up to the runs and whose counts to the choices.
    const QJsonArray groups = test[u"items"_s][0][u"groups"_s].toArray();
    QCOMPARE(groups.size(), 5);
    QCOMPARE(keysOf(groups[0].toObject()),
             (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"none"_s, u"size"_s}));
    qint64 size = 0;
    qint64 chose = 0;
    for (const QJsonValue &group : groups) {
        size += group[u"size"_s].toInteger();
        chose += group[u"B"_s].toInteger();
    }
    QCOMPARE(size, 5);
    QCOMPARE(chose, 3);

    const QJsonArray runs = json({lab.path(), u"--runs"_s})[u"tests"_s][0][u"run_list"_s].toArray();
    QCOMPARE(runs.size(), 5);
    const QJsonObject first = runs[0].toObject();
    QCOMPARE(keysOf(first), (QStringList{u"by_time"_s, u"chosen"_s, u"finished"_s, u"grade"_s, u"host"_s,
                                         u"percent"_s, u"pupil"_s}));
    QCOMPARE(keysOf(first[u"pupil"_s].toObject()),
             (QStringList{u"class"_s, u"letter"_s, u"name"_s, u"school"_s}));
    QCOMPARE(first[u"host"_s].toString(), u"lab-01"_s);
    QCOMPARE(first[u"chosen"_s].toString(), u"BAA"_s);
    QCOMPARE(runs[1][u"chosen"_s].toString(), u"BB-"_s);
    QCOMPARE(first[u"by_time"_s].toBool(), false);
}

void TestReportCommand::aLongLogCountsAsOnePass()
{
    // Some megabytes in each of two logs, read in batches on several threads: every run counted
    // once, and the skipped lines named in the order of the files and their lines.
    const Lab lab;
    const QByteArray line = resultsLogLine(Geography, {}, u"BAA"_s);
    const int lines = int((6 << 20) / line.size());
    for (const QString &name : {u"big-1.jsonl"_s, u"big-2.jsonl"_s}) {
        QByteArray log = line.repeated(lines);
        log.insert(log.size() / 2 - log.size() / 2 % line.size(), "junk\n");
        log += "also junk\n";
        lab.write(u"big/"_s + name, log);
    }
    const QJsonObject report = json({lab.file(u"big"_s)});
    QCOMPARE(report[u"tests"_s][0][u"runs"_s].toInteger(), 2 * lines);
    const QJsonArray skipped = report[u"skipped"_s].toArray();
    QCOMPARE(skipped.size(), 4);
    const QList<std::pair<QString, int>> expected{{u"big-1.jsonl"_s, lines / 2 + 1},
                                                  {u"big-1.jsonl"_s, lines + 2},
                                                  {u"big-2.jsonl"_s, lines / 2 + 1},
                                                  {u"big-2.jsonl"_s, lines + 2}};
    for (qsizetype i = 0; i < skipped.size(); ++i) {
        QCOMPARE(QFileInfo(skipped[i][u"file"_s].toString()).fileName(), expected[i].first);
        QCOMPARE(skipped[i][u"line"_s].toInt(), expected[i].second);
    }

    // More short lines than a batch takes, all in one block of the log, and a run after them.
    constexpr int Junk = 70000;
    lab.write(u"short/lab.jsonl"_s, QByteArray("junk\n").repeated(Junk) + line);
    const QJsonObject shortLines = json({lab.file(u"short"_s)});
    QCOMPARE(shortLines[u"tests"_s][0][u"runs"_s].toInteger(), 1);
    const QJsonArray listed = shortLines[u"skipped"_s].toArray();
    QCOMPARE(listed.last()[u"line"_s].toInt(), listed.size());
    QCOMPARE(listed.size() + shortLines[u"skipped_not_listed"_s].toInteger(), Junk);
}

void TestReportCommand::runsSplitOverTwoLogsCountAsInOne()
{
    // Eleven runs, one of them out of time, in one log and split over two computers' logs: each
    // log is read into a collection of its own, and the two are joined.
    const Lab lab;
    const QStringList chosen{u"BAA"_s, u"BB-"_s, u"A-B"_s, u"CAA"_s, u"BAC"_s, u"BBA"_s,
                             u"-AB"_s, u"BAB"_s, u"CBA"_s, u"BAA"_s, u"---"_s};
    QByteArray all;
    QByteArray first;
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const QByteArray line = resultsLogLine(Geography, {}, chosen[i], i == 6);
        all += line;
        if (i < 4)
            first += line;
    }
    lab.write(u"one/lab.jsonl"_s, all);
    lab.write(u"two/lab-01.jsonl"_s, first);
    lab.write(u"two/lab-02.jsonl"_s, all.sliced(first.size()));
    const QJsonArray inOne = json({lab.file(u"one"_s)})[u"tests"_s].toArray();
    const QJsonArray inTwo = json({lab.file(u"two"_s)})[u"tests"_s].toArray();
    QCOMPARE(inOne.size(), 1);
    QCOMPARE(inOne[0][u"runs"_s].toInt(), 11);
    QVERIFY(inOne[0][u"items"_s][0][u"discrimination"_s].isDouble());
    QCOMPARE(inOne[0][u"items"_s][0][u"not_reached"_s].toInt(), 1);
    // The figures come from whole-number sums, so they are the same to the last digit; the mean
    // percent adds fractions in another order.
    QJsonObject one = inOne[0].toObject();
    QJsonObject two = inTwo[0].toObject();
    QVERIFY(qFuzzyCompare(one.take(u"mean_percent"_s).toDouble(), two.take(u"mean_percent"_s).toDouble()));
    QCOMPARE(two, one);
}

void TestReportCommand::questionsATimedOutRunNeverReached()
{
    // Shown last first: question 3 answered, then the time ran out before questions 2 and 1.
    const Lab lab;
    lab.write(u"timed/lab.jsonl"_s,
              resultsLogLine(Geography, {}, u"BAA"_s) + resultsLogLine(Geography, {}, u"--C"_s, true));
    const QJsonArray items = json({lab.file(u"timed"_s)})[u"tests"_s][0][u"items"_s].toArray();
    QCOMPARE(items[0][u"not_reached"_s].toInt(), 1);
    QCOMPARE(items[0][u"chosen"_s][u"none"_s].toInt(), 0);
    QCOMPARE(items[0][u"facility"_s].toDouble(), 1.0);
    QCOMPARE(items[2][u"not_reached"_s].toInt(), 0);
    QCOMPARE(items[2][u"chosen"_s][u"C"_s].toInt(), 1);

    // Every output has the count; the terminal's column stands after "none".
    const Run table = run({lab.file(u"timed"_s), u"--lang=en"_s});
    const QStringList lines = table.out.split(u'\n');
    QVERIFY2(lines[2].contains(QRegularExpression(u"none +not reached +flags"_s)), qPrintable(table.out));
    // Two runs are too few to flag the question as not reached.
    QVERIFY2(lines[3].contains(QRegularExpression(u" 0 +1 +easy +\\(no copy"_s)), qPrintable(table.out));
    const QString csvPath = lab.file(u"timed.csv"_s);
    const QString htmlPath = lab.file(u"timed.html"_s);
    QCOMPARE(run({lab.file(u"timed"_s), u"--lang=en"_s, u"--csv"_s, csvPath, u"--html"_s, htmlPath}).status,
             ToolExit::Done);
    const QList<QByteArray> rows = written(csvPath).mid(3).split('\n');
    const qsizetype column = rows[0].split(',').indexOf("not reached");
    QVERIFY(column > 0);
    QCOMPARE(rows[1].split(',')[column], "1");
    QCOMPARE(rows[3].split(',')[column], "0");
    const QString html = QString::fromUtf8(written(htmlPath));
    // Per question the runs its figures rest on and the runs that did not reach it.
    QVERIFY(html.contains(u"<th>runs</th><th>not reached</th><th>facility</th>"_s));
    QVERIFY2(
        html.contains(u"<td class=\"count\">1</td><td class=\"count\">1</td><td class=\"count\">1.00</td>"_s),
        qPrintable(html));
}

void TestReportCommand::skippedLinesAreNamedAndTheFirstThousandListed()
{
    const Lab lab;
    lab.write(u"junk/lab.jsonl"_s,
              resultsLogLine(Geography, {}, u"BAA"_s) + QByteArray("junk\n").repeated(1500));
    const Run report = run({lab.file(u"junk"_s), u"--json"_s});
    QCOMPARE(report.status, ToolExit::Remarks);
    QCOMPARE(report.err.count(u": пропущено: "_s), 1500);
    QVERIFY(report.err.endsWith(u"lab.jsonl:1501: пропущено: не JSON в UTF-8\n"_s));
    const QJsonObject object = QJsonDocument::fromJson(report.bytes).object();
    const QJsonArray skipped = object[u"skipped"_s].toArray();
    QCOMPARE(skipped.size(), 1000);
    QCOMPARE(skipped.last()[u"line"_s].toInt(), 1001);
    QCOMPARE(object[u"skipped_not_listed"_s].toInteger(), 500);
    QCOMPARE(object[u"tests"_s][0][u"runs"_s].toInt(), 1);
}

void TestReportCommand::aLogNamedTwiceIsReadOnce_data()
{
    QTest::addColumn<QStringList>("paths"); // below the lab folder; "." is the folder itself
    QTest::addColumn<int>("runs");
    QTest::newRow("the folder, with and without a slash") << QStringList{u"."_s, u"./"_s} << 5;
    QTest::newRow("the folder and one of its logs") << QStringList{u"."_s, u"lab-01.jsonl"_s} << 5;
    QTest::newRow("one log by two spellings")
        << QStringList{u"lab-01.jsonl"_s, u"tests/../lab-01.jsonl"_s} << 3;
#ifndef _WIN32
    // "mirror" is a symbolic link to the lab folder, "link.jsonl" one to its first log (an ordinary
    // Windows account makes none).
    QTest::newRow("the folder and a link to it") << QStringList{u"."_s, u"mirror"_s} << 5;
    QTest::newRow("a log and a link to it") << QStringList{u"link.jsonl"_s, u"lab-01.jsonl"_s} << 3;
#endif
    // "hard.jsonl" is a second name of the first log's file, as a hard link makes it.
    QTest::newRow("a log and another name of its file")
        << QStringList{u"hard.jsonl"_s, u"lab-01.jsonl"_s} << 3;
}

// A teacher who names a log twice, as the shell's completion easily does, gets each run once.
void TestReportCommand::aLogNamedTwiceIsReadOnce()
{
    QFETCH(QStringList, paths);
    QFETCH(int, runs);
    const Lab lab;
#ifdef _WIN32
    const auto native = [](const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); };
    QVERIFY(CreateHardLinkW(native(lab.file(u"hard.jsonl"_s)).c_str(),
                            native(lab.file(u"lab-01.jsonl"_s)).c_str(), nullptr));
#else
    QVERIFY(QFile::link(lab.path(), lab.file(u"mirror"_s)));
    QVERIFY(QFile::link(lab.file(u"lab-01.jsonl"_s), lab.file(u"link.jsonl"_s)));
    QCOMPARE(::link(QFile::encodeName(lab.file(u"lab-01.jsonl"_s)).constData(),
                    QFile::encodeName(lab.file(u"hard.jsonl"_s)).constData()),
             0);
#endif
    for (QString &path : paths)
        path = lab.path() + u'/' + path;
    const QJsonArray tests = json(paths)[u"tests"_s].toArray();
    QCOMPARE(tests.size(), 1);
    QCOMPARE(tests[0][u"runs"_s].toInt(), runs);
}

void TestReportCommand::exitStatusSaysWhatWasRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // "LAB" stands for the lab's folder, "LOG" for its clean log.
    QTest::newRow("a clean log") << QStringList{u"LOG"_s} << int(ToolExit::Done);
    QTest::newRow("a folder with a junk line") << QStringList{u"LAB"_s} << int(ToolExit::Remarks);
    QTest::newRow("a clean log and a missing one")
        << QStringList{u"LOG"_s, u"LAB/none.jsonl"_s} << int(ToolExit::Remarks);
    QTest::newRow("a missing log") << QStringList{u"LAB/none.jsonl"_s} << int(ToolExit::Failed);
    QTest::newRow("a folder without logs") << QStringList{u"LAB/tests"_s} << int(ToolExit::Failed);
    QTest::newRow("a folder of stored tests alone") << QStringList{u"STORE"_s} << int(ToolExit::Failed);
    QTest::newRow("a clean log and a folder of stored tests alone")
        << QStringList{u"LOG"_s, u"STORE"_s} << int(ToolExit::Done);
    QTest::newRow("a clean folder") << QStringList{u"CLEAN"_s} << int(ToolExit::Done);
    QTest::newRow("a clean folder and an empty one")
        << QStringList{u"CLEAN"_s, u"LAB/empty"_s} << int(ToolExit::Remarks);
    QTest::newRow("an unknown option") << QStringList{u"LOG"_s, u"--pdf"_s} << int(ToolExit::BadUsage);
    QTest::newRow("a date that is none")
        << QStringList{u"LOG"_s, u"--since=2026-02-30"_s} << int(ToolExit::BadUsage);
    QTest::newRow("a language it does not speak")
        << QStringList{u"LOG"_s, u"--lang=de"_s} << int(ToolExit::BadUsage);
    QTest::newRow("an option without its value")
        << QStringList{u"LOG"_s, u"--test"_s} << int(ToolExit::BadUsage);
    QTest::newRow("a log named like an option after --")
        << QStringList{u"--"_s, u"--json"_s} << int(ToolExit::Failed);
}

void TestReportCommand::exitStatusSaysWhatWasRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    const Lab lab;
    lab.write(u"clean/lab-01.jsonl"_s, resultsLogLine(Geography, {}, u"BAA"_s));
    QVERIFY(QDir(lab.path()).mkdir(u"empty"_s));
    lab.write(u"store/tests/"_s + Geography.sha256() + u".txt"_s, Geography.bytes);
    for (QString &argument : arguments) {
        argument.replace(u"CLEAN"_s, lab.file(u"clean"_s));
        argument.replace(u"STORE"_s, lab.file(u"store"_s));
        argument.replace(u"LOG"_s, lab.file(u"lab-01.jsonl"_s));
        argument.replace(u"LAB"_s, lab.path());
    }
    const Run report = run(arguments);
    QCOMPARE(int(report.status), status);
    if (status == int(ToolExit::BadUsage))
        QVERIFY(report.err.contains(u"использование: talmir-report"_s));
}

void TestReportCommand::filtersKeepTheRunsAsked_data()
{
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<int>("runs");
    QTest::newRow("the test's file name") << QStringList{u"--test"_s, u"TALMIR2005_география.txt"_s} << 5;
    QTest::newRow("the start of its hash")
        << QStringList{u"--test"_s, Geography.sha256().left(6).toUpper()} << 5;
    QTest::newRow("a part of its name") << QStringList{u"--test=география"_s} << 5;
    QTest::newRow("another test") << QStringList{u"--test"_s, u"talmir23_География.txt"_s} << 0;
    QTest::newRow("class and letter") << QStringList{u"--class"_s, u"9А"_s} << 3;
    QTest::newRow("class and letter, blank and small") << QStringList{u"--class=9 б"_s} << 1;
    QTest::newRow("a whole year") << QStringList{u"--class"_s, u"9"_s} << 4;
    // The pupils typed the Cyrillic А; Б has no Latin look-alike.
    QTest::newRow("a Latin A for the Cyrillic А") << QStringList{u"--class=9A"_s} << 3;
    QTest::newRow("a small Latin a") << QStringList{u"--class=10a"_s} << 1;
    QTest::newRow("a Latin B is no Б") << QStringList{u"--class=9B"_s} << 0;
    QTest::newRow("from a date on") << QStringList{u"--since"_s, u"2026-12-23"_s} << 2;
    QTest::newRow("class and date") << QStringList{u"--since=2026-12-23"_s, u"--class=10А"_s} << 1;
}

void TestReportCommand::filtersKeepTheRunsAsked()
{
    QFETCH(QStringList, filter);
    QFETCH(int, runs);
    const Lab lab;
    const QJsonArray tests = json(QStringList{lab.path()} + filter)[u"tests"_s].toArray();
    QCOMPARE(tests.isEmpty() ? 0 : tests[0][u"runs"_s].toInt(), runs);
}

void TestReportCommand::aFilterThatMatchesNothingSaysSo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::newRow("a class not in the logs")
        << QStringList{u"--class=11"_s} << u"Нет прохождений по этим условиям\n"_s;
    QTest::newRow("in English") << QStringList{u"--since=2027-01-01"_s, u"--lang=en"_s}
                                << u"No runs meet these conditions\n"_s;
    QTest::newRow("in Kazakh") << QStringList{u"--test=химия"_s, u"--lang=kk"_s}
                               << u"Бұл шарттар бойынша тапсыру жоқ\n"_s;
    QTest::newRow("no filter and no run")
        << QStringList{u"empty.jsonl"_s} << u"Ни одного пройденного теста.\n"_s;
}

void TestReportCommand::aFilterThatMatchesNothingSaysSo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const Lab lab;
    lab.write(u"empty.jsonl"_s, {});
    if (arguments.first() == u"empty.jsonl")
        arguments.first() = lab.file(u"empty.jsonl"_s);
    else
        arguments.prepend(lab.file(u"lab-01.jsonl"_s));
    const Run report = run(arguments);
    QCOMPARE(report.status, ToolExit::Done);
    QCOMPARE(report.out, out);
}

void TestReportCommand::readsTheConfiguredResultsFolderByDefault()
{
    const Lab lab;
    qputenv("TALMIR_RESULTS_DIR", QFile::encodeName(lab.path()));
    const QJsonArray tests = json({})[u"tests"_s].toArray();
    qunsetenv("TALMIR_RESULTS_DIR");
    QCOMPARE(tests.size(), 1);
    QCOMPARE(tests[0][u"runs"_s].toInt(), 5);
}

void TestReportCommand::oneHashWithTwoQuestionCountsIsTwoTests()
{
    // The programs never write such lines, but a hand-made one must not break the other's counts.
    LoggedTest shorter = Geography;
    shorter.keys = u"BA"_s;
    const Lab lab;
    lab.write(u"odd/lab.jsonl"_s, resultsLogLine(Geography, {}, u"BAA"_s) +
                                      resultsLogLine(shorter, {}, u"BB"_s) +
                                      resultsLogLine(Geography, {}, u"BB-"_s));
    const Run report = run({lab.file(u"odd"_s), u"--json"_s});
    QCOMPARE(report.status, ToolExit::Done);
    const QJsonArray tests = QJsonDocument::fromJson(report.bytes)[u"tests"_s].toArray();
    QCOMPARE(tests.size(), 2);
    QMap<int, int> runsByQuestions;
    for (const QJsonValue &test : tests) {
        QCOMPARE(test[u"sha256"_s].toString(), Geography.sha256());
        QCOMPARE(test[u"items"_s].toArray().size(), test[u"questions"_s].toInt());
        runsByQuestions[test[u"questions"_s].toInt()] = test[u"runs"_s].toInt();
    }
    QCOMPARE(runsByQuestions, (QMap<int, int>{{2, 1}, {3, 2}}));
}

void TestReportCommand::theStoredKeyGivesTheRightAnswer()
{
    // Keys 5 and 1 are the ends of the range; " 3" reads as 3; 6 and 0 name no answer. The log
    // says otherwise, as a hand-edited line might: the stored copy holds.
    QStringList lines;
    for (const QString &key : {u"5"_s, u"1"_s, u" 3"_s, u"6"_s, u"0"_s})
        lines << key << u"Q"_s << u"a"_s << u"b"_s << u"c"_s << u"d"_s << u"e"_s;
    const LoggedTest keyed{testFileBytes(lines + QStringList{u"50"_s, u"70"_s, u"85"_s}), u"keys.txt"_s,
                           u"ABDAA"_s};
    const Lab lab;
    lab.write(u"keys/tests/"_s + keyed.sha256() + u".txt"_s, keyed.bytes);
    lab.write(u"keys/lab.jsonl"_s, resultsLogLine(keyed, {}, u"EAC--"_s));
    const QJsonArray items = json({lab.file(u"keys"_s)})[u"tests"_s][0][u"items"_s].toArray();
    QStringList rights;
    for (const QJsonValue &item : items)
        rights << (item[u"right"_s].isNull() ? u"null"_s : item[u"right"_s].toString());
    QCOMPARE(rights, (QStringList{u"E"_s, u"A"_s, u"C"_s, u"null"_s, u"null"_s}));
}

void TestReportCommand::aDashReadsStandardInput_data()
{
    QTest::addColumn<QString>("beside");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QString>("text"); // of the first question
    const QString text = u"Қазақстан астанасы?"_s;
    QTest::newRow("a log") << u"lab-01.jsonl"_s << 5 << text;
    // The stored tests taken from a database into a folder of their own.
    QTest::newRow("a folder of stored tests alone") << u"store"_s << 2 << text;
    // Run where a results folder lies: only a folder named gives its tests.
    QTest::newRow("alone, in a folder holding tests") << QString() << 2 << QString();
}

void TestReportCommand::aDashReadsStandardInput()
{
    // Lines piped in, as from a database: standard input is a pipe, not an ordinary file. The
    // stored copies come from the path named beside it; "-" named twice is read once.
    QFETCH(QString, beside);
    QFETCH(int, runs);
    QFETCH(QString, text);
    const Lab lab;
    lab.write(u"store/tests/"_s + Geography.sha256() + u".txt"_s, Geography.bytes);
    lab.write(u"tests/"_s + Geography.sha256() + u".txt"_s, Geography.bytes);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(lab.path()));
    const QByteArray lines =
        resultsLogLine(Geography, {}, u"BAA"_s) + "junk\n" + resultsLogLine(Geography, {}, u"BB-"_s);
    int pipe[2];
#ifdef _WIN32
    QCOMPARE(::_pipe(pipe, 1 << 16, _O_BINARY), 0);
#else
    QCOMPARE(::pipe(pipe), 0);
#endif
    QCOMPARE(qsizetype(::write(pipe[1], lines.constData(), unsigned(lines.size()))), lines.size());
    ::close(pipe[1]);
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(pipe[0], STDIN_FILENO);
    ::close(pipe[0]);
    const Run report = run(beside.isEmpty() ? QStringList{u"-"_s, u"--json"_s}
                                            : QStringList{u"-"_s, lab.file(beside), u"-"_s, u"--json"_s});
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
    QDir::setCurrent(before);

    QCOMPARE(report.status, ToolExit::Remarks);
    QCOMPARE(report.err, u"-:2: пропущено: не JSON в UTF-8\n"_s);
    const QJsonObject test = QJsonDocument::fromJson(report.bytes)[u"tests"_s][0].toObject();
    QCOMPARE(test[u"runs"_s].toInt(), runs);
    QCOMPARE(test[u"items"_s][0][u"text"_s].toString(), text);
}

void TestReportCommand::aCopyThatDoesNotMatchItsHashIsPassedOver()
{
    const Lab lab;
    lab.write(u"tests/"_s + Geography.sha256() + u".txt"_s, Geography.bytes + "2\r\n");
    const QJsonObject first = json({lab.path()})[u"tests"_s][0][u"items"_s][0].toObject();
    QVERIFY(first[u"text"_s].isNull());
    // The right answer still comes from the log.
    QCOMPARE(first[u"right"_s].toString(), u"B"_s);
}

void TestReportCommand::csvAndPageFiles()
{
    const Lab lab;
    const QString csvPath = lab.file(u"report.csv"_s);
    const QString htmlPath = lab.file(u"report.html"_s);
    const Run report = run({lab.file(u"lab-02.jsonl"_s), u"--csv"_s, csvPath, u"--html"_s, htmlPath});
    QCOMPARE(report.status, ToolExit::Remarks);
    // The files written are named in place of the table.
    QCOMPARE(report.out, csvPath + u": записан\n"_s + htmlPath + u": записан\n"_s);

    const QByteArray csv = written(csvPath);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> rows = csv.mid(3).split('\n');
    QCOMPARE(rows.size(), 5); // the header, a row per question, and nothing after the last CR LF
    QVERIFY(rows[1].contains(",1,Қазақстан астанасы?,B,"));

    const QString html = QString::fromUtf8(written(htmlPath));
    QVERIFY(html.startsWith(u"<!DOCTYPE html>"_s));
    QCOMPARE(html.count(u"<rect class=\"bar\""_s), 3);
    // Grades 2 (9 Б) and 3 (10 А): half passed, none with a 4 or 5, in the summary and per class.
    QVERIFY(
        html.contains(u"оценки: 2: 1, 3: 1, 4: 0, 5: 0 · успеваемость, %: 50,0 · качество знаний, %: 0,0"_s));
    QVERIFY(html.contains(u"<th>5</th><th>успеваемость, %</th><th>качество знаний, %</th>"_s));
    // The pupil's name is text on the page, never markup.
    QVERIFY(html.contains(u"Мария &lt;b&gt;"_s));
    QVERIFY(!html.contains(u"Мария <b>"_s));
    for (const QString &fetching : {u"<script"_s, u"http"_s, u"url("_s, u"src="_s, u"href"_s, u"@import"_s})
        QVERIFY2(!html.contains(fetching, Qt::CaseInsensitive), qPrintable(fetching));
}

void TestReportCommand::csvHoldsFiguresAsNumbersAndGuardsTexts()
{
    // Two questions that the stronger half always gets the other way round: a discrimination of
    // −1, the figure a teacher sorts by to find a wrong key. A question that reads as a formula
    // comes from the teacher's file and is guarded.
    const LoggedTest swapped{
        testFileBytes({u"1"_s, u"=1+1"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"1"_s, u"Q2"_s, u"a"_s,
                       u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"50"_s, u"70"_s, u"85"_s}),
        u"swapped.txt"_s, u"AA"_s};
    const Lab lab;
    lab.write(u"swapped/tests/"_s + swapped.sha256() + u".txt"_s, swapped.bytes);
    QByteArray log;
    for (const QString &chosen : {u"AB"_s, u"BA"_s, u"AB"_s, u"BA"_s, u"AA"_s})
        log += resultsLogLine(swapped, {}, chosen);
    lab.write(u"swapped/lab.jsonl"_s, log);
    const QString csvPath = lab.file(u"swapped.csv"_s);
    QCOMPARE(run({lab.file(u"swapped"_s), u"--csv"_s, csvPath, u"--lang=en"_s}).status, ToolExit::Done);
    const QList<QByteArray> rows = written(csvPath).mid(3).split('\n');
    QCOMPARE(rows.size(), 4);
    const QList<QByteArray> header = rows[0].trimmed().split(',');
    const QList<QByteArray> first = rows[1].trimmed().split(',');
    const QList<QByteArray> second = rows[2].trimmed().split(',');
    const qsizetype facility = header.indexOf("facility");
    const qsizetype discrimination = header.indexOf("discrimination");
    QVERIFY(facility > 0 && discrimination > 0);
    QCOMPARE(first[3], "'=1+1");
    QCOMPARE(second[3], "Q2");
    // Question 1: x = 1 0 1 0 1 against the rest y = 0 1 0 1 1: (5 − 9) / √(6 · 6); question 2 the
    // same the other way round.
    QCOMPARE(first[facility], "0.6000");
    QCOMPARE(first[discrimination], "-0.6667");
    QCOMPARE(second[facility], "0.6000");
    QCOMPARE(second[discrimination], "-0.6667");
    QCOMPARE(first[header.indexOf("A")], "3");
}

void TestReportCommand::pageShowsTextsAsText()
{
    // Markup in a question is shown, never run; controls in a name show as "?" as on a terminal.
    const LoggedTest marked{testFileBytes({u"1"_s, u"<script>alert(1)</script>"_s, u"a"_s, u"b"_s, u"c"_s,
                                           u"d"_s, u"e"_s, u"2"_s, u"Верно ли, что 2 < 3 & 3 > 2?"_s, u"a"_s,
                                           u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"50"_s, u"70"_s, u"85"_s}),
                            u"\x1b[31mкрасный\x07\u202Etxt.\u2069.txt"_s, u"AB"_s};
    const Lab lab;
    lab.write(u"marked/tests/"_s + marked.sha256() + u".txt"_s, marked.bytes);
    lab.write(u"marked/lab.jsonl"_s,
              resultsLogLine(marked, {u"9"_s, u"А"_s, u"Ан\x1bна\u202E"_s, u"2026-12-22T10:00:00+05:00"_s},
                             u"AB"_s));
    const QString htmlPath = lab.file(u"marked.html"_s);
    QCOMPARE(run({lab.file(u"marked"_s), u"--html"_s, htmlPath}).status, ToolExit::Done);
    const QString html = QString::fromUtf8(written(htmlPath));
    QVERIFY(html.contains(u"&lt;script&gt;alert(1)&lt;/script&gt;"_s));
    QVERIFY(!html.contains(u"<script"_s));
    QVERIFY(html.contains(u"2 &lt; 3 &amp; 3 &gt; 2?"_s));
    QVERIFY2(html.contains(u"?[31mкрасный??txt.?.txt"_s), qPrintable(html));
    QVERIFY(html.contains(u"Ан?на?"_s));
    QVERIFY(std::none_of(html.cbegin(), html.cend(), [](QChar c) {
        return (c != u'\n' && c.category() == QChar::Other_Control) || c == u'\u202E' || c == u'\u2069';
    }));
}

void TestReportCommand::pageDrawsAtMost2000RunsOfATestInItsJournal()
{
    const Lab lab;
    lab.write(u"big/pc.jsonl"_s, resultsLogLine(Geography, {}, u"BAA"_s).repeated(2001));
    const QString page = lab.file(u"page.html"_s);
    const auto drawn = [&] {
        QFile file(page);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QCOMPARE(run({lab.file(u"big"_s), u"--html"_s, page, u"--lang"_s, u"en"_s}).status, ToolExit::Done);
    const QString html = drawn();
    QCOMPARE(html.count(u"<tr><td class=\"name\">"_s), 2000);
    QVERIFY(
        html.contains(u"The journal shows the first 2000 of 2001 runs. Narrow the choice (--class, --since, "
                      u"--test) or open the --xlsx workbook, which holds every run."_s));

    // At the limit every run is drawn and nothing is said.
    lab.write(u"big/pc.jsonl"_s, resultsLogLine(Geography, {}, u"BAA"_s).repeated(2000));
    QCOMPARE(run({lab.file(u"big"_s), u"--html"_s, page, u"--lang"_s, u"en"_s}).status, ToolExit::Done);
    const QString full = drawn();
    QCOMPARE(full.count(u"<tr><td class=\"name\">"_s), 2000);
    QVERIFY(!full.contains(u"The journal shows"_s));
}

void TestReportCommand::aFileThatCannotBeWrittenIsReported_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("into");
    QTest::newRow("a folder that is not there") << u"--csv"_s << u"LAB/no-such-folder/report.csv"_s;
    QTest::newRow("a folder") << u"--csv"_s << u"LAB/tests"_s;
    // Written through a rename, the CSV would take the place of a FIFO or a device such as
    // /dev/full; written straight, it would wait for a reader of the FIFO.
    QTest::newRow("a FIFO") << u"--csv"_s << u"FIFO"_s;
    QTest::newRow("a device") << u"--csv"_s << u"DEVICE"_s;
    QTest::newRow("a workbook in a FIFO") << u"--xlsx"_s << u"FIFO"_s;
    QTest::newRow("a workbook in a folder") << u"--xlsx"_s << u"LAB/tests"_s;
#ifndef _WIN32
    // Windows has no file-size limit.
    QTest::newRow("past the file-size limit") << u"--csv"_s << u"LAB/report.csv LIMIT"_s;
    // The workbook is made in a temporary folder first: the limit stops it there.
    QTest::newRow("a workbook past the file-size limit") << u"--xlsx"_s << u"LAB/report.xlsx LIMIT"_s;
#endif
}

void TestReportCommand::aFileThatCannotBeWrittenIsReported()
{
    QFETCH(QString, option);
    QFETCH(QString, into);
    const Lab lab;
    const NamedPipe pipe(u"report.csv"_s);
    QVERIFY(pipe.made());
#ifdef _WIN32
    const QString device = u"NUL"_s;
#else
    const QString device = u"/dev/full"_s;
#endif
    into.replace(u"LAB"_s, lab.path()).replace(u"FIFO"_s, pipe.path()).replace(u"DEVICE"_s, device);
#ifdef _WIN32
    const Run report = run({lab.file(u"lab-01.jsonl"_s), option, into});
#else
    // A limit of 100 bytes on the files this process writes, as `ulimit -f` sets it for a shell.
    const bool limited = into.endsWith(u" LIMIT"_s);
    into.remove(u" LIMIT"_s);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    const auto sizeHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (limited) {
        const rlimit small{100, previous.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    const Run report = run({lab.file(u"lab-01.jsonl"_s), option, into});
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, sizeHandler);
#endif
    // Nothing half written is left: neither the file nor a temporary one beside it.
    QCOMPARE(QDir(lab.path()).entryList({u"report*"_s}), QStringList());
    QCOMPARE(report.status, ToolExit::Failed);
    QVERIFY2(report.err.startsWith(into + u": не записан: "_s), qPrintable(report.err));
    QVERIFY(!QFileInfo(pipe.path()).isFile());
}

void TestReportCommand::terminalTableIsSafeAndSpeaksTheChosenLanguage()
{
    const Lab lab;
    LoggedTest forged = Geography;
    // An override turns the rest of the line round: "txt.4 :баға" would read "оценка: 4.txt".
    forged.name = u"\x1b[2Jtest\x07\u202Etxt.\u2066.txt"_s;
    lab.write(u"forged.jsonl"_s, resultsLogLine(forged, {}, u"BAA"_s));
    const Run report = run({lab.file(u"forged.jsonl"_s), u"--lang"_s, u"kk"_s});
    QCOMPARE(report.status, ToolExit::Done);
    QVERIFY2(report.out.contains(u"Тест ?[2Jtest??txt.?.txt"_s), qPrintable(report.out));
    QVERIFY(std::none_of(report.out.cbegin(), report.out.cend(),
                         [](QChar c) { return c != u'\n' && c.category() == QChar::Other_Control; }));
    QVERIFY2(report.out.contains(u"дұрыс үлесі"_s), qPrintable(report.out));
    QVERIFY(report.out.contains(u"Қазақстан астанасы?"_s));

    // A FIFO named as a log is refused at once instead of waited on.
    const NamedPipe pipe(u"lab-09.jsonl"_s);
    QVERIFY(pipe.made());
    Run refused;
    QVERIFY(pipe.returnsWithin(std::chrono::seconds(5), [&] { refused = run({pipe.path()}); }));
    QCOMPARE(refused.status, ToolExit::Failed);
}

QTEST_GUILESS_MAIN(TestReportCommand)
#include "tst_report_command.moc"
