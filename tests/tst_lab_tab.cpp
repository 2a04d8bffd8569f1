// The lab tab of talmir-teacher, driven headless while computers append to the results folder
// through the engine's own writer: the Now rows, the journal, the questions and the classes follow;
// a torn line counts once when its end comes; a log replaced by a shorter one is read again; a
// folder that goes away is said and what was read stays; junk is counted, never shown; the filters
// and the exports, which are talmir-report's files with the same filters.

#include "FakeTeacherServices.h"
#include "LabComputer.h"
#include "LabTab.h"
#include "ReportCommand.h"
#include "ReportOutputs.h"
#include "ResultsLogLines.h"
#include "TeacherWindow.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include <algorithm>
#include <clocale>
#include <csignal>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Long enough for a slow machine under the sanitizers; the folder is polled every few milliseconds.
constexpr int Patience = 10000;
// A few polls of the folder, while a test makes sure that nothing more comes.
constexpr int FewPolls = 10 * int(FakeTeacherServices::FolderPoll.count());
// The day the lab's clock says it is.
const QDate LabDay = FakeClock().date;

// Keys count from one and choices from zero: {1, 0, 3} answers Geography in full and earns a 5,
// and its first choice shows in the journal as B. For History the full answer is {0, 0, 2, 4}.
const LabTest Geography{u"talmir23_География.txt"_s, {u"2"_s, u"1"_s, u"4"_s}};
const LabTest History{u"talmir23_Тарих.txt"_s, {u"1"_s, u"1"_s, u"3"_s, u"5"_s}};

LabPupil pupil(const QString &letter, const QString &name)
{
    return {u"9"_s, letter, name};
}

QDateTime today(int hour, int minute)
{
    return QDateTime(LabDay, QTime(hour, minute));
}

// The teacher's window on a results folder of the test's own, at the lab tab, in English.
struct LabWindow
{
    // The order of these members matters: the window takes the services out of fake, and the tab
    // is looked up in the window. They are destroyed in reverse, so the services outlast the
    // window.
    FakeTeacherServices fake;
    TeacherWindow window{fake.services, {}};
    LabTab *tab = window.findChild<LabTab *>();

    LabWindow()
    {
        window.setLanguage(ToolLanguage::English);
        window.tabs()->setCurrentWidget(tab);
        window.show(); // the folder is read once the window is up
    }
    QString folder() const { return fake.resultsFolder(); }
    LabComputer computer(const QString &host) const { return LabComputer(folder(), host); }

    template <typename Widget> Widget *find(const char *name) const
    {
        return tab->findChild<Widget *>(QString::fromLatin1(name));
    }
    QTableWidget *now() const { return find<QTableWidget>("labNow"); }
    QTableWidget *questions() const { return find<QTableWidget>("labQuestionsTable"); }
    QTableWidget *classes() const { return find<QTableWidget>("labClassesTable"); }
    QAbstractItemModel *journal() const { return find<QTableView>("labJournalTable")->model(); }
    QString status() const { return find<QLabel>("labStatus")->text(); }
    qint64 runs() const { return tab->results().runs(); }
    // The views show `count` runs read in all (the views are redrawn a moment after a run comes).
    bool shows(qint64 count) const
    {
        // The count changes when a run is taken, the status only when the views are redrawn, so
        // both are needed. The text alone would not do either: "runs: 12" also contains "runs: 1".
        return runs() == count && status().contains(u"runs: "_s + QString::number(count));
    }

    // The cells of row `row` of `table`.
    static QStringList row(const QTableWidget *table, int row)
    {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells.append(table->item(row, column) ? table->item(row, column)->text() : QString());
        return cells;
    }
    // The Now row of a computer and account: pupil, class, test and state.
    QStringList nowRow(const QString &computer, const QString &account = u"pupil"_s) const
    {
        for (int r = 0; r < now()->rowCount(); ++r) {
            if (now()->item(r, 0)->text() == computer && now()->item(r, 1)->text() == account)
                return row(now(), r).mid(2);
        }
        return {};
    }
    QString journalCell(int row, int column) const { return journal()->index(row, column).data().toString(); }
};

} // namespace

class TestLabTab : public QObject
{
    Q_OBJECT

private slots:
    void nowShowsEachComputersLastRunOfToday();
    void nowShowsWhoIsWorkingAndWhoLeft();
    void journalQuestionsAndClassesFollowNewRuns();
    void tornLineCountsOnceWhenItsEndComes();
    void logReplacedByAShorterOneIsReadAgain();
    void folderThatGoesAwayIsSaidAndWhatWasReadStays();
    void junkLineIsCountedNeverShown();
    void filtersFoldLookAlikeLettersAndChooseTheTest();
    void exportsAreTheReportsFilesWithTheSameFilters();
    void workbookPastTheFileSizeLimitIsNotWritten();
    void otherFolderIsReadAndKept();
    void twoComputersOfTwoAccountsAreFourLogs();
    void nowNamesComputerAndAccountAsTheJournalAndCutsLongTexts();
    void nowSaysHowEachLogStands();
    void folderIsReadOnceTheWindowIsUp();

private:
    ScratchHome m_home; // the engine's protocol records go here
};

void TestLabTab::nowShowsEachComputersLastRunOfToday()
{
    LabWindow lab;
    const LabComputer pc01 = lab.computer(u"pc-01"_s);
    const LabComputer pc02 = lab.computer(u"pc-02"_s);
    pc01.finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 5).addDays(-1));
    pc02.finish(Geography, pupil(u"А"_s, u"Бауыржан"_s), {1, 0, 3}, today(10, 42));
    QTRY_COMPARE_WITH_TIMEOUT(lab.now()->rowCount(), 2, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(
        lab.nowRow(u"pc-02"_s),
        (QStringList{u"Бауыржан"_s, u"9 А"_s, Geography.name, u"finished at 10:42, grade 5"_s}), Patience);
    // Yesterday's run is not shown: only when its log was last written.
    QCOMPARE(lab.nowRow(u"pc-01"_s).mid(0, 3), (QStringList{QString(), QString(), QString()}));
    QVERIFY(lab.nowRow(u"pc-01"_s).last().startsWith(u"last line "_s));

    pc01.finish(History, pupil(u"Б"_s, u"Гүлназ"_s), {0, 0, 0, 0}, today(11, 7));
    lab.computer(u"pc-03"_s).finish(Geography, pupil(u"Б"_s, u"Данияр"_s), {0, 0, 0}, today(11, 8));
    QTRY_COMPARE_WITH_TIMEOUT(lab.now()->rowCount(), 3, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(
        lab.nowRow(u"pc-01"_s),
        (QStringList{u"Гүлназ"_s, u"9 Б"_s, History.name, u"finished at 11:07, grade 3"_s}), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(lab.nowRow(u"pc-03"_s).value(0), u"Данияр"_s, Patience);
    QVERIFY(lab.status().contains(u"Computers: 3 · runs: 4"_s));
}

// A start is shown as soon as its first question is, as working since then, until its run comes; a
// start of another day never finished. Starts are no runs.
void TestLabTab::nowShowsWhoIsWorkingAndWhoLeft()
{
    LabWindow lab;
    lab.find<QCheckBox>("labSinceOn")->setChecked(false);
    const LabComputer pc01 = lab.computer(u"pc-01"_s);
    const LabComputer pc02 = lab.computer(u"pc-02"_s);
    pc01.start(Geography, pupil(u"А"_s, u"Айгүл"_s), today(9, 20));
    pc02.start(History, pupil(u"Б"_s, u"Бауыржан"_s), today(9, 0).addDays(-1));
    // A log may be listed before its first line is in it: its row fills in once the line is read.
    QTRY_COMPARE_WITH_TIMEOUT(lab.now()->rowCount(), 2, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(lab.nowRow(u"pc-01"_s),
                              (QStringList{u"Айгүл"_s, u"9 А"_s, Geography.name, u"working since 09:20"_s}),
                              Patience);
    QTRY_COMPARE_WITH_TIMEOUT(
        lab.nowRow(u"pc-02"_s),
        (QStringList{u"Бауыржан"_s, u"9 Б"_s, History.name, u"did not finish (started at 09:00)"_s}),
        Patience);
    QCOMPARE(lab.runs(), 0);

    // At 09:30 a timed test of 10 minutes shown at 09:25 is under way; one shown at 09:18 ended by
    // itself a minute ago and more, and its finish never came.
    lab.computer(u"pc-03"_s).start(History, pupil(u"Б"_s, u"Гүлназ"_s), today(9, 25), Edition::Timed);
    lab.computer(u"pc-04"_s).start(History, pupil(u"Б"_s, u"Данияр"_s), today(9, 18), Edition::Timed);
    QTRY_COMPARE_WITH_TIMEOUT(lab.now()->rowCount(), 4, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(lab.nowRow(u"pc-03"_s).value(3), u"working since 09:25"_s, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(lab.nowRow(u"pc-04"_s).value(3), u"did not finish (started at 09:18)"_s,
                              Patience);
    // With no line more, the clock alone ends the first one's minutes.
    lab.fake.clock.time = QTime(9, 36, 1);
    QTRY_COMPARE_WITH_TIMEOUT(lab.nowRow(u"pc-03"_s).value(3), u"did not finish (started at 09:25)"_s,
                              Patience);

    pc01.finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 28));
    QTRY_COMPARE_WITH_TIMEOUT(lab.nowRow(u"pc-01"_s).value(3), u"finished at 09:28, grade 5"_s, Patience);
    QCOMPARE(lab.runs(), 1);
    QCOMPARE(lab.tab->results().skippedLines(), 0);
}

void TestLabTab::journalQuestionsAndClassesFollowNewRuns()
{
    LabWindow lab;
    const LabComputer pc01 = lab.computer(u"pc-01"_s);
    const LabComputer pc02 = lab.computer(u"pc-02"_s);
    pc01.finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 0));
    QTRY_COMPARE_WITH_TIMEOUT(lab.journal()->rowCount(), 1, Patience);
    // Pupil, class, computer, finished, percent, grade, then the letters of questions 1 to 3.
    QCOMPARE(lab.journalCell(0, 0), u"Айгүл"_s);
    QCOMPARE(lab.journalCell(0, 2), u"pc-01"_s);
    QCOMPARE(lab.journalCell(0, 6), u"B"_s);
    QCOMPARE(lab.questions()->rowCount(), 3);
    QCOMPARE(lab.questions()->item(0, 2)->text(), u"1.00"_s); // the facility of question 1

    pc02.finish(Geography, pupil(u"Б"_s, u"Бауыржан"_s), {0, 0, -1}, today(9, 30));
    QTRY_COMPARE_WITH_TIMEOUT(lab.journal()->rowCount(), 2, Patience);
    QCOMPARE(lab.journalCell(1, 0), u"Бауыржан"_s);
    QCOMPARE(lab.journalCell(1, 6), u"A"_s);
    const auto colour = [&](int row, int column) {
        return lab.journal()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
    };
    QVERIFY2(colour(1, 6) != colour(0, 6), "a wrong answer is coloured as a right one");
    QCOMPARE(colour(1, 7), colour(0, 6));    // right, both
    QCOMPARE(lab.journalCell(1, 8), u"—"_s); // nothing chosen
    QCOMPARE(lab.questions()->item(0, 2)->text(), u"0.50"_s);
    QCOMPARE(lab.journal()->headerData(6, Qt::Horizontal).toString(), u"1\n0.50"_s);
    QCOMPARE(lab.classes()->rowCount(), 2);
    QCOMPARE(LabWindow::row(lab.classes(), 1).mid(0, 2), (QStringList{u"9 Б"_s, u"1"_s}));
    // The school's rates in the report's words: Айгүл's 5 in 9 А, Бауыржан's 2 in 9 Б.
    QCOMPARE(lab.classes()->horizontalHeaderItem(9)->text(), u"success rate, %"_s);
    QCOMPARE(lab.classes()->horizontalHeaderItem(10)->text(), u"quality rate, %"_s);
    QCOMPARE(LabWindow::row(lab.classes(), 0).mid(9, 2), (QStringList{u"100.0"_s, u"100.0"_s}));
    QCOMPARE(LabWindow::row(lab.classes(), 1).mid(9, 2), (QStringList{u"0.0"_s, u"0.0"_s}));
    QVERIFY2(
        lab.find<QLabel>("labClassesHeading")->text().contains(u"success rate 50.0 %, quality rate 50.0 %"_s),
        qPrintable(lab.find<QLabel>("labClassesHeading")->text()));
}

void TestLabTab::tornLineCountsOnceWhenItsEndComes()
{
    LabWindow lab;
    const LabComputer pc01 = lab.computer(u"pc-01"_s);
    pc01.finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 0));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(1), Patience);
    const QByteArray line = pc01.lineOf(Geography, pupil(u"А"_s, u"Бауыржан"_s), {1, 0, 3}, today(9, 1));
    appendToFile(pc01.logPath(), line.first(100));
    QTRY_COMPARE_WITH_TIMEOUT(lab.nowRow(u"pc-01"_s).value(0), u"Айгүл"_s, Patience);
    QTest::qWait(FewPolls); // while the line waits
    QCOMPARE(lab.runs(), 1);
    QVERIFY(!lab.status().contains(u"skipped"_s));

    appendToFile(pc01.logPath(), line.sliced(100));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(2), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(lab.journal()->rowCount(), 2, Patience);
    QTest::qWait(FewPolls);
    QCOMPARE(lab.runs(), 2);
    QCOMPARE(lab.journal()->rowCount(), 2);
}

void TestLabTab::logReplacedByAShorterOneIsReadAgain()
{
    LabWindow lab;
    const LabComputer pc01 = lab.computer(u"pc-01"_s);
    for (const QString &name : {u"Айгүл"_s, u"Бауыржан"_s, u"Гүлназ"_s})
        pc01.finish(Geography, pupil(u"А"_s, name), {1, 0, 3}, today(9, 0));
    QTRY_COMPARE_WITH_TIMEOUT(lab.journal()->rowCount(), 3, Patience);

    // One line in place of three, so the file is shorter than what was already read from it. The
    // runs must go from 3 to 1, not to 4: those of the old file are dropped.
    const QByteArray shorter = pc01.lineOf(Geography, pupil(u"А"_s, u"Данияр"_s), {0, 0, 0}, today(9, 5));
    replaceFile(pc01.logPath(), shorter);
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(1), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(lab.journal()->rowCount(), 1, Patience);
    QCOMPARE(lab.journalCell(0, 0), u"Данияр"_s);
}

void TestLabTab::folderThatGoesAwayIsSaidAndWhatWasReadStays()
{
    LabWindow lab;
    lab.computer(u"pc-01"_s).finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 0));
    lab.computer(u"pc-02"_s).finish(Geography, pupil(u"А"_s, u"Бауыржан"_s), {1, 0, 3}, today(9, 1));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(2), Patience);

    // A rename takes the whole folder out of reach in one step and leaves the logs as they were,
    // so they can come back unchanged.
    const QString away = lab.folder() + u".away"_s;
    QVERIFY(QDir().rename(lab.folder(), away));
    QTRY_VERIFY_WITH_TIMEOUT(lab.status().contains(u"cannot be reached"_s), Patience);
    // These need no wait: the lost folder has been noticed by now, and a tab that dropped its runs
    // at that point would show fewer.
    QCOMPARE(lab.runs(), 2);
    QCOMPARE(lab.now()->rowCount(), 2);
    QCOMPARE(lab.journal()->rowCount(), 2);

    QVERIFY(QDir().rename(away, lab.folder()));
    // One run more than before makes three. Logs read again from the start and added to the old
    // runs would make five.
    lab.computer(u"pc-02"_s).finish(Geography, pupil(u"А"_s, u"Гүлназ"_s), {1, 0, 3}, today(9, 2));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(3), Patience);
    QTRY_VERIFY_WITH_TIMEOUT(!lab.status().contains(u"cannot be reached"_s), Patience);
    QCOMPARE(lab.journal()->rowCount(), 3);
}

void TestLabTab::junkLineIsCountedNeverShown()
{
    LabWindow lab;
    const LabComputer pc01 = lab.computer(u"pc-01"_s);
    pc01.finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 0));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(1), Patience);
    // Two lines, each with its line end, so neither can pass for a line still being written: the
    // first is JSON broken off in the middle, the second starts with a terminal escape sequence.
    appendToFile(pc01.logPath(), "{\"v\": 1, \"torn\n\x1b[31mjunk\n");
    QTRY_VERIFY_WITH_TIMEOUT(lab.status().contains(u"lines skipped: 2"_s), Patience);
    QCOMPARE(lab.runs(), 1);
    QCOMPARE(lab.journal()->rowCount(), 1);
}

void TestLabTab::filtersFoldLookAlikeLettersAndChooseTheTest()
{
    LabWindow lab;
    const LabComputer pc01 = lab.computer(u"pc-01"_s);
    pc01.finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 0));
    pc01.finish(Geography, pupil(u"Б"_s, u"Бауыржан"_s), {1, 0, 3}, today(9, 1));
    pc01.finish(History, pupil(u"А"_s, u"Гүлназ"_s), {0, 0, 2, 4}, today(9, 2));
    pc01.finish(Geography, pupil(u"А"_s, u"Данияр"_s), {1, 0, 3}, today(9, 0).addDays(-1));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(4), Patience);
    // Without a test chosen, the views show the test taken last.
    QTRY_COMPARE_WITH_TIMEOUT(lab.journal()->rowCount(), 1, Patience);
    QCOMPARE(lab.journalCell(0, 0), u"Гүлназ"_s);

    auto *test = lab.find<QComboBox>("labTestFilter");
    test->setCurrentIndex(test->findText(Geography.name, Qt::MatchStartsWith));
    // No wait here or below: a filter change has reached the journal by the time the call returns.
    // Yesterday's Geography run is still missing, because the since filter is on from the start
    // and keeps it out.
    QCOMPARE(lab.journal()->rowCount(), 2);
    // "9A" typed with a Latin A finds the pupils who typed the Cyrillic А.
    lab.find<QComboBox>("labClassFilter")->lineEdit()->setText(u"9A"_s);
    QCOMPARE(lab.journal()->rowCount(), 1);
    QCOMPARE(lab.journalCell(0, 0), u"Айгүл"_s);
    lab.find<QCheckBox>("labSinceOn")->setChecked(false);
    QCOMPARE(lab.journal()->rowCount(), 2);
    QCOMPARE(lab.journalCell(1, 0), u"Данияр"_s);
}

void TestLabTab::exportsAreTheReportsFilesWithTheSameFilters()
{
    LabWindow lab;
    const LabComputer pc01 = lab.computer(u"pc-01"_s);
    const LabComputer pc02 = lab.computer(u"pc-02"_s);
    pc01.finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 0));
    pc02.finish(Geography, pupil(u"Б"_s, u"Бауыржан"_s), {1, 1, 3}, today(9, 0));
    pc02.finish(History, pupil(u"А"_s, u"Гүлназ"_s), {0, 0, 2, 4}, today(9, 2));
    pc01.finish(Geography, pupil(u"А"_s, u"Данияр"_s), {1, 0, 0}, today(9, 0).addDays(-1));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(4), Patience);
    lab.find<QComboBox>("labClassFilter")->lineEdit()->setText(u"9"_s);
    const QString heading = u"9 · География <Иванова>"_s;
    lab.find<QLineEdit>("labExportHeading")->setText(heading);

    const QTemporaryDir out;
    // An export is written off the GUI thread: its buttons wait meanwhile and the status line says so.
    const auto exportButtons = {"labExportPage", "labExportWorkbook", "labExportCsv"};
    const auto exportsEnabled = [&] {
        return std::all_of(exportButtons.begin(), exportButtons.end(),
                           [&](const char *name) { return lab.find<QPushButton>(name)->isEnabled(); });
    };
    const auto exportsDisabled = [&] {
        return std::none_of(exportButtons.begin(), exportButtons.end(),
                            [&](const char *name) { return lab.find<QPushButton>(name)->isEnabled(); });
    };
    bool busyShown = true;
    bool doneShown = true;
    const auto exported = [&](const char *button, const QString &name) {
        lab.fake.dialogs.saveFileNames.push_back(out.filePath(name));
        lab.find<QPushButton>(button)->click();
        // The thread's end reaches the tab only through the event loop, so the export still runs here.
        // The status line names the file as the system writes paths.
        const QString shown = QDir::toNativeSeparators(out.filePath(name));
        const QString status = lab.find<QLabel>("labStatus")->text();
        busyShown = busyShown && exportsDisabled() && status.contains(u"Writing "_s + shown);
        doneShown = doneShown && QTest::qWaitFor(exportsEnabled, Patience) &&
                    lab.find<QLabel>("labStatus")->text().contains(shown + u" written."_s);
        return fileBytes(out.filePath(name));
    };
    const auto reported = [&](const QString &option, const QString &name) {
        const QString path = out.filePath(u"report-"_s + name);
        runTool([&](QIODevice &o, QIODevice &e) {
            return runReportCommand({u"talmir-report"_s, lab.folder(), u"--class"_s, u"9"_s, u"--since"_s,
                                     LabDay.toString(Qt::ISODate), u"--lang"_s, u"en"_s, u"--title"_s,
                                     heading, option, path},
                                    o, e);
        });
        return fileBytes(path);
    };
    const QByteArray page = exported("labExportPage", u"lab.html"_s);
    // Named after the class chosen and the day, two tests being shown.
    QCOMPARE(lab.fake.dialogs.saveProposed,
             QDir::home().filePath(u"9 "_s + LabDay.toString(Qt::ISODate) + u".html"_s));
    QVERIFY(page.contains("<p class=\"title\">9 · География &lt;Иванова&gt;</p>"));
    QVERIFY(page.contains("Айгүл"));
    QVERIFY(!page.contains("Данияр")); // yesterday's
    QCOMPARE(page, reported(u"--html"_s, u"lab.html"_s));
    QCOMPARE(exported("labExportCsv", u"lab.csv"_s), reported(u"--csv"_s, u"lab.csv"_s));
    // On a school's computer, whose locale writes a decimal comma, the workbook is the same as the
    // report's in the C locale (the locale must exist: ./dev.sh makes it).
    const std::string before = std::setlocale(LC_ALL, nullptr);
#ifdef _WIN32
    const char *const decimalComma = "Russian_Russia.1251"; // the C library's name of it there
#else
    const char *const decimalComma = "ru_RU.UTF-8";
#endif
    QVERIFY(std::setlocale(LC_ALL, decimalComma));
    const QByteArray workbook = exported("labExportWorkbook", u"lab.xlsx"_s);
    std::setlocale(LC_ALL, before.c_str());
    QVERIFY(workbook.startsWith("PK"));
    QCOMPARE(workbook, reported(u"--xlsx"_s, u"lab.xlsx"_s));
    QVERIFY(busyShown);
    QVERIFY(doneShown);

    lab.find<QPushButton>("labOpenInBrowser")->click();
    QCOMPARE(lab.fake.programs.opened.size(), 1);
    QCOMPARE(fileBytes(lab.fake.programs.opened.first()), page);

    // A file that cannot be written is said, and nothing else happens.
    lab.fake.dialogs.saveFileNames.push_back(out.filePath(u"no-such-folder/lab.html"_s));
    lab.find<QPushButton>("labExportPage")->click();
    QTRY_COMPARE_WITH_TIMEOUT(lab.fake.dialogs.told.size(), 1, Patience);
    QVERIFY(lab.fake.dialogs.told.first().contains(u"lab.html"_s));
    QVERIFY(lab.find<QLabel>("labStatus")->text().contains(u"was not written"_s));
    QVERIFY(exportsEnabled());
    // One test chosen names it.
    QComboBox *test = lab.find<QComboBox>("labTestFilter");
    test->setCurrentIndex(test->findText(Geography.name, Qt::MatchStartsWith));
    lab.fake.dialogs.saveFileNames.push_back(QString()); // cancelled
    lab.find<QPushButton>("labExportCsv")->click();
    QCOMPARE(lab.fake.dialogs.saveProposed,
             QDir::home().filePath(u"talmir23_География 9 "_s + LabDay.toString(Qt::ISODate) + u".csv"_s));
    // The heading is there the next time the desk starts.
    TeacherWindow again{lab.fake.services, {}};
    again.tabs()->setCurrentWidget(again.findChild<LabTab *>());
    again.show();
    QCOMPARE(again.findChild<QLineEdit *>(u"labExportHeading"_s)->text(), heading);
}

void TestLabTab::workbookPastTheFileSizeLimitIsNotWritten()
{
#ifdef _WIN32
    QSKIP("Windows has no file-size limit");
#else
    LabWindow lab;
    const LabComputer pc01 = lab.computer(u"pc-01"_s);
    pc01.finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 0));
    // Runs enough for the workbook's parts to pass the limit while its zip stays well under it.
    appendToFile(pc01.logPath(), fileBytes(pc01.logPath()).repeated(1000));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(1001), Patience);

    const QTemporaryDir out;
    const QString path = out.filePath(u"lab.xlsx"_s);
    lab.fake.dialogs.saveFileNames.push_back(path);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    const auto sizeHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200 * 1024, previous.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    lab.find<QPushButton>("labExportWorkbook")->click();
    const bool told = QTest::qWaitFor([&] { return !lab.fake.dialogs.told.isEmpty(); }, Patience);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, sizeHandler);
    QVERIFY(told);
    QVERIFY2(lab.fake.dialogs.told.first().contains(u"File too large"_s),
             qPrintable(lab.fake.dialogs.told.first()));
    QVERIFY(lab.status().contains(u"was not written"_s));
    QVERIFY(!QFileInfo::exists(path));
#endif
}

void TestLabTab::otherFolderIsReadAndKept()
{
    LabWindow lab;
    const QTemporaryDir other;
    LabComputer(other.path(), u"pc-09"_s)
        .finish(History, pupil(u"А"_s, u"Гүлназ"_s), {0, 0, 2, 4}, today(9, 2));
    lab.fake.dialogs.folderNames.push_back(other.path());
    lab.find<QPushButton>("labChooseFolder")->click();
    QTRY_COMPARE_WITH_TIMEOUT(lab.nowRow(u"pc-09"_s).value(0), u"Гүлназ"_s, Patience);
    QCOMPARE(lab.find<QLabel>("labFolder")->text(), QDir::toNativeSeparators(other.path()));
    QCOMPARE(teacherResultsFolder(lab.fake.settings), other.path());
}

void TestLabTab::twoComputersOfTwoAccountsAreFourLogs()
{
    LabWindow lab;
    const QString folder = lab.folder();
    LabComputer(folder, u"pc-01"_s, u"anna"_s)
        .finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 0));
    LabComputer(folder, u"pc-01"_s, u"boris"_s)
        .finish(Geography, pupil(u"Б"_s, u"Бауыржан"_s), {1, 1, 3}, today(9, 1));
    LabComputer(folder, u"pc-02"_s, u"anna"_s)
        .finish(History, pupil(u"А"_s, u"Гүлназ"_s), {0, 0, 2, 4}, today(9, 2));
    LabComputer(folder, u"pc-02"_s, u"boris"_s)
        .finish(Geography, pupil(u"А"_s, u"Данияр"_s), {1, 0, 0}, today(9, 3));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(4), Patience);

    QCOMPARE(lab.now()->rowCount(), 4);
    QCOMPARE(lab.nowRow(u"pc-01"_s, u"anna"_s).value(0), u"Айгүл"_s);
    QCOMPARE(lab.nowRow(u"pc-01"_s, u"boris"_s).value(0), u"Бауыржан"_s);
    QCOMPARE(lab.nowRow(u"pc-02"_s, u"anna"_s).value(0), u"Гүлназ"_s);
    QCOMPARE(lab.nowRow(u"pc-02"_s, u"boris"_s).value(0), u"Данияр"_s);
    QVERIFY(lab.status().contains(u"Computers: 4"_s));

    const auto run = runTool([&](QIODevice &o, QIODevice &e) {
        return runReportCommand(
            {u"talmir-report"_s, folder, u"--json"_s, u"--since"_s, LabDay.toString(Qt::ISODate)}, o, e);
    });
    const auto tests = [](const QByteArray &json) {
        return QJsonDocument::fromJson(json).object()[u"tests"_s].toArray();
    };
    QCOMPARE(tests(jsonReport(lab.tab->results().statistics(false), {}, 0, ToolLanguage::English, false)),
             tests(run.bytes));
    QCOMPARE(tests(run.bytes).size(), 2);
}

void TestLabTab::nowNamesComputerAndAccountAsTheJournalAndCutsLongTexts()
{
    LabWindow lab;
    const QString folder = lab.folder();
    const QString longName = u"Айгүл "_s.repeated(60) + u"Нұрланқызы"_s;
    // A hyphen in the host and in the account, which the log's name writes as "_".
    LabComputer(folder, u"пк-07"_s, u"9-a"_s)
        .finish(Geography, pupil(u"А"_s, longName), {1, 0, 3}, today(9, 0));
    // A log of the older kind, named after the computer alone.
    const QByteArray older = LabComputer(folder, u"pc-old"_s)
                                 .lineOf(Geography, pupil(u"Б"_s, u"Данияр"_s), {0, 0, 2}, today(9, 1));
    appendToFile(folder + u"/pc-old.jsonl"_s, older);
    // One of yesterday's run alone, which the day's filter leaves out: its name still gives the host.
    appendToFile(folder + u"/pc-08.jsonl"_s,
                 LabComputer(folder, u"pc-08"_s)
                     .lineOf(Geography, pupil(u"Б"_s, u"Ерлан"_s), {0, 0, 2}, today(9, 1).addDays(-1)));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(3), Patience);

    QCOMPARE(lab.nowRow(u"пк-07"_s, u"9_a"_s).value(0), longName);
    QCOMPARE(lab.nowRow(u"pc-old"_s, QString()).value(0), u"Данияр"_s);
    QTRY_COMPARE_WITH_TIMEOUT(lab.nowRow(u"pc-08"_s, QString()).size(), 4, Patience);
    // The journal names the computers as the Now rows do.
    QTRY_COMPARE_WITH_TIMEOUT(lab.journal()->rowCount(), 2, Patience);
    QCOMPARE((QStringList{lab.journalCell(0, 2), lab.journalCell(1, 2)}),
             (QStringList{u"пк-07"_s, u"pc-old"_s}));

    // The long name is cut in the middle to a column that fits the screen, and told whole in its tip.
    int row = 0;
    while (lab.now()->item(row, 0)->text() != u"пк-07"_s)
        ++row;
    QCOMPARE(lab.now()->item(row, 2)->toolTip(), longName);
    QCOMPARE(lab.now()->textElideMode(), Qt::ElideMiddle);
    QVERIFY2(lab.now()->horizontalHeader()->sectionSize(2) < 500,
             qPrintable(QString::number(lab.now()->horizontalHeader()->sectionSize(2))));
}

// A run that the time ended, a log of yesterday's runs alone, and a log that goes after its run
// was shown, each in its own words.
void TestLabTab::nowSaysHowEachLogStands()
{
    LabWindow lab;
    const LoggedTest test{Geography.bytes(), Geography.name, u"BAD"_s};
    LoggedPupil pupil;
    pupil.finished = LabDay.toString(Qt::ISODate) + u"T10:15:00+05:00"_s;
    QDir().mkpath(lab.folder());
    const QString timed = lab.computer(u"pc-01"_s).logPath();
    appendToFile(timed, resultsLogLine(test, pupil, u"BA-"_s, true));
    const LabComputer pc02 = lab.computer(u"pc-02"_s);
    pc02.finish(Geography, LabPupil{}, {1, 0, 3}, today(9, 0).addDays(-1));
    QFile old(pc02.logPath());
    QVERIFY(old.open(QIODevice::ReadWrite));
    const QDateTime written(LabDay.addDays(-1), QTime(14, 5));
    QVERIFY(old.setFileTime(written, QFileDevice::FileModificationTime));
    old.close();
    const LabComputer pc03 = lab.computer(u"pc-03"_s);
    pc03.finish(Geography, LabPupil{}, {1, 0, 3}, today(9, 30));
    QTRY_VERIFY_WITH_TIMEOUT(lab.shows(3), Patience);

    QCOMPARE(lab.nowRow(u"pc-01"_s).last(), u"time ran out at 10:15, grade 3"_s);
    QCOMPARE(lab.nowRow(u"pc-02"_s).last(), u"last line "_s + written.toString(u"yyyy-MM-dd HH:mm"_s));
    QVERIFY(QFile::rename(pc03.logPath(), pc03.logPath() + u".away"_s));
    QTRY_VERIFY_WITH_TIMEOUT(lab.nowRow(u"pc-03"_s).last().startsWith(u"cannot be read: "_s), Patience);
    QCOMPARE(lab.nowRow(u"pc-03"_s).first(), LabPupil{}.name); // what was read of it stays
    QCOMPARE(lab.runs(), 3);
}

// Nothing is read, and the lab tab's views are not made, while the window is not up: the desk's
// start waits for neither.
void TestLabTab::folderIsReadOnceTheWindowIsUp()
{
    FakeTeacherServices fake;
    LabComputer(fake.resultsFolder(), u"pc-01"_s)
        .finish(Geography, pupil(u"А"_s, u"Айгүл"_s), {1, 0, 3}, today(9, 0));
    TeacherWindow window(fake.services, {});
    auto *tab = window.findChild<LabTab *>();
    QTest::qWait(FewPolls);
    QCOMPARE(tab->results().runs(), 0);
    QVERIFY(!tab->findChild<QTableWidget *>(u"labNow"_s));

    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(tab->results().runs(), 1, Patience);
    QVERIFY(!tab->findChild<QTableWidget *>(u"labNow"_s)); // the editor's tab is the one shown
    window.tabs()->setCurrentWidget(tab);
    QVERIFY(tab->findChild<QTableWidget *>(u"labNow"_s)->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(tab->findChild<QTableWidget *>(u"labNow"_s)->rowCount(), 1, Patience);
}

QTEST_MAIN(TestLabTab)
#include "tst_lab_tab.moc"
