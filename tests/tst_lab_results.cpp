// The lab's figures as the window keeps them, run by run, against talmir-report on the same folder
// with the same filter: after the first reading, after more runs arrive on two computers and a new
// one, after a log is replaced by a shorter one, and after the filter changes; a log reached by two
// names, rewritten in place, replaced, or cut back while another grows counts as the report counts.

#include "JournalOrder.h"
#include "LabComputer.h"
#include "LabFolderReader.h"
#include "LabResults.h"
#include "ReportCommand.h"
#include "ReportOutputs.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const LabTest Geography{u"talmir23_География.txt"_s, {u"2"_s, u"1"_s, u"4"_s}};
const LabTest History{u"talmir23_Тарих.txt"_s, {u"1"_s, u"1"_s, u"3"_s, u"5"_s}};
const LabTest Biology{u"talmir23_Биология.txt"_s, {u"3"_s, u"2"_s}};

LabPupil pupil(const QString &pupilClass, const QString &letter, const QString &name)
{
    return {pupilClass, letter, name};
}

QDateTime on(int day, int hour)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0));
}

void readInto(LabResults &results, LabFolderReader &reader)
{
    reader.read([&](LabReading &&part) { results.take(std::move(part)); });
}

// The "tests" of talmir-report --json over `folder` with `filters`.
QJsonArray reportedTests(const QString &folder, const QStringList &filters)
{
    const auto run = runTool([&](QIODevice &out, QIODevice &err) {
        return runReportCommand(QStringList{u"talmir-report"_s, folder, u"--json"_s} + filters, out, err);
    });
    return QJsonDocument::fromJson(run.bytes).object()[u"tests"_s].toArray();
}

QJsonArray shownTests(const LabResults &results)
{
    return QJsonDocument::fromJson(jsonReport(results.statistics(false), {}, 0, ToolLanguage::English, false))
        .object()[u"tests"_s]
        .toArray();
}

// Reads the arguments in pairs, so one list can drive both the command and the window's filter.
// Any name other than --class and --test is taken for --since, and an empty list leaves the
// default filter.
RunFilter filterOf(const QStringList &arguments)
{
    RunFilter filter;
    for (qsizetype at = 0; at + 1 < arguments.size(); at += 2) {
        if (arguments[at] == u"--class")
            filter.pupilClass = arguments[at + 1];
        else if (arguments[at] == u"--test")
            filter.test = arguments[at + 1];
        else
            filter.since = QDate::fromString(arguments[at + 1], u"yyyy-MM-dd");
    }
    return filter;
}

} // namespace

class TestLabResults : public QObject
{
    Q_OBJECT

private slots:
    // A POSIX zone writes the sign the other way round: -5 is five hours ahead of UTC. It is set
    // before any run is written, so local times and day borders do not depend on the machine.
    void initTestCase() { qputenv("TZ", "<+05>-5"); }

    void figuresEqualTheReportsAsRunsArrive_data();
    void figuresEqualTheReportsAsRunsArrive();
    void eachComputerShowsItsLastRunThatPassesTheFilter();
    void changedLogCountsAsTheReportCountsIt_data();
    void changedLogCountsAsTheReportCountsIt();
    void runsFinishedAtOneTimeAreListedInTheReportsOrder();
    void keptRunGivesBackTheRunItWasMadeOf();

private:
    ScratchHome m_home;
};

void TestLabResults::figuresEqualTheReportsAsRunsArrive_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::newRow("every run") << QStringList();
    QTest::newRow("one class") << QStringList{u"--class"_s, u"9А"_s};
    QTest::newRow("every letter of a class") << QStringList{u"--class"_s, u"9"_s};
    // The small т differs from the capital in History's name, so this row also needs names matched
    // without regard to case; otherwise the check for an empty report below would fail.
    QTest::newRow("one test by name") << QStringList{u"--test"_s, u"talmir23_тарих.txt"_s};
    QTest::newRow("from a day on") << QStringList{u"--since"_s, u"2026-12-22"_s};
    QTest::newRow("a class from a day on")
        << QStringList{u"--class"_s, u"9Б"_s, u"--since"_s, u"2026-12-22"_s};
}

void TestLabResults::figuresEqualTheReportsAsRunsArrive()
{
    QFETCH(QStringList, filters);
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    const LabComputer pc02(lab.path(), u"pc-02"_s);
    const LabComputer pc03(lab.path(), u"pc-03"_s);
    pc01.finish(Geography, pupil(u"9"_s, u"А"_s, u"Айгүл"_s), {1, 0, 3}, on(21, 9));
    pc01.finish(History, pupil(u"9"_s, u"Б"_s, u"Бауыржан"_s), {0, 0, 2, 1}, on(22, 9));
    pc02.finish(Geography, pupil(u"9"_s, u"Б"_s, u"Гүлназ"_s), {1, 1, 3}, on(22, 10));
    pc02.finish(Geography, pupil(u"10"_s, u"А"_s, u"Данияр"_s), {0, 0, -1}, on(22, 11));
    // Starts: one left, one whose run comes below, and a test started and never finished at all.
    pc02.start(Geography, pupil(u"9"_s, u"А"_s, u"Ерлан"_s), on(22, 11));
    pc03.start(History, pupil(u"9"_s, u"Б"_s, u"Зарина"_s), on(22, 13));
    pc03.start(Biology, pupil(u"9"_s, u"А"_s, u"Жанар"_s), on(22, 8));
    QFile junk(pc02.logPath());
    QVERIFY(junk.open(QIODevice::Append));
    junk.write("{\"v\": 1}\n");
    junk.close();

    LabResults results;
    results.setFilter(filterOf(filters));
    LabFolderReader reader(lab.path());
    readInto(results, reader);
    QCOMPARE(results.skippedLines(), 1);
    QCOMPARE(shownTests(results), reportedTests(lab.path(), filters));
    QVERIFY(!reportedTests(lab.path(), filters).isEmpty());
    if (filters.isEmpty()) // the starts are counted, not only compared
        QCOMPARE(reportedTests(lab.path(), {}).first()[u"started_not_finished"_s].toInt(), 1);

    pc01.finish(Geography, pupil(u"9"_s, u"А"_s, u"Ерлан"_s), {1, 0, 0}, on(22, 12));
    pc02.finish(History, pupil(u"9"_s, u"А"_s, u"Жанар"_s), {0, 0, 2, 4}, on(22, 12));
    pc03.finish(History, pupil(u"9"_s, u"Б"_s, u"Зарина"_s), {1, 0, 2, 4}, on(22, 13));
    readInto(results, reader);
    QCOMPARE(results.runs(), 7);
    QCOMPARE(shownTests(results), reportedTests(lab.path(), filters));

    // pc-01's log replaced by a shorter one: its runs of before no longer count.
    QVERIFY(QFile::remove(pc01.logPath()));
    pc01.finish(History, pupil(u"9"_s, u"А"_s, u"Ерлан"_s), {0, 1, 2, 4}, on(22, 14));
    readInto(results, reader);
    QCOMPARE(results.runs(), 5);
    QCOMPARE(shownTests(results), reportedTests(lab.path(), filters));

    // And the other way: the filter changed on what was read.
    results.setFilter({});
    QCOMPARE(shownTests(results), reportedTests(lab.path(), {}));
    results.setFilter(filterOf(filters));
    QCOMPARE(shownTests(results), reportedTests(lab.path(), filters));
}

void TestLabResults::eachComputerShowsItsLastRunThatPassesTheFilter()
{
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    const LabComputer pc02(lab.path(), u"pc-02"_s);
    pc01.finish(Geography, pupil(u"9"_s, u"А"_s, u"Айгүл"_s), {1, 0, 3}, on(22, 9));
    pc01.finish(History, pupil(u"9"_s, u"Б"_s, u"Бауыржан"_s), {0, 0, 2, 1}, on(22, 10));
    pc02.finish(Geography, pupil(u"9"_s, u"Б"_s, u"Гүлназ"_s), {1, 1, 3}, on(21, 10));
    LabResults results;
    LabFolderReader reader(lab.path());
    readInto(results, reader);

    const auto lastPupil = [&](const QString &file) -> QString {
        const LabResults::Log &log = results.logs().at(file);
        return log.lastShown ? results.run(log.runs[*log.lastShown]).pupilName : QString();
    };
    QCOMPARE(lastPupil(u"pc-01-pupil.jsonl"_s), u"Бауыржан"_s);
    QCOMPARE(lastPupil(u"pc-02-pupil.jsonl"_s), u"Гүлназ"_s);
    QCOMPARE(results.tests().at(*results.latestTest()), History.name);

    results.setFilter(filterOf({u"--class"_s, u"9А"_s, u"--since"_s, u"2026-12-22"_s}));
    QCOMPARE(lastPupil(u"pc-01-pupil.jsonl"_s), u"Айгүл"_s);
    QCOMPARE(lastPupil(u"pc-02-pupil.jsonl"_s), QString());
    QCOMPARE(results.logs().size(), 2u); // a computer with no run to show is still listed
    QCOMPARE(results.tests().size(), 2u);
    // One class, however its pupils typed it.
    pc02.finish(Geography, pupil(u"9 "_s, u"a"_s, u"Ерлан"_s), {1, 1, 3}, on(22, 11));
    readInto(results, reader);
    QCOMPARE(results.classes().size(), 2u);
    QCOMPARE(results.classes().at(classKey(u"9"_s, u"А"_s)), u"9 А"_s);
}

namespace {

// What happens to pc-01's log of 24 runs, or beside it, between two readings of the folder.
enum class LogChange
{
    LinkPlanted,            // another name in the folder links to it
    RewrittenInPlace,       // a byte of its first line changed, its size kept, its time changed
    ReplacedBySameSize,     // another file of the same size renamed over it
    CutBackWhileOtherGrows, // cut to its first line, while pc-02's log gains a run
};

// The bytes of `path`.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestLabResults::changedLogCountsAsTheReportCountsIt_data()
{
    QTest::addColumn<LogChange>("change");
    QTest::addColumn<qint64>("runs");
    QTest::addColumn<qint64>("skipped"); // pc-01's last line is junk
#ifndef _WIN32                           // an ordinary Windows account makes no symbolic links
    QTest::newRow("a link planted beside it") << LogChange::LinkPlanted << qint64(25) << qint64(1);
#endif
    QTest::newRow("rewritten in place, its size kept")
        << LogChange::RewrittenInPlace << qint64(25) << qint64(1);
    QTest::newRow("replaced by a file of its size")
        << LogChange::ReplacedBySameSize << qint64(25) << qint64(1);
    QTest::newRow("cut back while another grows")
        << LogChange::CutBackWhileOtherGrows << qint64(3) << qint64(0);
}

void TestLabResults::changedLogCountsAsTheReportCountsIt()
{
    QFETCH(LogChange, change);
    QFETCH(qint64, runs);
    QFETCH(qint64, skipped);
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    const LabComputer pc02(lab.path(), u"pc-02"_s);
    for (int run = 0; run < 24; ++run)
        pc01.finish(Geography, pupil(u"9"_s, u"А"_s, u"Айгүл"_s), {1, 0, 3}, on(22, 9));
    pc02.finish(Geography, pupil(u"9"_s, u"Б"_s, u"Гүлназ"_s), {1, 1, 3}, on(22, 10));
    appendToFile(pc01.logPath(), "{\"v\": 1}\n");
    const QByteArray log = bytesOf(pc01.logPath());
    QVERIFY(log.size() > 2 * 4096); // a rewrite of its first line lies far before its last bytes

    LabResults results;
    LabFolderReader reader(lab.path());
    readInto(results, reader);
    QCOMPARE(results.runs(), 25);
    QCOMPARE(results.skippedLines(), 1);

    switch (change) {
    case LogChange::LinkPlanted:
        QVERIFY(QFile::link(pc01.logPath(), lab.filePath(u"pc-00-pupil.jsonl"_s)));
        break;
    case LogChange::RewrittenInPlace: {
        // "ү" and "у" are two bytes each in UTF-8: the first pupil's name changes, the size does not.
        QByteArray rewritten = log;
        const qsizetype name = rewritten.indexOf("Айгүл");
        rewritten.replace(name, qsizetype(QByteArray("Айгүл").size()), "Айгул");
        QFile file(pc01.logPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(rewritten), log.size());
        // Later than the first reading whatever the file system's clock step.
        QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(5),
                                 QFileDevice::FileModificationTime));
        break;
    }
    case LogChange::ReplacedBySameSize: {
        QByteArray other = log;
        other.replace("Айгүл", "Айгул");
        replaceFile(pc01.logPath(), other);
        break;
    }
    case LogChange::CutBackWhileOtherGrows:
        QVERIFY(QFile::resize(pc01.logPath(), log.indexOf('\n') + 1));
        pc02.finish(History, pupil(u"9"_s, u"А"_s, u"Жанар"_s), {0, 0, 2, 4}, on(22, 12));
        break;
    }
    readInto(results, reader);
    QCOMPARE(results.runs(), runs);
    QCOMPARE(results.skippedLines(), skipped);
    QCOMPARE(results.logs().size(), std::size_t(2));
    QCOMPARE(shownTests(results), reportedTests(lab.path(), {}));
    if (change == LogChange::RewrittenInPlace || change == LogChange::ReplacedBySameSize) {
        const LabResults::Log &first = results.logs().at(u"pc-01-pupil.jsonl"_s);
        QCOMPARE(results.run(first.runs.front()).pupilName, u"Айгул"_s);
    }
}

// pc-02's run read first, then two of pc-01's, all three finished at one time: the journal lists
// them as talmir-report does, by log and line, not as they were read.
void TestLabResults::runsFinishedAtOneTimeAreListedInTheReportsOrder()
{
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    const LabComputer pc02(lab.path(), u"pc-02"_s);
    pc02.finish(Geography, pupil(u"9"_s, u"А"_s, u"Айгүл"_s), {1, 0, 3}, on(22, 9));
    LabResults results;
    LabFolderReader reader(lab.path());
    readInto(results, reader);
    pc01.finish(Geography, pupil(u"9"_s, u"А"_s, u"Гүлназ"_s), {1, 1, 3}, on(22, 9));
    pc01.finish(Geography, pupil(u"9"_s, u"А"_s, u"Бауыржан"_s), {0, 0, 3}, on(22, 9));
    readInto(results, reader);

    const auto run = runTool([&](QIODevice &out, QIODevice &err) {
        return runReportCommand({u"talmir-report"_s, lab.path(), u"--json"_s, u"--runs"_s}, out, err);
    });
    const QJsonArray reported = QJsonDocument::fromJson(run.bytes).object()[u"tests"_s].toArray();
    const QJsonArray shown =
        QJsonDocument::fromJson(jsonReport(results.statistics(true), {}, 0, ToolLanguage::English, true))
            .object()[u"tests"_s]
            .toArray();
    QCOMPARE(shown, reported);
    QStringList pupils;
    for (const QJsonValue &listed : reported[0][u"run_list"_s].toArray())
        pupils.append(listed[u"pupil"_s][u"name"_s].toString());
    QCOMPARE(pupils, (QStringList{u"Гүлназ"_s, u"Бауыржан"_s, u"Айгүл"_s}));
}

// The lab keeps its runs in few bytes; what it makes of them again is the run as read, whatever
// the run holds: a start, a time that ran out, no date, texts beyond Latin-1 in its times, a lone
// surrogate, an answer not chosen, texts shared with the runs kept before.
void TestLabResults::keptRunGivesBackTheRunItWasMadeOf()
{
    LoggedRun finished;
    finished.sha256 = QByteArray(64, 'a');
    finished.testName = u"talmir23_География.txt"_s;
    finished.questions = 3;
    finished.host = u"pc-01"_s;
    finished.pupilClass = u"9"_s;
    finished.pupilLetter = u"А"_s;
    finished.pupilName = u"Айгүл"_s;
    finished.pupilSchool = u"12"_s;
    finished.finishedDate = QDate(2026, 12, 22);
    finished.finished = u"2026-12-22T10:42:00+05:00"_s;
    finished.started = u"2026-12-22T10:20:00+05:00"_s;
    finished.grade = 4;
    finished.percent = 200.0 / 3;
    finished.answers = {{3, 'D', 'D', true}, {1, 'B', 0, false}, {2, 'A', 'C', false}};
    LoggedRun byTime = finished;
    byTime.byTime = true;
    byTime.finishedDate = QDate();
    byTime.finished = u"2026-12-22T10:42:00+05:00 (время)"_s;
    byTime.pupilName = QString(QChar(0xD800)) + u"x"_s;
    LoggedRun start;
    start.start = true;
    start.sha256 = finished.sha256;
    start.testName = finished.testName;
    start.questions = 3;
    start.host = u"pc-01"_s;
    start.shown = u"2026-12-22T10:21:00+05:00"_s;
    start.shownDate = QDate(2026, 12, 22);
    start.started = finished.started;
    start.minutes = 20;

    LabRunTexts texts;
    const QList<LoggedRun> runs{finished, byTime, start, finished};
    std::vector<LabKeptRun> kept;
    for (qsizetype at = 0; at < runs.size(); ++at)
        kept.push_back(texts.keep(at + 1, runs[at]));
    for (qsizetype at = 0; at < runs.size(); ++at) {
        QCOMPARE(kept[std::size_t(at)].line, at + 1);
        QVERIFY2(texts.run(kept[std::size_t(at)]) == runs[at], qPrintable(QString::number(at)));
    }
}

QTEST_GUILESS_MAIN(TestLabResults)
#include "tst_lab_results.moc"
