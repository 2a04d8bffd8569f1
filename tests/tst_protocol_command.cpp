// talmir-protocol as the teacher runs it: which files it reads, what it prints where, and the exit
// status that tells a script whether everything was read.

#include "FakeClock.h"
#include "NamedPipe.h"
#include "ProtocolCommand.h"
#include "ProtocolRecord.h"
#include "PupilRecord.h"
#include "TestFiles.h"
#include "TestState.h"
#include "ToolRun.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs the command in process on protocol files made by composeProtocolRecord, so the reader is
// tested against what the writer produces. record() gives the bytes of one finished test, and the
// tests join, cut or repeat them in a ScratchHome. run() then captures status, output and errors
// in one Run, and dataLines() strips the table's heading before rows are counted. Records differ
// just in date and name, so the other expected figures are fixed: 7 of 10 right is 70 percent, and
// 08:00:00 to 08:20:00 is 20 minutes.
QByteArray record(QDate date, const QString &name)
{
    TestState state;
    state.RussianMode = TestState::RussianChosen;
    state.QuestionCount = 10;
    state.CorrectCount = 7;
    PupilRecord pupil;
    pupil.PupilClass = u"9"_s;
    pupil.PupilLetter = u"Б"_s;
    pupil.PupilName = name;
    pupil.PupilSchool = u"12"_s;
    pupil.StartTime = u"08:00:00"_s;
    // The grade carries a trailing blank into the record; csvOnRequest expects it back as a bare
    // 4, so the reader has to drop the blank.
    pupil.Grade = u"4 "_s;
    FakeClock clock;
    clock.date = date;
    clock.time = QTime(8, 20, 0);
    return composeProtocolRecord(state, pupil, clock);
}

using Run = ToolRun<ToolExit>;

// The tool's name goes first, in the place of argv[0], so callers list just the arguments that
// follow it.
Run run(const QStringList &arguments)
{
    return runTool([&](QIODevice &out, QIODevice &err) {
        return runProtocolCommand(QStringList{u"talmir-protocol"_s} + arguments, out, err);
    });
}

// The table's data lines (the header is the first line).
QStringList dataLines(const QString &table)
{
    // Skipping empty parts drops the piece after the last line break, which would otherwise count
    // as a row. Empty output gives an empty list here, and mid(1) of that is empty too.
    QStringList lines = table.split(u'\n', Qt::SkipEmptyParts);
    return lines.mid(1);
}

} // namespace

class TestProtocolCommand : public QObject
{
    Q_OBJECT

private slots:
    void exitStatusSaysWhatWasRead_data();
    void exitStatusSaysWhatWasRead();
    void readsTheProgramsOwnProtocolFileByDefault();
    void sinceKeepsRecordsFromThatDateOn();
    void severalFilesNameTheFileOfEachRow();
    void csvOnRequest();
    void speaksRussianUnlessAskedForAnother_data();
    void speaksRussianUnlessAskedForAnother();
    void helpGoesToStandardOutput();
    void refusesFifoWithoutWaitingForAWriter();
    void messagesQuotePathsSafely();
};

void TestProtocolCommand::exitStatusSaysWhatWasRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // -1 means that standard output must stay wholly empty, without even a heading; 0 would still
    // allow a heading line.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("error"); // a part of what goes to standard error

    // The expected texts are parts that read the same in both languages.
    QTest::newRow("intact file") << QStringList{u"good"_s} << int(ToolExit::Done) << 2 << QString();
    QTest::newRow("damaged record") << QStringList{u"damaged"_s} << int(ToolExit::Remarks) << 1
                                    << u"damaged:9: "_s;
    QTest::newRow("missing file") << QStringList{u"missing"_s} << int(ToolExit::Failed) << -1
                                  << u"missing: "_s;
    QTest::newRow("one of two files missing")
        << QStringList{u"missing"_s, u"good"_s} << int(ToolExit::Remarks) << 2 << u"missing: "_s;
    QTest::newRow("unknown option") << QStringList{u"--tsv"_s, u"good"_s} << int(ToolExit::BadUsage) << -1
                                    << u"--tsv"_s;
    QTest::newRow("since without a date")
        << QStringList{u"good"_s, u"--since"_s} << int(ToolExit::BadUsage) << -1 << u"talmir-protocol ["_s;
    // The option takes year-month-day; month-day-year, as the record writes its dates, must be
    // refused rather than read as some other day.
    QTest::newRow("since with a date in the record's order")
        << QStringList{u"--since=12-22-2026"_s, u"good"_s} << int(ToolExit::BadUsage) << -1
        << u"12-22-2026"_s;
    QTest::newRow("language that is not offered")
        << QStringList{u"--lang"_s, u"fr"_s, u"good"_s} << int(ToolExit::BadUsage) << -1 << u"fr"_s;
#ifdef _WIN32
    const QString device = u"NUL"_s;
#else
    // Reading this to its end would never finish, so the row passes only if the command refuses
    // the device before reading its content.
    const QString device = u"/dev/zero"_s; // endless
#endif
    QTest::newRow("a device, then a sound file")
        << QStringList{device, u"good"_s} << int(ToolExit::Remarks) << 2
        << device + u": cannot read: not an ordinary file but a pipe, a device or a folder"_s;
    QTest::newRow("a folder") << QStringList{u"/"_s} << int(ToolExit::Failed) << -1
                              << u"/: cannot read: not an ordinary file"_s;
    // Behind "--" the text is a file name, so the missing file gives Failed. Were it still taken
    // as the option, the command would have no file named.
    QTest::newRow("a file named like an option, after --")
        << QStringList{u"--"_s, u"--csv"_s} << int(ToolExit::Failed) << -1 << u"--csv: "_s;
}

void TestProtocolCommand::exitStatusSaysWhatWasRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(int, rows);
    QFETCH(QString, error);

    const ScratchHome home;
    const QByteArray first = record(QDate(2026, 12, 21), u"Иванов"_s);
    const QByteArray second = record(QDate(2026, 12, 22), u"Петров"_s);
    home.write(u"good"_s, first + second);
    // Half the bytes of a record leave it short of its eight lines, while the whole record before
    // it must still give its row.
    home.write(u"damaged"_s, first + second.left(second.size() / 2));
    for (QString &argument : arguments) {
        // Plain names become paths in the scratch folder; options, absolute paths and the Windows
        // device stay as written. An option's separate value is prefixed as well, so a value that
        // must arrive unchanged is written in one piece, as in --since=12-22-2026.
        if (!argument.startsWith(u'-') && !argument.startsWith(u'/') && argument != u"NUL")
            argument = home.path() + u'/' + argument;
    }

    // The language goes first because a row may hold "--", after which --lang=en would be taken
    // for a file name.
    const Run result = run(QStringList{u"--lang=en"_s} + arguments);

    QCOMPARE(int(result.status), status);
    if (rows >= 0)
        QCOMPARE(dataLines(result.out).size(), rows);
    else
        QVERIFY(result.out.isEmpty());
    if (error.isEmpty())
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    else
        QVERIFY2(result.err.contains(error), qPrintable(result.err));
}

void TestProtocolCommand::readsTheProgramsOwnProtocolFileByDefault()
{
    const ScratchHome home;
    // Code page 1251 has no Қ, so the record stores it as a placement byte. Finding the real
    // letter in the row shows that the reader turns it back.
    home.write(u"talmir/drive_c/Protokol.txt"_s, record(QDate(2026, 12, 22), u"Қуаныш"_s));

    const Run result = run({});

    QCOMPARE(result.status, ToolExit::Done);
    const QStringList rows = dataLines(result.out);
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows[0].contains(u"Қуаныш"_s), qPrintable(rows[0]));
}

// The given day itself is included: of 20 December, 22 December and 5 January the last two stay.
// The record of the next year shows that dates are compared as dates, since as month-first text
// 01-05-2027 would sort before 12-22-2026.
void TestProtocolCommand::sinceKeepsRecordsFromThatDateOn()
{
    const ScratchHome home;
    const QString path = home.write(u"p.txt"_s, record(QDate(2026, 12, 20), u"Раньше"_s) +
                                                    record(QDate(2026, 12, 22), u"Вовремя"_s) +
                                                    record(QDate(2027, 1, 5), u"Позже"_s));

    const Run result = run({path, u"--since"_s, u"2026-12-22"_s});

    QCOMPARE(result.status, ToolExit::Done);
    const QStringList rows = dataLines(result.out);
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[0].contains(u"Вовремя"_s));
    QVERIFY(rows[1].contains(u"Позже"_s));
}

void TestProtocolCommand::severalFilesNameTheFileOfEachRow()
{
    const ScratchHome home;
    const QString first = home.write(u"room1.txt"_s, record(QDate(2026, 12, 22), u"Первый"_s));
    const QString second = home.write(u"room2.txt"_s, record(QDate(2026, 12, 22), u"Второй"_s));

    const Run result = run({first, second, u"--csv"_s});

    QCOMPARE(result.status, ToolExit::Done);
    const QStringList lines = result.out.split(u"\r\n"_s, Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // The file column appears when several files are read; csvOnRequest reads one, and its heading
    // ends at the line column. Line numbers start again at 1 in each file.
    QVERIFY(lines[0].endsWith(u",строка,файл"_s));
    QVERIFY(lines[1].endsWith(u",1,"_s + first));
    QVERIFY(lines[2].endsWith(u",1,"_s + second));
}

void TestProtocolCommand::csvOnRequest()
{
    const ScratchHome home;
    const QString path = home.write(u"p.txt"_s, record(QDate(2026, 12, 22), u"Иванов, Иван"_s));

    const Run result = run({u"--csv"_s, path});

    QCOMPARE(result.status, ToolExit::Done);
    // The raw bytes are compared, so the byte order mark and the CR LF line ends count. The comma
    // inside the name forces quotes around that field, and the last 1 is the line where the record
    // starts.
    QCOMPARE(
        result.bytes,
        u"\uFEFFдата,начало,конец,минут,класс,литер,школа,ФИО,вопросов,правильных,процент,оценка,строка\r\n"
        "2026-12-22,08:00:00,08:20:00,20,9,Б,12,\"Иванов, Иван\",10,7,70,4,1\r\n"_s.toUtf8());
}

void TestProtocolCommand::speaksRussianUnlessAskedForAnother_data()
{
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("error");

    // The two blanks after the heading are the table's column padding; in CSV a comma would
    // follow, so the row also shows that the table is the default.
    QTest::newRow("by default") << QStringList{} << u"дата  "_s
                                << u":9: пропущено: запись оборвана: строк 3 из 8"_s;
    QTest::newRow("ru") << QStringList{u"--lang=ru"_s} << u"дата  "_s << u":9: пропущено: запись оборвана"_s;
    QTest::newRow("en") << QStringList{u"--lang"_s, u"en"_s} << u"date  "_s
                        << u":9: skipped: record cut short: 3 of 8 lines"_s;
    QTest::newRow("kk, in real Kazakh letters")
        << QStringList{u"--lang=kk"_s} << u"күні  "_s
        << u":9: өткізіп жіберілді: жазба үзілген: 8 жолдың 3 жолы ғана бар"_s;
}

void TestProtocolCommand::speaksRussianUnlessAskedForAnother()
{
    QFETCH(QStringList, language);
    QFETCH(QString, header);
    QFETCH(QString, error);

    const ScratchHome home;
    const QByteArray whole = record(QDate(2026, 12, 22), u"Иванов"_s);
    const QString path = home.write(u"p.txt"_s, whole + whole.split('\n').mid(0, 3).join('\n'));

    const Run result = run(QStringList{path} + language);

    QCOMPARE(result.status, ToolExit::Remarks);
    QVERIFY2(result.out.startsWith(header), qPrintable(result.out));
    QVERIFY2(result.err.contains(error), qPrintable(result.err));
}

void TestProtocolCommand::helpGoesToStandardOutput()
{
    const ScratchHome home;
    const Run result = run({u"--help"_s, u"--lang=en"_s});
    QCOMPARE(result.status, ToolExit::Done);
    QVERIFY(result.err.isEmpty());
    QVERIFY2(result.out.startsWith(u"Usage: talmir-protocol"_s), qPrintable(result.out));
    QVERIFY2(result.out.contains(home.path() + u"/talmir/drive_c/Protokol.txt"_s), qPrintable(result.out));
}

// Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
// here. The time limit turns such a wait into a failed check.
void TestProtocolCommand::refusesFifoWithoutWaitingForAWriter()
{
    const NamedPipe pipe(u"Protokol.txt"_s);
    QVERIFY(pipe.made());
    Run result;
    QVERIFY(pipe.returnsWithin(5s, [&] { result = run({u"--lang=en"_s, pipe.path()}); }));
    QCOMPARE(result.status, ToolExit::Failed);
    QCOMPARE(result.err,
             pipe.path() + u": cannot read: not an ordinary file but a pipe, a device or a folder\n"_s);
}

// A path is quoted as it is, but for its control characters: "%1" and "%2" in it are not filled in
// as the message's own places, and an escape sequence shows as "?".
void TestProtocolCommand::messagesQuotePathsSafely()
{
    const ScratchHome home;
    const QByteArray second = record(QDate(2026, 12, 22), u"Петров"_s);
#ifdef _WIN32
    // A Windows name holds no control character: only the missing file's name has one.
    const QString damaged = home.write(u"%2 и %1.txt"_s, second.left(second.size() / 2));
    const QString shown = damaged;
#else
    // Just the escape character is replaced: "\x1b[2J", which clears a terminal, shows as "?[2J",
    // and the %2 and %1 stay as typed.
    const QString damaged = home.write(u"%2 и %1\x1b[2J.txt"_s, second.left(second.size() / 2));
    const QString shown = home.path() + u"/%2 и %1?[2J.txt"_s;
#endif

    const Run result = run({u"--lang=en"_s, damaged, home.path() + u"/%1\x1b]0;x\x07"_s});

    // The first file could be opened though it held no whole record, so the outcome is Remarks and
    // not Failed, even with the second file missing.
    QCOMPARE(result.status, ToolExit::Remarks);
    const QStringList messages = result.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[0].startsWith(shown + u":1: skipped: record cut short: "_s), qPrintable(messages[0]));
#ifdef _WIN32
    // Windows says the name cannot be one, in its own words.
    QVERIFY2(messages[1].startsWith(home.path() + u"/%1?]0;x?: cannot read: "_s), qPrintable(messages[1]));
#else
    QCOMPARE(messages[1], home.path() + u"/%1?]0;x?: cannot read: "_s + qt_error_string(ENOENT));
#endif
}

QTEST_GUILESS_MAIN(TestProtocolCommand)
#include "tst_protocol_command.moc"
