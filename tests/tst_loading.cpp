// The Open command's load: lines, counts, trailer values, the warning, the silent failures, and
// the sample tests shipped with the program.

#include "EngineFixture.h"
#include "NamedPipe.h"
#include "TestFileText.h"
#include "TestFiles.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <optional>

// Runs the engine's loadTestFile on generated, shipped and unreadable files and checks what the
// call leaves in the TestState tables, the recorded controls, the pupil's data and the random
// seeds. Generated files have seven lines per question and then a trailer whose length depends on
// the edition; the data rows vary the count, the trailer or the bytes. The checks tell apart a
// load that succeeds, one that fails after it has begun to write, and one refused with its tables
// untouched. Each test function builds its own Loader, while init and cleanup give every row its
// own ScratchHome.
Q_DECLARE_METATYPE(Edition)

using namespace std::chrono_literals;

namespace {

// An engine whose answer buttons show, so that hiding them is seen.
struct Loader : EngineFixture
{
    // Two opposite checks start from here: a load that gets as far as the shuffle must turn all
    // five flags false, and a refused one must leave all five true.
    explicit Loader(Edition edition) : EngineFixture(edition) { controls.optionVisible.fill(true); }
};

// The minutes are a fourth trailer line in the timed edition only. Three questions thus give 21 +
// 4 = 25 lines timed and 21 + 3 = 24 untimed.
QStringList withTrailer(int questions, Edition edition)
{
    QStringList trailer{"50", "70", "85"};
    if (edition == Edition::Timed)
        trailer << "10";
    return testFileLines(questions, trailer);
}

// The answer-key lines 1, 8, 15, ... of `questions` records.
QList<int> startLines(int questions)
{
    QList<int> lines;
    for (int q = 0; q < questions; ++q)
        lines << 7 * q + 1;
    return lines;
}

// Copies the used part of the shuffled order. Slots count from 1 and QuestionCount holds a double,
// hence the cast; slots past the count are left out, so the sorted result can be compared with
// startLines.
QList<int> orderOf(const TestState &state)
{
    QList<int> order;
    for (int i = 1; i <= static_cast<int>(state.QuestionCount.value()); ++i)
        order << state.Order[i];
    return order;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data
// supplies the rows for the slot it is named after, which then runs once per row.
class TestLoading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loads_data();
    void loads();
    void successfulLoadHidesOptionsShufflesAndDisablesOpen();
    void failedLoad_data();
    void failedLoad();
    void fifoFailsWithoutWaitingForAWriter();
    void refusalsWriteAndShowNothing_data();
    void refusalsWriteAndShowNothing();
    void hundredQuestionsWithTrailerFailInsideTheShuffle();
    void everyLoadStartsFromEmptyTables();
    void todaysFilesLoadLikeCodePageFilesWithCrLf_data();
    void todaysFilesLoadLikeCodePageFilesWithCrLf();
    void sampleTests_data();
    void sampleTests();

private:
    std::unique_ptr<ScratchHome> m_home;
};

// Called before every test function and again before every data row, so rows that use the same
// file name do not meet each other's files.
void TestLoading::init()
{
    m_home = std::make_unique<ScratchHome>();
}

// Destroys the old object here, because the assignment in init would build the new one before it
// destroyed the old.
void TestLoading::cleanup()
{
    m_home.reset();
}

void TestLoading::loads_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<double>>("trailer"); // thresholds 3, 4, 5 (and minutes)
    // In these rows it is true exactly where the third threshold reads 0; a zero in another
    // trailer value does not warn.
    QTest::addColumn<bool>("warning");

    const Edition timed = Edition::Timed;
    const Edition untimed = Edition::Untimed;
    QByteArray timedBytes = testFileBytes(withTrailer(3, timed));
    timedBytes.chop(2);
    QTest::newRow("timed, no end after the last line")
        << timed << timedBytes << 25 << 3 << QList<double>{50, 70, 85, 10} << false;
    QTest::newRow("untimed, three-line trailer")
        << untimed << testFileBytes(withTrailer(3, untimed)) << 24 << 3 << QList<double>{50, 70, 85} << false;
    QTest::newRow("untimed, empty line after the trailer: shifted, warned")
        << untimed << testFileBytes(withTrailer(3, untimed) << "") << 25 << 3 << QList<double>{70, 85, 0}
        << true;
    // The same shift by one line, but the zero lands in the minutes and the third threshold takes
    // the old minutes, 10.
    QTest::newRow("timed, empty line after the trailer: minutes 0, no warning")
        << timed << testFileBytes(withTrailer(3, timed) << "") << 26 << 3 << QList<double>{70, 85, 10, 0}
        << false;
    QTest::newRow("timed, two empty lines: warned") << timed
                                                    << testFileBytes(withTrailer(3, timed) << ""
                                                                                           << "")
                                                    << 27 << 3 << QList<double>{85, 10, 0, 0} << true;
    QTest::newRow("timed, three extra lines make one more question")
        << timed
        << testFileBytes(withTrailer(3, timed) << ""
                                               << ""
                                               << "")
        << 28 << 4 << QList<double>{10, 0, 0, 0} << true;
    // Again 28 lines, now 21 + 3 + 4. The trailer is x, x and 50, so only the first two thresholds
    // read 0.
    QTest::newRow("untimed, four extra lines make one more question")
        << untimed
        << testFileBytes(withTrailer(3, untimed) << "x"
                                                 << "x"
                                                 << "x"
                                                 << "50")
        << 28 << 4 << QList<double>{0, 0, 50} << false;
    // The a9 reads as 0 in spite of its digit, and as the third threshold it also brings the
    // warning.
    QTest::newRow("only two characters count: 100 reads as 10, 05 as 5, letter as 0")
        << timed << testFileBytes(testFileLines(1, {"100", "05", "a9", "5"})) << 11 << 1
        << QList<double>{10, 5, 0, 5} << true;
    QTest::newRow("blanks and a point in a trailer value")
        << untimed << testFileBytes(testFileLines(1, {" 4", ".5", "7 "})) << 10 << 1
        << QList<double>{4, 0.5, 7} << false;
    // 99 * 7 + 4 = 697 lines. With one question more the same layout fails, as a row of failedLoad
    // shows.
    QTest::newRow("timed, 99 questions") << timed << testFileBytes(withTrailer(99, timed)) << 697 << 99
                                         << QList<double>{50, 70, 85, 10} << false;
    QTest::newRow("untimed, 99 questions") << untimed << testFileBytes(withTrailer(99, untimed)) << 696 << 99
                                           << QList<double>{50, 70, 85} << false;
}

void TestLoading::loads()
{
    QFETCH(Edition, edition);
    QFETCH(QByteArray, bytes);
    QFETCH(int, lineCount);
    QFETCH(int, questions);
    QFETCH(QList<double>, trailer);
    QFETCH(bool, warning);

    Loader loader(edition);
    loader.engine.loadTestFile(m_home->write("test.txt", bytes));
    const TestState &s = loader.state();
    QVERIFY(s.TestLoaded);
    QCOMPARE(s.LineCount, lineCount);
    QCOMPARE(s.QuestionCount.value(), double(questions));
    QCOMPARE(s.Threshold3.value(), trailer[0]);
    QCOMPARE(s.Threshold4.value(), trailer[1]);
    QCOMPARE(s.Threshold5.value(), trailer[2]);
    // The trailer list has a fourth value only in timed rows, so index 3 may be read only in this
    // branch. The untimed edition must leave the minutes unset, not 0.
    if (edition == Edition::Timed)
        QCOMPARE(s.MinutesLeft.value(), trailer[3]);
    else
        QVERIFY(!s.MinutesLeft.isSet());
    QCOMPARE(loader.controls.trailerWarnings, warning ? 1 : 0);
}

void TestLoading::successfulLoadHidesOptionsShufflesAndDisablesOpen()
{
    Loader loader(Edition::Timed);
    // Planted so that the check below can tell a box that was emptied from one that was empty all
    // along.
    loader.controls.questionText = "left over";
    const QStringList lines = withTrailer(5, Edition::Timed);
    loader.engine.loadTestFile(m_home->write("test.txt", testFileBytes(lines)));

    const TestState &s = loader.state();
    QVERIFY(s.TestLoaded);
    QVERIFY(!loader.controls.openEnabled);
    QCOMPARE(loader.controls.optionVisible, (std::array<bool, 5>{}));
    QVERIFY(loader.pupil.TestFileName.isEmpty());
    QCOMPARE(s.CorrectCount.text(), "0");
    QCOMPARE(s.Position.text(), "0");
    QCOMPARE(s.CurrentStart.text(), "0");
    // The question box is emptied once per line read, and only that.
    QCOMPARE(loader.controls.questionTextWrites, lines.size());
    QCOMPARE(loader.controls.questionText, QString());
    // Lines are stored from slot 1 and slot 0 stays empty, so the 5 * 7 + 4 = 39 lines take 40
    // slots.
    for (int n = 1; n <= lines.size(); ++n)
        QCOMPARE(s.Lines[n], lines[n - 1]);
    QCOMPARE(s.Lines[0], QString());
    QCOMPARE(s.Lines.slotCount(), lines.size() + 1);

    QList<int> order = orderOf(s);
    std::sort(order.begin(), order.end());
    QCOMPARE(order, startLines(5));
    QCOMPARE(loader.random.seeds.size(), 1);
}

// A row gives either bytes to write under a name or only a path. The bytes are optional because an
// empty array is a case of its own: a file that exists and holds nothing.
void TestLoading::failedLoad_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<std::optional<QByteArray>>("bytes"); // nothing: the path names no file
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("warned"); // the trailer was read before the failure, and it warned
    // The files that the loader refuses outright are in refusalsWriteAndShowNothing.

    const Edition timed = Edition::Timed;
    const Edition untimed = Edition::Untimed;
    QTest::newRow("dialog cancelled") << timed << std::optional<QByteArray>() << QString() << false;
    QTest::newRow("missing file") << timed << std::optional<QByteArray>() << "missing.txt" << false;
    QTest::newRow("a folder") << untimed << std::optional<QByteArray>() << "." << false;
    QTest::newRow("empty file") << untimed << std::optional(QByteArray()) << "t.txt" << false;
    QTest::newRow("100 questions with a trailer")
        << timed << std::optional(testFileBytes(withTrailer(100, timed))) << "t.txt" << false;
    // 32767 lines would make 4681 questions, far past the 99 that load. It is also the largest
    // signed 16-bit number, which the next row passes by one.
    QTest::newRow("32767 lines") << untimed << std::optional(QByteArray("5\r").repeated(32767)) << "t.txt"
                                 << false;
    QTest::newRow("32768 lines: overflow")
        << untimed << std::optional(QByteArray("5\r").repeated(32768)) << "t.txt" << false;
    // Refused unread: an endless device, and a file larger than any test can be.
    QTest::newRow("device /dev/zero") << timed << std::optional<QByteArray>() << "/dev/zero" << false;
    QStringList hugeQuestion = withTrailer(1, untimed);
    hugeQuestion[1] = QString(MaxTestFileBytes, u'Q'); // a sound test but for its size
    QTest::newRow("sound test over the size ceiling")
        << untimed << std::optional(testFileBytes(hugeQuestion)) << "t.txt" << false;
    // The length is given because the data begins with a NUL byte, where a plain C string would
    // end.
    QTest::newRow("binary bytes") << timed << std::optional(QByteArray("\x00\xFF\x98\x1A\r", 5)) << "t.txt"
                                  << false;
}

void TestLoading::failedLoad()
{
    QFETCH(Edition, edition);
    QFETCH(std::optional<QByteArray>, bytes);
    QFETCH(QString, path);
    QFETCH(bool, warned);

    Loader loader(edition);
    // An empty path stays a null string instead of becoming the scratch folder. absoluteFilePath
    // puts that folder before missing.txt but leaves an absolute path such as /dev/zero as it is.
    const QString fullPath = bytes
                                 ? m_home->write(path, *bytes)
                                 : (path.isEmpty() ? QString() : QDir(m_home->path()).absoluteFilePath(path));
    loader.engine.loadTestFile(fullPath);

    const TestState &s = loader.state();
    QVERIFY(!s.TestLoaded);
    QVERIFY(loader.controls.openEnabled);
    QVERIFY(loader.pupil.TestFileName.isEmpty());
    QCOMPARE(loader.controls.trailerWarnings, warned ? 1 : 0);
    // What the load wrote before it failed stays written.
    QCOMPARE(s.CorrectCount.text(), "0");
    QCOMPARE(s.Position.text(), "0");
    QCOMPARE(s.CurrentStart.text(), "0");
}

// Opening a FIFO for reading normally blocks until a writer opens the other end, and here none
// does, so the load is given five seconds to come back.
void TestLoading::fifoFailsWithoutWaitingForAWriter()
{
    const NamedPipe pipe;
    // Without a pipe the load would fail for want of a file, and the test would pass for the wrong
    // reason.
    QVERIFY(pipe.made());
    Loader loader(Edition::Timed);
    QVERIFY(pipe.returnsWithin(5s, [&] { loader.engine.loadTestFile(pipe.path()); }));
    QVERIFY(!loader.state().TestLoaded);
    QVERIFY(loader.controls.openEnabled);
    QCOMPARE(loader.state().Lines.slotCount(), 0); // nothing was read
}

void TestLoading::refusalsWriteAndShowNothing_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QStringList>("lines");

    const Edition timed = Edition::Timed;
    const Edition untimed = Edition::Untimed;
    QTest::newRow("timed, two lines") << timed << QStringList{"50", "70"};
    QTest::newRow("untimed, one line") << untimed << QStringList{"50"};
    // The 30 would be a good minutes value, so this row shows that a refused file leaves
    // MinutesLeft unset even when there was something to store.
    QTest::newRow("timed, trailer only, 30 minutes") << timed << QStringList{"50", "70", "85", "30"};
    QTest::newRow("untimed, six lines") << untimed << QStringList{"1", "2", "3", "50", "70", "85"};
    // Its "trailer" would be the last record's answers, and the third threshold would read 0.
    QTest::newRow("timed, 100 records and no trailer") << timed << testFileLines(100, {});
    QTest::newRow("untimed, 100 records and no trailer") << untimed << testFileLines(100, {});
}

// A file with no question, or one of exactly 100 records and no trailer, is turned away before
// the load stores, shows or shuffles anything: no warning, no minutes for the countdown.
void TestLoading::refusalsWriteAndShowNothing()
{
    QFETCH(Edition, edition);
    QFETCH(QStringList, lines);

    Loader loader(edition);
    loader.engine.loadTestFile(m_home->write("t.txt", testFileBytes(lines)));
    const TestState &s = loader.state();
    QVERIFY(!s.TestLoaded);
    QVERIFY(loader.controls.openEnabled);
    QCOMPARE(loader.controls.trailerWarnings, 0);
    QCOMPARE(loader.controls.questionTextWrites, 0);
    // Still as the Loader constructor set them, so the load never came to the step that hides the
    // options.
    QCOMPARE(loader.controls.optionVisible, (std::array<bool, 5>{true, true, true, true, true}));
    QCOMPARE(s.Lines.slotCount(), 0);
    QCOMPARE(s.LineCount, 0);
    QVERIFY(!s.QuestionCount.isSet());
    QVERIFY(!s.Threshold3.isSet() && !s.Threshold4.isSet() && !s.Threshold5.isSet());
    QVERIFY(!s.MinutesLeft.isSet());
    QVERIFY(loader.random.seeds.isEmpty());
    for (int slot = 0; slot <= SlotTable<qint16>::LastSlot; ++slot)
        QVERIFY(!s.QuestionStart[slot].isSet() && s.Order[slot] == 0 && s.Available[slot] == 0);
}

// A load that fails late keeps what it has done: the options are hidden and the question starts
// stored, while Open stays enabled for another try.
void TestLoading::hundredQuestionsWithTrailerFailInsideTheShuffle()
{
    Loader loader(Edition::Untimed);
    loader.engine.loadTestFile(m_home->write("t.txt", testFileBytes(withTrailer(100, Edition::Untimed))));
    const TestState &s = loader.state();
    QVERIFY(!s.TestLoaded);
    QVERIFY(loader.controls.openEnabled);
    QCOMPARE(loader.controls.optionVisible, (std::array<bool, 5>{}));
    // The last record starts at 7 * 99 + 1 = 694.
    QCOMPARE(s.QuestionStart[100].value(), 694);
    QCOMPARE(s.Available[1], 0);
}

void TestLoading::everyLoadStartsFromEmptyTables()
{
    Loader loader(Edition::Untimed);
    // A failure inside the shuffle leaves the question-start table full and the lines stored; one
    // after the shuffle would leave the order and the marks filled as well.
    loader.engine.loadTestFile(m_home->write("long.txt", testFileBytes(withTrailer(100, Edition::Untimed))));
    QVERIFY(!loader.state().TestLoaded);
    // Fills by hand the tables that the file above fails too early to fill. Order gets believable
    // start lines, 7 * 1 - 6 = 1 and 7 * 2 - 6 = 8, so that a leftover would look like real data.
    TestState &left = loader.engine.state();
    for (int slot = 1; slot <= SlotTable<qint16>::LastSlot; ++slot) {
        left.Order[slot] = static_cast<qint16>(7 * slot - 6);
        left.Available[slot] = static_cast<qint16>(slot);
    }

    const QStringList lines = withTrailer(2, Edition::Untimed);
    loader.engine.loadTestFile(m_home->write("good.txt", testFileBytes(lines)));
    const TestState &s = loader.state();
    QVERIFY(s.TestLoaded);
    QCOMPARE(s.LineCount, lines.size());
    QCOMPARE(s.Lines[1], lines[0]);
    // The long file had 703 lines; 17 lines in 18 slots show that the store was not merely
    // overwritten from the front.
    QCOMPARE(s.Lines.slotCount(), lines.size() + 1);
    QCOMPARE(s.Threshold5.value(), 85.0);
    // Two questions and the trailer's start line; nothing of the long file past them.
    QCOMPARE(s.QuestionStart[3].value(), 15);
    QList<int> order = orderOf(s);
    std::sort(order.begin(), order.end());
    QCOMPARE(order, startLines(2));
    // Slot 3 holds the trailer's start, so leftovers here begin at slot 4. The two tables below
    // are used only up to slot 2 and are checked from slot 3.
    for (int slot = 4; slot <= SlotTable<qint16>::LastSlot; ++slot)
        QVERIFY2(!s.QuestionStart[slot].isSet(), qPrintable(QString::number(slot)));
    for (int slot = 3; slot <= SlotTable<qint16>::LastSlot; ++slot)
        QVERIFY2(s.Order[slot] == 0 && s.Available[slot] == 0, qPrintable(QString::number(slot)));
}

void TestLoading::todaysFilesLoadLikeCodePageFilesWithCrLf_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The Cyrillic last line tells the encodings apart, since digits have the same bytes in code
    // page 1251 and UTF-8.
    const QStringList lines = testFileLines(2, {"50", "70", "85", "10"}) << "Вопрос";
    QTest::newRow("LF line ends, code page 1251") << codePage1251Bytes(lines.join(u'\n'));
    QTest::newRow("UTF-8, CR LF") << (lines.join(QStringLiteral("\r\n")) + "\r\n").toUtf8();
    QTest::newRow("UTF-8 with mark, LF") << QByteArray("\xEF\xBB\xBF") + lines.join(u'\n').toUtf8();
}

// A file saved by a Linux editor or by today's Notepad: the same lines as a code page 1251 file
// with CR LF.
void TestLoading::todaysFilesLoadLikeCodePageFilesWithCrLf()
{
    QFETCH(QByteArray, bytes);
    const QStringList lines = testFileLines(2, {"50", "70", "85", "10"}) << "Вопрос";

    Loader loader(Edition::Untimed);
    loader.engine.loadTestFile(m_home->write("t.txt", bytes));
    const TestState &s = loader.state();
    QVERIFY(s.TestLoaded);
    QCOMPARE(s.LineCount, lines.size());
    for (int n = 1; n <= lines.size(); ++n)
        QCOMPARE(s.Lines[n], lines[n - 1]);
    // Loaded untimed, the 19 lines end in a trailer of 85, 10 and the Cyrillic word, so the first
    // threshold is 85 and not 50.
    QCOMPARE(s.Threshold3.value(), 85.0);
}

void TestLoading::sampleTests_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<double>>("trailer");
    QTest::addColumn<QString>("firstQuestion");

    QTest::newRow("timed geography") << "talmir2005_География.txt" << Edition::Timed << 6
                                     << QList<double>{50, 70, 85, 10} << "Столица Казахстана?";
    QTest::newRow("untimed geography") << "talmir23_География.txt" << Edition::Untimed << 6
                                       << QList<double>{50, 70, 85} << "Столица Казахстана?";
    // Kazakh letters are stored as the display font's placement characters: қ as ќ, ә as є.
    QTest::newRow("timed Kazakh") << "talmir2005_Қазақ_тілі.txt" << Edition::Timed << 5
                                  << QList<double>{40, 60, 80, 8} << "Ќазаќ єліпбиінде неше єріп бар?";
    QTest::newRow("untimed Kazakh") << "talmir23_Қазақ_тілі.txt" << Edition::Untimed << 5
                                    << QList<double>{40, 60, 80} << "Ќазаќ єліпбиінде неше єріп бар?";
}

void TestLoading::sampleTests()
{
    QFETCH(QString, file);
    QFETCH(Edition, edition);
    QFETCH(int, questions);
    QFETCH(QList<double>, trailer);
    QFETCH(QString, firstQuestion);

    Loader loader(edition);
    // TALMIR_EXAMPLES_DIR has to be a string literal from the build, because it is joined to the
    // slash at compile time.
    loader.engine.loadTestFile(QStringLiteral(TALMIR_EXAMPLES_DIR "/") + file);
    const TestState &s = loader.state();
    QVERIFY(s.TestLoaded);
    QCOMPARE(s.QuestionCount.value(), double(questions));
    QCOMPARE(s.Lines[2], firstQuestion);
    QCOMPARE(s.Threshold3.value(), trailer[0]);
    QCOMPARE(s.Threshold4.value(), trailer[1]);
    QCOMPARE(s.Threshold5.value(), trailer[2]);
    if (edition == Edition::Timed)
        QCOMPARE(s.MinutesLeft.value(), trailer[3]);
    QCOMPARE(loader.controls.trailerWarnings, 0);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLoading)
#include "tst_loading.moc"
