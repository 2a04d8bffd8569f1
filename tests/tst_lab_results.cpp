// The lab's figures as the window keeps them, run by run, against talmir-report on the same folder
// with the same filter: after the first reading, after more runs arrive on two computers and a new
// one, after a log is replaced by a shorter one, and after the filter changes.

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
    void initTestCase() { qputenv("TZ", "<+05>-5"); }

    void figuresEqualTheReportsAsRunsArrive_data();
    void figuresEqualTheReportsAsRunsArrive();
    void eachComputerShowsItsLastRunThatPassesTheFilter();

private:
    ScratchHome m_home;
};

void TestLabResults::figuresEqualTheReportsAsRunsArrive_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::newRow("every run") << QStringList();
    QTest::newRow("one class") << QStringList{u"--class"_s, u"9А"_s};
    QTest::newRow("every letter of a class") << QStringList{u"--class"_s, u"9"_s};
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
        return log.lastShown ? log.runs[*log.lastShown].run.pupilName : QString();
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

QTEST_GUILESS_MAIN(TestLabResults)
#include "tst_lab_results.moc"
