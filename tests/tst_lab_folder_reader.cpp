// Reading a lab's results folder as its computers append to it: each line taken once, a torn line
// when its end comes, a log that shrank or was replaced read again from its start, junk and
// overlong lines skipped with their numbers, a folder or a log that goes away and comes back, a
// large log delivered in parts in the order of its lines.

#include "LabComputer.h"
#include "LabFolderReader.h"
#include "LogLineReader.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Exercises LabFolderReader on temporary folders, with LabComputer and plain file calls playing
// the computers that write the logs. The tests mostly keep one reader over several readings and
// change the folder in between, because what a later reading reports depends on what the reader
// already took. Each reading goes through read(), which folds the delivered parts into one
// ReadingSeen, and the tests check that instead of the parts. Line numbers count from 1 within a
// log and go on from reading to reading until the log is restarted.
const LabTest Geography{u"talmir23_География.txt"_s, {u"2"_s, u"1"_s, u"4"_s}};

// What the parts of one reading said of one log, put together.
struct LogSeen
{
    bool restarted = false;
    QList<qint64> runLines;
    QList<qint64> skippedLines;
    QList<LogLineFault::Kind> faults;
    QStringList pupils;
    bool waitingLine = false;
    std::optional<QString> unreachable;
};

// One whole reading, with its parts folded together by read().
struct ReadingSeen
{
    std::optional<QString> folderProblem;
    // Keyed by the log's file name; a log that no part of the reading mentions has no entry, so an
    // empty map means there was no news.
    std::map<QString, LogSeen> logs;
    int parts = 0;
    bool progressRose = true;   // bytesRead never fell from one part to the next
    bool endedComplete = false; // the last part, and only it, was complete
};

// Runs one reading to its end and merges its parts: lines and faults are appended in the order
// they were delivered, never sorted, so a part out of order would show in the result.
ReadingSeen read(LabFolderReader &reader)
{
    ReadingSeen seen;
    qint64 bytesRead = 0;
    reader.read([&](LabReading &&part) {
        // Parts flagged false then true end as true; true then false, or two true in a row, end as
        // false.
        seen.endedComplete = part.complete && (seen.parts == 0 || !seen.endedComplete);
        ++seen.parts;
        // Overwritten by each part, so the last part decides.
        seen.folderProblem = part.folderProblem;
        seen.progressRose = seen.progressRose && part.bytesRead >= bytesRead;
        bytesRead = part.bytesRead;
        for (const LabLogNews &news : part.logs) {
            LogSeen &log = seen.logs[news.file];
            // Kept once set: a restart told in one part must survive later parts of the same log
            // that do not repeat it.
            log.restarted = log.restarted || news.restarted;
            for (const LabRun &run : news.runs) {
                log.runLines.append(run.line);
                log.pupils.append(run.run.pupilName);
            }
            for (const SkippedLine &line : news.skipped) {
                log.skippedLines.append(line.line);
                log.faults.append(line.fault.kind);
            }
            // These two describe the state of the log, not events in it, so the latest part that
            // names the log replaces what earlier ones said.
            log.waitingLine = news.waitingLine;
            log.unreachable = news.unreachable;
        }
    });
    return seen;
}

LabPupil pupil(const QString &name)
{
    LabPupil pupil;
    pupil.name = name;
    return pupil;
}

} // namespace

class TestLabFolderReader : public QObject
{
    Q_OBJECT

private slots:
    // POSIX counts the offset westwards, so -5 here means five hours ahead of UTC, in a zone named
    // +05. Set before the first test runs, so that times do not depend on the machine's own zone.
    void initTestCase() { qputenv("TZ", "<+05>-5"); }

    void eachLineIsTakenOnce();
    void tornLineWaitsForItsEnd_data();
    void tornLineWaitsForItsEnd();
    void changedLogIsReadAgain_data();
    void changedLogIsReadAgain();
    void unreadableLinesAreSkippedWithTheirNumbers();
    void folderThatGoesAndComesBack_data();
    void folderThatGoesAndComesBack();
    void logGoneFromTheFolderKeepsItsRuns();
    void notAnOrdinaryFileIsNotRead();
    void largeLogComesInPartsInTheOrderOfItsLines();

private:
    ScratchHome m_home; // the engine's protocol record goes here
};

// Three readings by one reader: everything, then only what was appended, then nothing.
void TestLabFolderReader::eachLineIsTakenOnce()
{
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    const LabComputer pc02(lab.path(), u"pc-02"_s);
    pc01.finish(Geography, pupil(u"Айгүл"_s), {1, 0, 3});
    pc01.finish(Geography, pupil(u"Бауыржан"_s), {0, 0, 0});
    pc02.finish(Geography, pupil(u"Гүлназ"_s), {1, 1, 1});
    LabFolderReader reader(lab.path());

    ReadingSeen first = read(reader);
    QVERIFY(!first.folderProblem);
    // Checked before the lookups below, since operator[] would add a missing log and change the
    // count.
    QCOMPARE(first.logs.size(), 2u);
    QCOMPARE(first.logs[u"pc-01-pupil.jsonl"_s].pupils, (QStringList{u"Айгүл"_s, u"Бауыржан"_s}));
    QCOMPARE(first.logs[u"pc-01-pupil.jsonl"_s].runLines, (QList<qint64>{1, 2}));
    QCOMPARE(first.logs[u"pc-02-pupil.jsonl"_s].pupils, QStringList{u"Гүлназ"_s});

    pc01.finish(Geography, pupil(u"Данияр"_s), {1, 0, 3});
    ReadingSeen second = read(reader);
    // pc-02 wrote nothing since the first reading, so it is not mentioned at all.
    QCOMPARE(second.logs.size(), 1u);
    const LogSeen &grown = second.logs[u"pc-01-pupil.jsonl"_s];
    QVERIFY(!grown.restarted);
    QCOMPARE(grown.pupils, QStringList{u"Данияр"_s});
    // The run is the only one of this reading but the third line of its log: numbering goes on
    // from the two lines taken before.
    QCOMPARE(grown.runLines, QList<qint64>{3});

    QVERIFY(read(reader).logs.empty());
}

void TestLabFolderReader::tornLineWaitsForItsEnd_data()
{
    QTest::addColumn<bool>("longest"); // padded with blanks to the longest a line may be
    QTest::addColumn<bool>("tornAtItsLf");
    QTest::newRow("a line torn in its middle") << false << false;
    QTest::newRow("a line of the longest length, torn in its middle") << true << false;
    QTest::newRow("a line of the longest length, all but its LF") << true << true;
}

// Writes one line in two pieces with a reading after each: the first must give neither a run nor a
// skipped line, the second the whole run without a restart.
void TestLabFolderReader::tornLineWaitsForItsEnd()
{
    QFETCH(bool, longest);
    QFETCH(bool, tornAtItsLf);
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    QByteArray line = pc01.lineOf(Geography, pupil(u"Айгүл"_s), {1, 0, 3});
    QVERIFY(line.endsWith("}\n"));
    // The blanks go in before the closing "}\n", where JSON allows them, so the run still parses.
    // The line ends up MaxLineBytes + 1 bytes long, because the limit does not count the LF.
    if (longest)
        line.insert(line.size() - 2, QByteArray(LogLineReader::MaxLineBytes + 1 - line.size(), ' '));
    QCOMPARE(line.size() == LogLineReader::MaxLineBytes + 1, longest);
    // Torn at its LF, the longest line leaves exactly MaxLineBytes bytes in the file, the most
    // that may still wait for an end.
    const qsizetype tear = tornAtItsLf ? line.size() - 1 : line.size() / 2;
    LabFolderReader reader(lab.path());

    appendToFile(pc01.logPath(), line.first(tear));
    ReadingSeen torn = read(reader);
    QVERIFY(torn.logs[u"pc-01-pupil.jsonl"_s].runLines.isEmpty());
    QVERIFY(torn.logs[u"pc-01-pupil.jsonl"_s].skippedLines.isEmpty());
    QVERIFY(torn.logs[u"pc-01-pupil.jsonl"_s].waitingLine);

    appendToFile(pc01.logPath(), line.sliced(tear));
    ReadingSeen whole = read(reader);
    QCOMPARE(whole.logs[u"pc-01-pupil.jsonl"_s].pupils, QStringList{u"Айгүл"_s});
    QVERIFY(whole.logs[u"pc-01-pupil.jsonl"_s].skippedLines.isEmpty());
    QVERIFY(!whole.logs[u"pc-01-pupil.jsonl"_s].waitingLine);
    QVERIFY(!whole.logs[u"pc-01-pupil.jsonl"_s].restarted);
    QVERIFY(read(reader).logs.empty());
}

void TestLabFolderReader::changedLogIsReadAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("cut to its first line") << u"shrink"_s;
    QTest::newRow("another file renamed over it, longer") << u"replace"_s;
    QTest::newRow("its last line rewritten in place, the same length") << u"rewrite"_s;
}

// Lets the reader take two lines, changes the log in one of three ways, and expects the next
// reading to report a restart and give every line of the new content, those it had seen included.
void TestLabFolderReader::changedLogIsReadAgain()
{
    QFETCH(QString, change);
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    const QByteArray first = pc01.lineOf(Geography, pupil(u"Asel"_s), {1, 0, 3});
    const QByteArray second = pc01.lineOf(Geography, pupil(u"Bota"_s), {0, 0, 0});
    // The same length as the second, another answer to the question shown last.
    const QByteArray other = pc01.lineOf(Geography, pupil(u"Dana"_s), {2, 0, 0});
    // Equal sizes let the rewrite below cover the second line exactly, so the log's size gives no
    // hint of the change.
    QCOMPARE(other.size(), second.size());
    appendToFile(pc01.logPath(), first + second);
    LabFolderReader reader(lab.path());
    QCOMPARE(read(reader).logs[u"pc-01-pupil.jsonl"_s].runLines.size(), 2);

    QStringList expected;
    if (change == u"shrink") {
        QVERIFY(QFile::resize(pc01.logPath(), first.size()));
        expected = {u"Asel"_s};
    } else if (change == u"replace") {
        // Three lines where there were two: judged by size alone this would pass for growth, and
        // only the last line would be read.
        replaceFile(pc01.logPath(), other + first + second);
        expected = {u"Dana"_s, u"Asel"_s, u"Bota"_s};
    } else {
        QFile log(pc01.logPath());
        QVERIFY(log.open(QIODevice::ReadWrite));
        QVERIFY(log.seek(first.size()));
        QCOMPARE(log.write(other), other.size());
        // The bytes must reach the file before its time is set, or a later write of the buffer
        // would set the time anew.
        QVERIFY(log.flush());
        // As a later write leaves it: the same size, another time of change.
        QVERIFY(log.setFileTime(log.fileTime(QFileDevice::FileModificationTime).addSecs(1),
                                QFileDevice::FileModificationTime));
        log.close();
        expected = {u"Asel"_s, u"Dana"_s};
    }
    const ReadingSeen again = read(reader);
    const LogSeen &log = again.logs.at(u"pc-01-pupil.jsonl"_s);
    QVERIFY(log.restarted);
    QCOMPARE(log.pupils, expected);
    // After a restart the numbers begin at 1 again.
    QCOMPARE(log.runLines.first(), 1);
}

void TestLabFolderReader::unreadableLinesAreSkippedWithTheirNumbers()
{
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    const QByteArray line = pc01.lineOf(Geography, pupil(u"Айгүл"_s), {1, 0, 3});
    const QByteArray overlong(LogLineReader::MaxLineBytes + 10, 'x');
    // Five lines: a run, junk, an overlong line, a run, and an overlong line that has no LF yet.
    appendToFile(pc01.logPath(), line + "not a run\n" + overlong + '\n' + line + overlong);
    LabFolderReader reader(lab.path());

    const ReadingSeen first = read(reader);
    const LogSeen &log = first.logs.at(u"pc-01-pupil.jsonl"_s);
    QCOMPARE(log.runLines, (QList<qint64>{1, 4}));
    QCOMPARE(log.skippedLines, (QList<qint64>{2, 3}));
    QCOMPARE(log.faults, (QList<LogLineFault::Kind>{LogLineFault::NotJson, LogLineFault::TooLong}));
    // An unfinished line already longer than any run is passed over, not kept waiting.
    QVERIFY(!log.waitingLine);

    appendToFile(pc01.logPath(), "tail of it\n" + line);
    const ReadingSeen second = read(reader);
    QCOMPARE(second.logs.at(u"pc-01-pupil.jsonl"_s).skippedLines, QList<qint64>{5});
    QCOMPARE(second.logs.at(u"pc-01-pupil.jsonl"_s).faults, QList<LogLineFault::Kind>{LogLineFault::TooLong});
    QCOMPARE(second.logs.at(u"pc-01-pupil.jsonl"_s).runLines, QList<qint64>{6});
}

void TestLabFolderReader::folderThatGoesAndComesBack_data()
{
    QTest::addColumn<bool>("copiedBack");
    QTest::newRow("the same folder back (a share mounted again)") << false;
    QTest::newRow("a copy of it back") << true;
}

void TestLabFolderReader::folderThatGoesAndComesBack()
{
    QFETCH(bool, copiedBack);
    const QTemporaryDir place;
    const QString folder = place.filePath(u"results"_s);
    const QString away = place.filePath(u"away"_s);
    const LabComputer pc01(folder, u"pc-01"_s);
    pc01.finish(Geography, pupil(u"Айгүл"_s), {1, 0, 3});
    LabFolderReader reader(folder);
    QCOMPARE(read(reader).logs[u"pc-01-pupil.jsonl"_s].runLines.size(), 1);

    QVERIFY(QDir().rename(folder, away));
    const ReadingSeen gone = read(reader);
    QVERIFY(gone.folderProblem);
    // A missing folder is told as one problem of the folder, not as a log gone for each file in
    // it.
    QVERIFY(gone.logs.empty());
    QVERIFY(gone.endedComplete);

    // Renaming the folder back brings back the very same file, while copying makes a new one with
    // equal content; the reader has to tell the two apart.
    if (copiedBack) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(away + u"/pc-01-pupil.jsonl"_s, pc01.logPath()));
    } else {
        QVERIFY(QDir().rename(away, folder));
    }
    // Appended before the next reading, so one reading has to show both whether the old run comes
    // again and that the new one arrives.
    pc01.finish(Geography, pupil(u"Бауыржан"_s), {0, 0, 0});
    const ReadingSeen back = read(reader);
    QVERIFY(!back.folderProblem);
    const LogSeen &log = back.logs.at(u"pc-01-pupil.jsonl"_s);
    // A copy is another file: read again whole, so that the caller can drop what it had of it.
    QCOMPARE(log.restarted, copiedBack);
    QCOMPARE(log.pupils, copiedBack ? (QStringList{u"Айгүл"_s, u"Бауыржан"_s}) : QStringList{u"Бауыржан"_s});
}

void TestLabFolderReader::logGoneFromTheFolderKeepsItsRuns()
{
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    pc01.finish(Geography, pupil(u"Айгүл"_s), {1, 0, 3});
    LabFolderReader reader(lab.path());
    read(reader);

    // A rename keeps the file itself, so what returns under the old name below is the log already
    // read, not a copy.
    QVERIFY(QFile::rename(pc01.logPath(), lab.filePath(u"moved.txt"_s)));
    const ReadingSeen gone = read(reader);
    const LogSeen &log = gone.logs.at(u"pc-01-pupil.jsonl"_s);
    QVERIFY(log.unreachable);
    QVERIFY(!log.restarted);
    QVERIFY(read(reader).logs.empty()); // said once

    QVERIFY(QFile::rename(lab.filePath(u"moved.txt"_s), pc01.logPath()));
    // The return is news even without new lines: the log has an entry, no longer unreachable, and
    // its old run is not given twice.
    const ReadingSeen back = read(reader);
    QVERIFY(!back.logs.at(u"pc-01-pupil.jsonl"_s).unreachable);
    QVERIFY(back.logs.at(u"pc-01-pupil.jsonl"_s).runLines.isEmpty());
}

void TestLabFolderReader::notAnOrdinaryFileIsNotRead()
{
    const QTemporaryDir lab;
#ifdef _WIN32
    // A pipe or a device lives in no folder here; a log another program holds open, sharing it with
    // nobody, cannot be read either.
    const std::wstring held = QDir::toNativeSeparators(lab.filePath(u"held.jsonl"_s)).toStdWString();
    const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(holder != INVALID_HANDLE_VALUE);
    // Declared after the temporary folder, so it runs first: Windows would not delete the file
    // while this handle is open.
    const auto release = qScopeGuard([holder] { CloseHandle(holder); });
#else
    // Opening a FIFO to read blocks until a writer comes, and /dev/zero never ends, so a reader
    // that took either for a log would hang here.
    QVERIFY(::mkfifo(QFile::encodeName(lab.filePath(u"fifo.jsonl"_s)).constData(), 0600) == 0);
    QVERIFY(QFile::link(u"/dev/zero"_s, lab.filePath(u"zero.jsonl"_s)));
#endif
    QVERIFY(QDir(lab.path()).mkdir(u"folder.jsonl"_s));
    LabFolderReader reader(lab.path());
    const ReadingSeen seen = read(reader);
    QVERIFY(seen.endedComplete);
    // An entry for such a name is allowed, as long as it brings no lines, read or skipped.
    for (const auto &[name, log] : seen.logs)
        QVERIFY2(log.runLines.isEmpty() && log.skippedLines.isEmpty(), qPrintable(name));
}

void TestLabFolderReader::largeLogComesInPartsInTheOrderOfItsLines()
{
    const QTemporaryDir lab;
    const LabComputer pc01(lab.path(), u"pc-01"_s);
    const QByteArray line = pc01.lineOf(Geography, pupil(u"Айгүл"_s), {1, 0, 3});
    // More than the chunks of one round on the most threads the reader takes.
    const int lines = int((40 << 20) / line.size());
    // 40 << 20 is 41,943,040 bytes; with a line of 400 bytes, for example, that makes 104,857
    // lines.
    appendToFile(pc01.logPath(), line.repeated(lines));
    LabFolderReader reader(lab.path());

    const ReadingSeen seen = read(reader);
    QVERIFY(seen.parts > 1);
    QVERIFY(seen.progressRose);
    QVERIFY(seen.endedComplete);
    const QList<qint64> &numbers = seen.logs.at(u"pc-01-pupil.jsonl"_s).runLines;
    QCOMPARE(numbers.size(), lines);
    // As read() does not sort, this proves that no line is lost, repeated or out of place, also
    // where one part meets the next.
    for (qsizetype at = 0; at < numbers.size(); ++at)
        QCOMPARE(numbers[at], at + 1);
}

// Needs no GUI. The moc file is included below because the Q_OBJECT class is declared in this
// source file, not in a header.
QTEST_GUILESS_MAIN(TestLabFolderReader)
#include "tst_lab_folder_reader.moc"
