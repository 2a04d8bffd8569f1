// talmir-convert's command line: options, exit statuses, and what is written where.

#include "ConvertCommand.h"
#include "ToolRun.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the converter's command line with lists of arguments and checks the exit status, the
// bytes on standard output, the text on standard error and the files left on disk. Most slots call
// runConvertCommand inside the test process through run; the last one starts the real executable,
// because it needs a process with its own file-size limit. One temporary folder serves all slots,
// so files written by one are still there for the next.
const QByteArray Aiken = "Capital?\nA) Almaty\nB) Astana\nC) Shymkent\nANSWER: B\n"_ba;

using Run = ToolRun<ToolExit>;

// Puts the program name in front, where a real argument list has it. Whether standard output is a
// terminal is passed in as a flag, so that case needs no real terminal.
Run run(const QStringList &arguments, bool outIsTerminal = false)
{
    return runTool([&](QIODevice &out, QIODevice &err) {
        return runConvertCommand(QStringList{u"talmir-convert"_s} + arguments, out, err, outIsTerminal);
    });
}

} // namespace

class TestConvertCommand : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test and each data row, so a folder that could not be created
    // is reported there and not as a puzzling read error later.
    void init() { QVERIFY(m_dir.isValid()); }
    void badUsage_data();
    void badUsage();
    void writesOutOnlyWhenAllowed();
    void exitStatuses();
    void codePageNotToTerminal();
    void fileSizeLimitLeavesTheOldFile();

private:
    // Returns the full path, so the result can go straight into an argument list. A failure aborts
    // the run, because QVERIFY's plain return does not fit a function that returns a value. The
    // file is closed on return, before the command reads it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return file.fileName();
    }

    QTemporaryDir m_dir;
};

// Options appear both as "--from=moodle" and as "--thresholds" followed by its value, so the two
// spellings are covered.
void TestConvertCommand::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mistake"); // said on the first line, before the usage
    QTest::newRow("no input") << QStringList{u"--to"_s, u"gift"_s} << u"no file of questions given"_s;
    QTest::newRow("two inputs") << QStringList{u"a.txt"_s, u"b.txt"_s}
                                << u"a second file \"b.txt\": one file is converted at a time"_s;
    QTest::newRow("unknown format") << QStringList{u"--from=moodle"_s, u"a.txt"_s}
                                    << u"--from: bad value \"moodle\""_s;
    QTest::newRow("thresholds not three numbers")
        << QStringList{u"--thresholds"_s, u"50,70"_s, u"a.txt"_s} << u"--thresholds: bad value \"50,70\""_s;
    QTest::newRow("minutes not a number")
        << QStringList{u"--minutes=ten"_s, u"a.txt"_s} << u"--minutes: bad value \"ten\""_s;
    QTest::newRow("option without its value") << QStringList{u"a.txt"_s, u"-o"_s} << u"-o needs a value"_s;
    QTest::newRow("unknown option") << QStringList{u"--force"_s, u"a.txt"_s}
                                    << u"unknown option \"--force\""_s;
}

void TestConvertCommand::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mistake);
    // The language goes in front so that a row's own arguments stay last: "-o needs a value"
    // depends on -o being the final one.
    const Run result = run(QStringList{u"--lang"_s, u"en"_s} + arguments);
    QCOMPARE(result.status, ToolExit::BadUsage);
    QVERIFY(result.bytes.isEmpty());
    // The mistake must be the whole first line, with the usage right after it.
    QVERIFY2(result.err.startsWith(mistake + u"\nUsage: talmir-convert"_s), qPrintable(result.err));
}

void TestConvertCommand::writesOutOnlyWhenAllowed()
{
    const QString input = write(u"in.txt"_s, Aiken);
    const QString output = m_dir.filePath(u"out.txt"_s);

    // Written to -o, nothing on standard output; the defaults are said on standard error.
    const Run written = run({input, u"-o"_s, output});
    QCOMPARE(written.status, ToolExit::Done);
    QVERIFY(written.bytes.isEmpty());
    QVERIFY(written.err.contains(u"пороги оценок 50, 70, 85 — по умолчанию"));
    QVERIFY(written.err.contains(u"время на тест 30 мин — по умолчанию"));
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    QVERIFY(before.startsWith("2\r\nCapital?\r\n"));
    QVERIFY(before.endsWith("\r\n50\r\n70\r\n85\r\n30\r\n"));
    file.close();

    // A refused result leaves the earlier file as it was.
    const Run refused = run({input, u"--thresholds=90,70,50"_s, u"-o"_s, output});
    QCOMPARE(refused.status, ToolExit::Failed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();

    // A FIFO or a device named as -o is refused, not replaced by a file: as root, -o /dev/null
    // would otherwise leave a file in its place.
#ifdef _WIN32
    const QString fifo = u"NUL"_s; // a pipe lives in no folder here
#else
    const QString fifo = m_dir.filePath(u"fifo.txt"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
#endif
    const Run intoFifo = run({u"--lang=en"_s, input, u"-o"_s, fifo});
    QCOMPARE(intoFifo.status, ToolExit::Failed);
    QVERIFY2(intoFifo.err.contains(
                 u"cannot write %1: not an ordinary file but a pipe, a device or a folder"_s.arg(fifo)),
             qPrintable(intoFifo.err));
    QVERIFY(!QFileInfo(fifo).isFile());

    // The input named as -o, by its own name or through a link, is left as it was.
    const QString bank = write(u"bank.gift"_s, "// a comment\nCapital? {~Almaty =Astana ~Shymkent}\n"_ba);
#ifdef _WIN32
    const QStringList sameFiles = {bank}; // a link an ordinary account can make here is a shortcut file
#else
    QVERIFY(QFile::link(bank, m_dir.filePath(u"link.gift"_s)));
    const QStringList sameFiles = {bank, m_dir.filePath(u"link.gift"_s)};
#endif
    for (const QString &sameFile : sameFiles) {
        const Run overInput = run({u"--lang=en"_s, bank, u"-o"_s, sameFile});
        QCOMPARE(overInput.status, ToolExit::Failed);
        QVERIFY2(overInput.err.contains(u"it is the file being read"_s), qPrintable(overInput.err));
    }
    QFile bankFile(bank);
    QVERIFY(bankFile.open(QIODevice::ReadOnly));
    QVERIFY(bankFile.readAll().startsWith("// a comment\n"));

    // "--" ends the options: a file named like one is read.
    const QString dashed = write(u"-o"_s, Aiken);
    QDir::setCurrent(m_dir.path());
    const Run afterDashes = run({u"--to"_s, u"gift"_s, u"--"_s, u"-o"_s});
    QCOMPARE(afterDashes.status, ToolExit::Done);
    QVERIFY(afterDashes.bytes.startsWith("Capital? {"));
}

void TestConvertCommand::exitStatuses()
{
    const Run skipped =
        run({write(u"skip.txt"_s, Aiken + "\nTwo?\nA) a\nB) b\nANSWER: A\n"), u"--edition=untimed"_s});
    QCOMPARE(skipped.status, ToolExit::Remarks);
    QVERIFY(skipped.bytes.endsWith("\r\n50\r\n70\r\n85\r\n"));
    QVERIFY(skipped.err.contains(u"строка 7: вопрос пропущен"));

    const Run nothingLeft = run({write(u"none.txt"_s, "Two?\nA) a\nB) b\nANSWER: A\n"), u"--lang=en"_s});
    // Skipping some questions gives Remarks, but skipping all of them is a failure with nothing
    // written.
    QCOMPARE(nothingLeft.status, ToolExit::Failed);
    QVERIFY(nothingLeft.bytes.isEmpty());
    QVERIFY(nothingLeft.err.contains(u"nothing written: no question is left"));

    const Run missing = run({m_dir.filePath(u"missing.txt"_s), u"--lang"_s, u"en"_s});
    QCOMPARE(missing.status, ToolExit::Failed);
    QVERIFY(missing.err.startsWith(u"cannot read "));

    // A name that carries control characters is printed with "?" in their place.
    const Run named = run({m_dir.filePath(u"bad\x1b[2Jname.txt"_s)});
    // A raw escape character in a message could steer the terminal that shows it.
    QVERIFY(!named.err.contains(u'\x1b'));
}

void TestConvertCommand::codePageNotToTerminal()
{
    const QString input = write(u"in.txt"_s, Aiken);
    // The same command without the flag would write its bytes; here it must fail and advise -o.
    const Run terminal = run({input, u"--lang=en"_s}, true);
    QCOMPARE(terminal.status, ToolExit::Failed);
    QVERIFY(terminal.bytes.isEmpty());
    QVERIFY(terminal.err.contains(u"give -o FILE"));

    // UTF-8 and Moodle's formats are text a terminal shows.
    QCOMPARE(run({input, u"--encoding=utf-8"_s}, true).status, ToolExit::Done);
    QCOMPARE(run({input, u"--to=aiken"_s}, true).status, ToolExit::Done);
}

// The tool itself, with a file-size limit below its result: it lives, says why, and the file that
// was there stays whole.
void TestConvertCommand::fileSizeLimitLeavesTheOldFile()
{
#ifdef _WIN32
    QSKIP("Windows has no file-size limit");
#else
    QByteArray many;
    for (int q = 0; q < 50; ++q)
        many += Aiken + '\n';
    const QString input = write(u"many.txt"_s, many);
    const QString output = write(u"old.txt"_s, "old"_ba);
    const auto files = [this] { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); };
    const QStringList before = files();

    QProcess tool;
    tool.setChildProcessModifier([] {
        constexpr rlim_t Limit = 1024;
        const rlimit fileSize{Limit, Limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    });
    tool.start(QStringLiteral(TALMIR_CONVERT), {u"--lang=en"_s, u"--to=aiken"_s, u"-o"_s, output, input});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), int(ToolExit::Failed));
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()).trimmed(),
             u"cannot write %1: %2"_s.arg(output, qt_error_string(EFBIG)));
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "old"_ba);
    QCOMPARE(files(), before); // no scratch file left behind
#endif
}

QTEST_GUILESS_MAIN(TestConvertCommand)
#include "tst_convert_command.moc"
