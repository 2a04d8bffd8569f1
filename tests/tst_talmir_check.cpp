// talmir-check: what it finds in a test file, and how it reports it.

#include "CheckReport.h"
#include "EditionByName.h"
#include "FileCheck.h"
#include "NamedPipe.h"
#include "TestFileText.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// QTest keeps its data columns as metatypes, and both of these types head a column:
// findings_data() hands over an Edition, and editionByFileName_data() a std::optional<Edition> as
// well. A row has to stream exactly the type its column was declared with.
Q_DECLARE_METATYPE(Edition)
Q_DECLARE_METATYPE(std::optional<Edition>)

namespace {

QStringList record(const QString &key, const QString &question = "Q", const QString &d = "D",
                   const QString &e = "E")
{
    return {key, question, "A", "B", "C", d, e};
}

// Two sound questions, then `trailer`.
QStringList twoQuestions(const QStringList &trailer)
{
    return record("1") + record("2") + trailer;
}

// The thresholds for the grades 3, 4 and 5, then the minutes, a line the untimed edition does not
// have.
const QStringList TimedTrailer{"50", "70", "85", "10"};

// One record more than the 99 questions a test may have, 700 lines in all. There is no trailer, so
// that a caller can add one or leave it out.
QStringList hundredRecords()
{
    QStringList lines;
    for (int q = 0; q < 100; ++q)
        lines += record("1");
    return lines;
}

// Gives a problem the form the expected lists are written in, such as "L8 warning: ..."; a problem
// of the whole file has no line and shows as "L-". The three values go into one arg() call, so a
// "%1" quoted in a message is not taken for a place to fill.
QString describe(const CheckProblem &problem)
{
    // Indexed by the severity's number, so the words have to stand in the order of
    // CheckProblem::Severity.
    static const char *const severities[] = {"error", "warning", "note"};
    return QStringLiteral("L%1 %2: %3")
        .arg(problem.line ? QString::number(*problem.line) : QStringLiteral("-"),
             severities[static_cast<int>(problem.severity)], problem.message);
}

} // namespace

// Tests the checker at two levels. Findings, editions, counts and the Russian report come from
// calling its functions directly; JSON, exit status, control characters and refused files come
// from running the program TALMIR_CHECK and reading its output and exit code. A slot ending in
// _data fills the table for the slot of the same name, which then runs once for each row.
class TestTalmirCheck : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void editionByFileName_data();
    void editionByFileName();
    void overlongFileIsCountedWhereReadingStopped();
    void refusedFilesAreCounted_data();
    void refusedFilesAreCounted();
    void russianByDefault();
    void jsonObjectPerFile();
    void exitStatus_data();
    void exitStatus();
    void reportShowsControlCharactersAsQuestionMarks();
    void refusesWhatIsNotATestFile_data();
    void refusesWhatIsNotATestFile();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // One folder serves the whole run, so the files of earlier tests are still in it.
    // "missing.txt" has to stay a name that no test writes.
    QTemporaryDir m_dir;
};

// Puts the bytes into the scratch folder and returns the full path. A name may be used again,
// since opening for writing empties an older file. A failure ends the whole run through qFatal():
// QVERIFY expands to a bare return, which does not compile in a function that returns a value.
QString TestTalmirCheck::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return file.fileName();
}

// Warnings and notes leave `loads` true; the rows with an error have it false. `expected` has to
// list the problems in the checker's order and leave none out, because findings() compares the
// counts too.
void TestTalmirCheck::findings_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QStringList>("expected"); // each problem's description starts so

    const Edition timed = Edition::Timed;
    const Edition untimed = Edition::Untimed;
    QTest::newRow("sound timed file")
        << timed << testFileBytes(twoQuestions(TimedTrailer)) << true << QStringList{};
    QTest::newRow("sound untimed file")
        << untimed << testFileBytes(twoQuestions({"50", "70", "85"})) << true << QStringList{};
    QTest::newRow("key beyond 5") << timed << testFileBytes(record("6") + record("2") + TimedTrailer) << true
                                  << QStringList{"L1 warning: the answer key \"6\" reads as 6"};
    QTest::newRow("key not whole") << timed << testFileBytes(record("1") + record("2.5") + TimedTrailer)
                                   << true << QStringList{"L8 warning: the answer key \"2.5\" reads as 2.5"};
    QTest::newRow("key 0 from a letter")
        << timed << testFileBytes(record("B") + record("2") + TimedTrailer) << true
        << QStringList{"L1 warning: the answer key \"B\" reads as 0"};
    // The plain mark "н" says that the question has no such answer. By itself it brings no
    // problem: the warning is for the key 4, which then points at nothing.
    QTest::newRow("key points at a missing D")
        << timed << testFileBytes(record("4", "Q", "н", "н") + record("2") + TimedTrailer) << true
        << QStringList{"L1 warning: the answer key 4 points at answer D"};
    QTest::newRow("key points at a missing E")
        << timed << testFileBytes(record("1") + record("5", "Q", "D", "н") + TimedTrailer) << true
        << QStringList{"L8 warning: the answer key 5 points at answer E"};
    // Near misses of the mark: a blank before it, a capital letter, and a Latin H that looks like
    // that capital. They count as answers to show, so the file loads with a warning at each of the
    // three lines.
    QTest::newRow("no-answer marks that show as answers")
        << timed << testFileBytes(record("1", "Q", " н", "Н") + record("2", "Q", "D", "H") + TimedTrailer)
        << true
        << QStringList{"L6 warning: \" н\" looks like", "L7 warning: \"Н\" looks like",
                       "L14 warning: \"H\" looks like"};
    QTest::newRow("empty question and answer")
        << timed << testFileBytes(record("1", " ") + record("2", "Q", "") + TimedTrailer) << true
        << QStringList{"L2 warning: the question text is empty", "L13 warning: answer D is empty"};
    // Equal thresholds are in order; it takes a smaller one after a larger one to be reported.
    QTest::newRow("the same threshold for 4 and 5")
        << timed << testFileBytes(twoQuestions({"50", "70", "70", "10"})) << true << QStringList{};
    QTest::newRow("thresholds out of order")
        << timed << testFileBytes(twoQuestions({"70", "50", "85", "10"})) << true
        << QStringList{"L15 warning: the grade thresholds are out of order"};
    QTest::newRow("100 reads as 10") << timed << testFileBytes(twoQuestions({"50", "70", "100", "10"}))
                                     << true
                                     << QStringList{
                                            "L15 warning: the grade thresholds are out of order",
                                            "L17 warning: the line \"100\" is longer than two characters"};
    QTest::newRow("negative threshold") << untimed << testFileBytes(twoQuestions({"-5", "70", "85"})) << true
                                        << QStringList{"L15 warning: the threshold -5 is outside 0..99"};
    QTest::newRow("empty minutes line is no line after the trailer")
        << timed << testFileBytes(twoQuestions({"50", "70", "85", ""})) << true
        << QStringList{"L18 warning: the time limit reads as 0"};
    QTest::newRow("negative minutes")
        << timed << testFileBytes(twoQuestions({"50", "70", "85", "-5"})) << true
        << QStringList{"L18 warning: the time limit reads as -5 minutes: the count stops"};
    QTest::newRow("a fraction of a minute")
        << timed << testFileBytes(twoQuestions({"50", "70", "85", ".5"})) << true
        << QStringList{"L18 warning: the time limit reads as 0.5 minutes: the count stops"};
    QTest::newRow("minutes read by the untimed edition: no time limit")
        << untimed << testFileBytes(twoQuestions({"50", "70", "85", "-5"})) << true
        << QStringList{
               "L15 warning: the last whole question is followed by 4 lines, but the trailer takes 3 lines",
               "L16 warning: the grade thresholds are out of order",
               "L18 warning: the threshold -5 is outside 0..99"};
    QTest::newRow("third threshold 0 warns on loading")
        << untimed << testFileBytes(twoQuestions({"50", "70", "x"})) << true
        << QStringList{"L15 warning: the grade thresholds are out of order",
                       "L17 warning: the third threshold reads as 0"};
    // The extra line makes 19 and moves the trailer down by one: 70, 85 and 10 become the
    // thresholds, and the empty line becomes the minutes, 0. In the row with an empty minutes line
    // the number of lines is right, so the time limit alone is reported.
    QTest::newRow("empty line after a timed trailer")
        << timed << testFileBytes(twoQuestions(TimedTrailer) << "") << true
        << QStringList{
               "L15 warning: the last whole question is followed by 5 lines, but the trailer takes 4 lines",
               "L16 warning: the grade thresholds are out of order", "L19 warning: the time limit reads as 0",
               "L19 warning: an empty line at the end"};
    QTest::newRow("timed trailer read by the untimed edition")
        << untimed << testFileBytes(twoQuestions(TimedTrailer)) << true
        << QStringList{
               "L15 warning: the last whole question is followed by 4 lines, but the trailer takes 3 lines",
               "L16 warning: the grade thresholds are out of order"};
    QTest::newRow("LF line ends: a note only") << timed << testFileBytes(twoQuestions(TimedTrailer), "\n")
                                               << true << QStringList{"L- note: the lines end in line feeds"};
    QTest::newRow("UTF-8: a note only")
        << timed << (record("1", "Вопрос") + record("2") + TimedTrailer).join("\r\n").toUtf8() << true
        << QStringList{"L- note: the file is in UTF-8"};
    QTest::newRow("too few lines") << timed << testFileBytes({"50", "70"}) << false
                                   << QStringList{"L- error: the file holds no question"};
    QTest::newRow("no question") << timed << testFileBytes({"50", "70", "85", "10"}) << false
                                 << QStringList{"L- error: the file holds no question"};
    QTest::newRow("100 questions") << untimed
                                   << testFileBytes(hundredRecords() + QStringList{"50", "70", "85"}) << false
                                   << QStringList{"L- error: 100 questions; the program takes at most 99"};
    // The excess has to be seen without a trailer too. Taking three lines off for one would leave
    // 697 of the 700, which is 99 whole records, and the file would seem to fit.
    QTest::newRow("100 records, no trailer")
        << untimed << testFileBytes(hundredRecords()) << false
        << QStringList{"L- error: 100 questions; the program takes at most 99"};
    QTest::newRow("more than 32767 lines")
        << untimed << QByteArray("5\r").repeated(40000) << false
        << QStringList{"L- error: the file has more than 32767 lines: reading stopped at line 32768; at most "
                       "99 questions fit one test"};
    QByteArray brokenUtf8 = (record("1", "Вопрос") + record("2") + TimedTrailer).join("\r\n").toUtf8();
    brokenUtf8.insert(brokenUtf8.indexOf("\r\nA") + 2, '\xD0'); // a lead byte with no continuation
    QTest::newRow("UTF-8 with one broken sequence: a warning on its line")
        << timed << brokenUtf8 << true
        << QStringList{"L3 warning: most of the file is UTF-8, but the bytes here"};
}

void TestTalmirCheck::findings()
{
    QFETCH(Edition, edition);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    QFETCH(QStringList, expected);

    const FileCheck check = checkTestFile(write("t.txt", bytes), edition, ToolLanguage::English);
    QStringList found;
    for (const CheckProblem &problem : check.problems)
        found << describe(problem);
    QCOMPARE(check.loads, loads);
    // The counts are compared first because a failed QCOMPARE leaves the function: past this line
    // expected[i] exists for each index of `found`.
    QCOMPARE(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(found[i].startsWith(expected[i]), qPrintable(found[i]));
}

// A prefix needs its underscore, so "talmir23.txt" falls back to the timed edition. Capitals do
// not hinder the match, but the note quotes the name as written. An edition given outright wins
// over the name and leaves no note.
void TestTalmirCheck::editionByFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<Edition>>("given");
    QTest::addColumn<Edition>("checked");
    QTest::addColumn<QString>("note"); // empty: none

    const std::optional<Edition> none;
    QTest::newRow("talmir23_ prefix")
        << "talmir23_test.txt" << none << Edition::Untimed
        << "checked for the untimed edition, as the file name's start \"talmir23_\" says";
    QTest::newRow("talmir2005_ prefix, in capitals")
        << "TALMIR2005_test.txt" << none << Edition::Timed
        << "checked for the timed edition, as the file name's start \"TALMIR2005_\" says";
    QTest::newRow("--edition over the name")
        << "talmir23_test.txt" << std::optional(Edition::Timed) << Edition::Timed << "";
    QTest::newRow("another name: timed") << "talmir23.txt" << none << Edition::Timed << "";
}

void TestTalmirCheck::editionByFileName()
{
    QFETCH(QString, name);
    QFETCH(std::optional<Edition>, given);
    QFETCH(Edition, checked);
    QFETCH(QString, note);

    const QString file = write(name, testFileBytes(twoQuestions({"50", "70", "85"})));
    const FileCheck check = checkTestFileFor(file, given, ToolLanguage::English);
    QCOMPARE(check.edition, checked);
    // The three-line trailer suits the untimed edition, so the rows checked as timed may bring
    // warnings of their own. Collecting notes alone keeps those out of the count.
    QStringList notes;
    for (const CheckProblem &problem : check.problems) {
        if (problem.severity == CheckProblem::Severity::Note)
            notes.append(problem.message);
    }
    QCOMPARE(notes.size(), note.isEmpty() ? 0 : 1);
    if (!note.isEmpty())
        QVERIFY2(notes.first().startsWith(note), qPrintable(notes.first()));
}

// The report counts a file too long for a line count up to where the program stopped reading it.
void TestTalmirCheck::overlongFileIsCountedWhereReadingStopped()
{
    const FileCheck check = checkTestFile(write("t.txt", QByteArray("5\r").repeated(40000)), Edition::Untimed,
                                          ToolLanguage::English);
    QVERIFY(!check.loads);
    QCOMPARE(check.lines, 32768);
}

void TestTalmirCheck::refusedFilesAreCounted_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("questions");
    QTest::newRow("trailer only") << QStringList(TimedTrailer) << 0;
    QTest::newRow("100 records, no trailer") << hundredRecords() << 100;
}

// The program turns these files away before it stores a line; the report still counts them.
void TestTalmirCheck::refusedFilesAreCounted()
{
    QFETCH(QStringList, lines);
    QFETCH(int, questions);
    const FileCheck check =
        checkTestFile(write("t.txt", testFileBytes(lines)), Edition::Timed, ToolLanguage::English);
    QVERIFY(!check.loads);
    QCOMPARE(check.lines, lines.size());
    QCOMPARE(check.questions, questions);
    QVERIFY(!check.warning);
}

// The language goes in twice: checkTestFile() words the message about the key, and reportText()
// words what stands around it, the line number, the severity and the verdict. The key 7 is a
// warning, so the file still counts as loading.
void TestTalmirCheck::russianByDefault()
{
    const QString file = write("ru.txt", testFileBytes(record("7") + record("2") + TimedTrailer));
    const FileCheck check = checkTestFile(file, Edition::Timed, ToolLanguage::Russian);
    const QString text = reportText(check, ToolLanguage::Russian);
    QVERIFY2(text.contains(QStringLiteral("строка 1: предупреждение: номер правильного ответа «7»")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("(с таймером): загружается")));
}

// Runs the program on a file that loads and on one that does not exist, and expects one line of
// JSON for each, in the order given. The set of keys is compared whole, so adding or renaming a
// key in the output has to be matched here.
void TestTalmirCheck::jsonObjectPerFile()
{
    const QString timed = write("timed.txt", testFileBytes(twoQuestions({".5", "70", "85", "10"})));
    QProcess process;
    process.start(TALMIR_CHECK, {"--json", "--edition", "untimed", timed, m_dir.filePath("missing.txt")});
    QVERIFY(process.waitForFinished());
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    QCOMPARE(lines.size(), 3); // two objects, then the empty rest after the last line end
    QVERIFY(lines[2].isEmpty());

    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    QStringList keys = first.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"edition", "file", "lines", "loads", "minutes", "problems", "questions",
                                "threshold3", "threshold4", "threshold5", "warning"}));
    QCOMPARE(first["file"].toString(), timed);
    QCOMPARE(first["edition"].toString(), "untimed");
    QCOMPARE(first["loads"].toBool(), true);
    QCOMPARE(first["lines"].toInt(), 18);
    QCOMPARE(first["questions"].toInt(), 2);
    QCOMPARE(first["threshold3"].toDouble(), 70.0);
    QCOMPARE(first["threshold4"].toDouble(), 85.0);
    QCOMPARE(first["threshold5"].toDouble(), 10.0);
    QVERIFY(first["minutes"].isNull());
    // False although the list of problems holds a warning: this key does not sum up that list.
    QCOMPARE(first["warning"].toBool(), false);
    const QJsonObject problem = first["problems"].toArray().first().toObject();
    QCOMPARE(problem["severity"].toString(), "warning");
    QVERIFY(problem["line"].isDouble());
    QVERIFY(!problem["message"].toString().isEmpty());

    const QJsonObject missing = QJsonDocument::fromJson(lines[1]).object();
    QCOMPARE(missing["loads"].toBool(), false);
    QCOMPARE(missing["problems"].toArray().first().toObject()["severity"].toString(), "error");
    QVERIFY(missing["problems"].toArray().first().toObject()["line"].isNull());
    QCOMPARE(process.exitCode(), 2);

    // Without --edition, and with no prefix in the name to go by, the same file is read as timed.
    // The four lines then fall into place: 0.5 for grade 3 and 10 minutes.
    process.start(TALMIR_CHECK, {"--json", timed});
    QVERIFY(process.waitForFinished());
    const QJsonObject asTimed = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QCOMPARE(asTimed["threshold3"].toDouble(), 0.5);
    QCOMPARE(asTimed["minutes"].toDouble(), 10.0);
}

// Status 0 means no problem, 1 a file that loads with warnings, 2 a file that does not load, and
// 64 a command line that cannot be used. Of several files the worst decides, wherever it stands. A
// null `mistake` marks the rows whose error output exitStatus() does not look at.
void TestTalmirCheck::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments"); // "GOOD", "ODD" and "BAD" stand for such files
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("mistake"); // said before the usage, on bad usage

    QTest::newRow("sound file") << QStringList{"GOOD"} << 0 << QString();
    QTest::newRow("file with a doubtful key") << QStringList{"ODD"} << 1 << QString();
    QTest::newRow("file that does not load") << QStringList{"BAD"} << 2 << QString();
    QTest::newRow("the worst of several files") << QStringList{"GOOD", "BAD", "ODD"} << 2 << QString();
    // The good file has a four-line trailer, so reading it as untimed brings warnings and status
    // 1, which shows that the option took effect.
    QTest::newRow("English and untimed, options with =")
        << QStringList{"--lang=en", "--edition=untimed", "GOOD"} << 1 << QString();
    QTest::newRow("no file") << QStringList{"--json"} << 64 << u"не задан файл теста"_s;
    QTest::newRow("unknown option") << QStringList{"--quiet", "GOOD"} << 64
                                    << u"неизвестный параметр «--quiet»"_s;
    QTest::newRow("unknown edition") << QStringList{"--edition", "fast", "GOOD"} << 64
                                     << u"--edition: неверное значение «fast»"_s;
    QTest::newRow("edition without value")
        << QStringList{"GOOD", "--edition"} << 64 << u"после --edition нужно значение"_s;
    QTest::newRow("unknown language")
        << QStringList{"--lang", "kk", "GOOD"} << 64 << u"--lang: ru или en, а не «kk»"_s;
    // The wrong option stands before --lang=en and is still reported in English, so the language
    // has to be settled before a mistake is worded.
    QTest::newRow("a mistake said in the language chosen")
        << QStringList{"--quiet", "--lang=en"} << 64 << u"unknown option \"--quiet\""_s;
    QTest::newRow("help") << QStringList{"--help"} << 0 << QString();
    QTest::newRow("a file named like an option, after --") << QStringList{"--", "-rf.txt"} << 0 << QString();
    QTest::newRow("the same without --")
        << QStringList{"-rf.txt"} << 64 << u"неизвестный параметр «-rf.txt»"_s;
}

void TestTalmirCheck::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, mistake);
    const QString good = write("good.txt", testFileBytes(twoQuestions(TimedTrailer)));
    const QString odd = write("odd.txt", testFileBytes(record("9") + record("2") + TimedTrailer));
    write("-rf.txt", testFileBytes(twoQuestions(TimedTrailer)));
    for (QString &argument : arguments) {
        if (argument == u"GOOD")
            argument = good;
        else if (argument == u"ODD")
            argument = odd;
        else if (argument == u"BAD")
            argument = m_dir.filePath("missing.txt");
    }
    QProcess process;
    // "-rf.txt" is passed without a folder, so the process has to start in the scratch folder to
    // find it.
    process.setWorkingDirectory(m_dir.path());
    process.start(TALMIR_CHECK, arguments);
    QVERIFY(process.waitForFinished());
    // exitCode() means something only after a normal exit, so a crash has to fail here first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    if (!mistake.isNull()) {
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const QString usage =
            arguments.contains(u"--lang=en") ? u"Usage: talmir-check"_s : u"использование"_s;
        QVERIFY2(err.startsWith(mistake + u'\n' + usage), qPrintable(err));
    }
}

// A test file can hold escape sequences that would erase the report's earlier lines and paint a
// false verdict; the report quotes the file's lines and its path with "?" for each control
// character, and JSON keeps them escaped.
void TestTalmirCheck::reportShowsControlCharactersAsQuestionMarks()
{
    const QString erase = QStringLiteral("\x1b[1A\x1b[2K");
    QStringList lines = twoQuestions({"50", "70", "85" + erase, "10"});
    lines[0] = erase + "loads\x07";
#ifdef Q_OS_WIN
    const QString name = u"x[31m.txt"_s; // Windows allows no control character in a file name
#else
    const QString name = u"x\x1b[31m.txt"_s;
#endif
    const QString file = write(name, testFileBytes(lines));

    QProcess process;
    process.start(TALMIR_CHECK, {"--lang", "en", file});
    QVERIFY(process.waitForFinished());
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(out.contains(m_dir.filePath(QString(name).replace(u'\x1b', u'?') + u" (timed): loads\n"_s)),
             qPrintable(out));
    QVERIFY2(out.contains("line 1: warning: the answer key \"?[1A?[2Kloads?\""), qPrintable(out));
    QVERIFY2(out.contains("line 17: warning: the line \"85?[1A?[2K\""), qPrintable(out));
    const auto controls = std::count_if(
        out.cbegin(), out.cend(), [](QChar c) { return c.category() == QChar::Other_Control && c != u'\n'; });
    QCOMPARE(controls, 0);

    process.start(TALMIR_CHECK, {"--json", file});
    QVERIFY(process.waitForFinished());
    const QByteArray json = process.readAllStandardOutput();
    // JSON writes a control character as an escape. So no raw ESC byte may appear in the output,
    // while decoding it has to give back the exact path and text.
    QVERIFY(!json.contains('\x1b'));
    const QJsonObject report = QJsonDocument::fromJson(json).object();
    QCOMPARE(report["file"].toString(), file);
    QVERIFY(report["problems"].toArray().first().toObject()["message"].toString().contains(erase));
}

void TestTalmirCheck::refusesWhatIsNotATestFile_data()
{
    QTest::addColumn<QString>("path"); // "FIFO" and "LARGE" stand for such files
    QTest::addColumn<QString>("reason");
    const QString notOrdinary =
        "the file cannot be opened: not an ordinary file but a pipe, a device or a folder";
    QTest::newRow("FIFO named like a test") << "FIFO" << notOrdinary;
    QTest::newRow("endless device") << "/dev/zero" << notOrdinary;
    QTest::newRow("folder") << "/" << notOrdinary;
    QTest::newRow("larger than any test")
        << "LARGE"
        << "the file is larger than 16 MB, more than any test takes, and the program will not read it";
}

// Each is refused unread, with its reason, and the checker goes on to the next file.
void TestTalmirCheck::refusesWhatIsNotATestFile()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const NamedPipe pipe;
    QVERIFY(pipe.made());
    if (path == u"FIFO")
        path = pipe.path();
    else if (path == u"LARGE")
        path = write("large.txt", QByteArray(MaxTestFileBytes + 1, '1'));
    const QString good = write("good.txt", testFileBytes(twoQuestions(TimedTrailer)));

    QProcess process;
    process.start(TALMIR_CHECK, {"--lang", "en", path, good});
    // Opening a pipe for reading waits for a writer, and none comes here; a device without an end
    // would keep a reader busy for good. The limit turns such a wait into a failure that says what
    // happened.
    QVERIFY2(process.waitForFinished(10000), "talmir-check waits on the file");
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(out.contains(path + " (timed): does not load\n"), qPrintable(out));
    QVERIFY2(out.contains("  error: " + reason), qPrintable(out));
    QVERIFY2(out.contains(good + " (timed): loads\n"), qPrintable(out));
    QCOMPARE(process.exitCode(), 2);
}

QTEST_GUILESS_MAIN(TestTalmirCheck)
#include "tst_talmir_check.moc"
