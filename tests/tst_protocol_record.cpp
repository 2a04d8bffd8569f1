// The protocol record: print zones, code page 1251 with the Kazakh placement, the eight lines in
// both languages byte for byte, and Protokol appending to the mapped C:\Protokol.txt.

#include "Cp1251Text.h"
#include "EngineFixture.h"
#include "KazakhPlacement.h"
#include "PrintZoneLine.h"
#include "ProtocolRecord.h"
#include "SystemErrorWords.h"
#include "TestFiles.h"
#include "WindowsPaths.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

// Checks the protocol record from its smallest parts up to the file on disk. PrintZoneLine and the
// code page functions are held against literal bytes, and composeProtocolRecord against reference
// files and lines built here. The Protokol tests then use composeProtocolRecord itself to say what
// the file should hold. They create a ScratchHome before calling the engine, because it decides
// where WindowsPaths::driveC() lies and keeps the records away from a real protocol file.
// FinishedTest supplies the engine state, pupil and clock, which a test may change before
// composing.
class TestProtocolRecord : public QObject
{
    Q_OBJECT

private slots:
    void printZones_data();
    void printZones();
    void codePage_data();
    void codePage();
    void placementRoundTrip();
    void recordBytes_data();
    void recordBytes();
    void emptyPupilTextsKeepTheirZones();
    void controlCharactersInPupilTextsAreBlanks();
    void protokolAppendsRecordAfterRecord();
    void protokolWritesIntoTheFileOfAnyLetterCase();
    void protokolMakesWhatItCreatesPrivate();
    void protokolReportsAFailureAndGoesOn_data();
    void protokolReportsAFailureAndGoesOn();
};

namespace {

QByteArray cp1251(const QString &text)
{
    return codePage1251Bytes(text);
}

// A finished test of 3 questions, 2 right, grade 3, by a pupil who typed real Kazakh letters: the
// run whose records tests/data holds.
struct FinishedTest : EngineFixture
{
    // These values belong together with the reference files that recordBytes reads: changing one
    // here calls for new references. A russianMode of -1 selects Russian, and the other values
    // used here select Kazakh.
    explicit FinishedTest(qint16 russianMode) : EngineFixture(Edition::Untimed)
    {
        pupil.PupilClass = QStringLiteral("9");
        pupil.PupilLetter = QStringLiteral("Б");
        pupil.PupilName = QStringLiteral("Айгүл Нұрланқызы");
        pupil.PupilSchool = QStringLiteral("12");
        pupil.StartTime = QStringLiteral("09:00:00");
        pupil.Grade = QStringLiteral("3 ");
        engine.state().QuestionCount = 3;
        engine.state().CorrectCount = 2;
        engine.state().RussianMode = russianMode;
        clock.time = QTime(10, 0, 0);
    }
};

// A file that cannot be opened gives empty bytes, so a protocol that was never written fails the
// comparison with a record instead of stopping the test here.
QByteArray readProtocolFile()
{
    QFile file(WindowsPaths::driveC() + QStringLiteral("/Protokol.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

void TestProtocolRecord::printZones_data()
{
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::addColumn<QByteArray>("line");
    // A zone is 14 columns wide, so 14 and 15 bytes are the two sides of its edge. The first fills
    // one zone exactly and the next item follows without a blank; the second spills into zone two.
    const QByteArray fourteen(14, 'x');
    const QByteArray fifteen(15, 'y');
    QTest::newRow("one item, no padding") << QList<QByteArray>{"abc"} << QByteArray("abc\r\n");
    QTest::newRow("short item: next at column 15")
        << QList<QByteArray>{"ab", "cd"} << QByteArray("ab" + QByteArray(12, ' ') + "cd\r\n");
    QTest::newRow("item ending at column 14: next right after it")
        << QList<QByteArray>{fourteen, "z"} << QByteArray(fourteen + "z\r\n");
    // 15 bytes and 13 blanks make 28 columns, two full zones, so "z" stands at column 29.
    QTest::newRow("item ending at column 15: next at column 29")
        << QList<QByteArray>{fifteen, "z"} << QByteArray(fifteen + QByteArray(13, ' ') + "z\r\n");
    QTest::newRow("empty item takes its zone")
        << QList<QByteArray>{"a", "", "b"} << QByteArray("a" + QByteArray(27, ' ') + "b\r\n");
    // The blanks come from moving on to the next item, not from the item just printed. A lone
    // "abc" therefore gets none, while "a" before an empty item gets 13 to complete its zone.
    QTest::newRow("empty last item still moves to its zone")
        << QList<QByteArray>{"a", ""} << QByteArray("a" + QByteArray(13, ' ') + "\r\n");
    QTest::newRow("empty first item")
        << QList<QByteArray>{"", "b"} << QByteArray(QByteArray(14, ' ') + "b\r\n");
}

void TestProtocolRecord::printZones()
{
    QFETCH(QList<QByteArray>, items);
    QFETCH(QByteArray, line);
    PrintZoneLine zones;
    for (const QByteArray &item : items)
        zones.add(item);
    QCOMPARE(zones.finished(), line);
}

void TestProtocolRecord::codePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("label in placement, as the file shows it")
        << QStringLiteral("Аты- жµні") << QByteArray::fromHex("C0F2FB2D20E6B5EDB3");
    // One byte per letter, in order: ә is BA, ғ 83, қ 9D, Қ 8D, ң 9C, ө B5, ұ B1 and ү 89. The ө
    // shares B5 with the µ of the label above, which is how typed and built-in texts look alike in
    // the file.
    QTest::newRow("typed Kazakh letters become placement bytes")
        << QStringLiteral("әғқҚңөұү") << QByteArray::fromHex("BA839D8D9CB5B189");
    QTest::newRow("і is the code page's own letter") << QStringLiteral("і") << QByteArray::fromHex("B3");
    QTest::newRow("Russian and ASCII unchanged")
        << QStringLiteral("Ёж 9-А №5") << QByteArray::fromHex("A8E620392DC020B935");
    // Қ is the one capital in these rows with a placement, so it is left out here; the six others
    // give six question marks.
    QTest::newRow("Kazakh capitals without a placement become ?")
        << QStringLiteral("ӘҒҢӨҰҮ") << QByteArray("??????");
    // Byte 1A is the old end-of-file mark of DOS text files, and a reader that honours it would
    // stop in the middle of the record.
    QTest::newRow("other missing characters become ?, never byte 1A")
        << QStringLiteral("a中b") << QByteArray("a?b");
    QTest::newRow("a character beyond 16 bits is one ?") << QStringLiteral("x😀y") << QByteArray("x?y");
    QTest::newRow("empty text") << QString() << QByteArray();
}

void TestProtocolRecord::codePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Hex with blanks makes a mismatch readable in the test log, where raw bytes above 7F would
    // not be.
    QCOMPARE(toCodePage1251(text).toHex(' '), bytes.toHex(' '));
}

void TestProtocolRecord::placementRoundTrip()
{
    const QString typed = QStringLiteral("Қазақ тілі: әріп, ғылым, ұлт, үй, өнер, ең");
    const QString placed = toKazakhPlacement(typed);
    // The round trip alone would also pass if both functions left the text untouched, so the
    // placed form is pinned first. The і stays itself, as the code page has it.
    QCOMPARE(placed, QStringLiteral("Ќазаќ тілі: єріп, ѓылым, ±лт, ‰й, µнер, ењ"));
    QCOMPARE(fromKazakhPlacement(placed), typed);
}

void TestProtocolRecord::recordBytes_data()
{
    QTest::addColumn<qint16>("russianMode");
    QTest::addColumn<QString>("reference");
    QTest::newRow("Russian interface") << qint16(-1) << u"protocol_record_ru.txt"_qs;
    QTest::newRow("Kazakh interface, never switched") << qint16(0) << u"protocol_record_kk.txt"_qs;
    // The test for Russian is equality with -1, not "non-zero": 1 must give the same bytes as 0.
    QTest::newRow("any flag but -1 is Kazakh") << qint16(1) << u"protocol_record_kk.txt"_qs;
}

void TestProtocolRecord::recordBytes()
{
    QFETCH(qint16, russianMode);
    QFETCH(QString, reference);
    const FinishedTest test(russianMode);
    QCOMPARE(composeProtocolRecord(test.engine.state(), test.pupil, test.clock), referenceFile(reference));
}

void TestProtocolRecord::emptyPupilTextsKeepTheirZones()
{
    FinishedTest test(-1);
    test.pupil.PupilClass.clear();
    test.pupil.PupilLetter.clear();
    test.pupil.PupilName.clear();
    test.pupil.PupilSchool.clear();
    const QList<QByteArray> lines =
        composeProtocolRecord(test.engine.state(), test.pupil, test.clock).split('\n');
    // Empty class and letter still use up their zones: Класс starts at column 1, the two blank
    // zones at 15 and 29, and Школа № at 43. The \r stays because the split is at \n alone.
    QCOMPARE(lines.value(3), cp1251(u"Класс                                     Школа №       \r"_qs));
    QCOMPARE(lines.value(4), cp1251(u"ФИО           \r"_qs));
}

// Whatever reached the pupil's texts, a pasted record among them, the record stays eight lines.
void TestProtocolRecord::controlCharactersInPupilTextsAreBlanks()
{
    FinishedTest test(-1);
    test.pupil.PupilClass = QStringLiteral("9\t");
    test.pupil.PupilLetter = QStringLiteral("\x1b[2J");
    // A pasted line break followed by a grade line could pass for the record's own grade. CR, LF,
    // the line separator U+2028, U+0085 and U+007F must each turn into one blank.
    test.pupil.PupilName = u"Иванов\r\nОценка        5 \u2028x\u0085\u007f"_qs;
    test.pupil.PupilSchool = QStringLiteral("12") + QChar(0) + u'\n';
    const QByteArray record = composeProtocolRecord(test.engine.state(), test.pupil, test.clock);
    const auto blanks = [](int count) { return QString(count, u' '); };
    // The reference record with the class and name lines as the blanks leave them.
    QList<QByteArray> expected = referenceFile(u"protocol_record_ru.txt"_qs).split('\n');
    // Replacing a character by one blank keeps the text's length, and the padding follows from it:
    // "9 " and 12 blanks fill one zone, " [2J" and 10 blanks the next.
    expected[3] = cp1251(u"Класс"_qs + blanks(9) + u"9 "_qs + blanks(12) + u" [2J"_qs + blanks(10) +
                         u"Школа №"_qs + blanks(7) + u"12  \r"_qs);
    expected[4] = cp1251(u"ФИО"_qs + blanks(11) + u"Иванов  Оценка        5  x  \r"_qs);
    QCOMPARE(record, expected.join('\n'));
    // Eight of each shows that no stray CR or LF from the pupil's texts got through.
    QCOMPARE(record.count('\n'), 8);
    QCOMPARE(record.count('\r'), 8);
}

void TestProtocolRecord::protokolAppendsRecordAfterRecord()
{
    // The engine has to create the folder as well as the file on the first call.
    const ScratchHome home; // no drive C: folder yet
    FinishedTest first(0);
    first.engine.Protokol();
    const QByteArray firstRecord = composeProtocolRecord(first.engine.state(), first.pupil, first.clock);
    QCOMPARE(readProtocolFile(), firstRecord);
    QCOMPARE(first.engine.state().ProtocolFileNo, qint16(1));

    // The second run differs in language and end time, so its record cannot be mistaken for the
    // first one written twice, and the order of the two is checked too.
    FinishedTest second(-1);
    second.clock.time = QTime(11, 0, 0);
    second.engine.Protokol();
    QCOMPARE(readProtocolFile(),
             firstRecord + composeProtocolRecord(second.engine.state(), second.pupil, second.clock));
    QVERIFY(first.controls.protocolFailures.isEmpty());
    QVERIFY(second.controls.protocolFailures.isEmpty());
}

// Letter case does not matter in the program's paths, as on Windows: a protocol file written as
// PROTOKOL.TXT is the one the record goes into.
void TestProtocolRecord::protokolWritesIntoTheFileOfAnyLetterCase()
{
    const ScratchHome home;
    const QByteArray earlier = "earlier record\r\n";
    const QString existing = home.write(QStringLiteral("talmir/drive_c/PROTOKOL.TXT"), earlier);
    FinishedTest test(0);
    test.engine.Protokol();
    QVERIFY(test.controls.protocolFailures.isEmpty());

    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier + composeProtocolRecord(test.engine.state(), test.pupil, test.clock));
    // On a file system that tells letter case apart, a new Protokol.txt beside the old file would
    // show up here as a second name.
    QCOMPARE(QDir(WindowsPaths::driveC()).entryList(QDir::Files),
             QStringList{QStringLiteral("PROTOKOL.TXT")});
}

void TestProtocolRecord::protokolMakesWhatItCreatesPrivate()
{
#ifdef _WIN32
    QSKIP("Windows has no modes: what is made takes the rights of the folder it is made in");
#else
    const ScratchHome home;
    const QString data = home.path() + QStringLiteral("/talmir");
    QVERIFY(QDir().mkdir(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const mode_t umaskBefore = ::umask(0); // so that only the program decides the modes
    FinishedTest test(0);
    test.engine.Protokol();
    ::umask(umaskBefore);
    QVERIFY(test.controls.protocolFailures.isEmpty());

    // The mask drops the file type bits, leaving the permissions as octal text. If stat fails, the
    // zeroed struct gives "0", which matches none of the expected modes.
    const auto modeOf = [](const QString &path) {
        struct stat status
        {
        };
        ::stat(QFile::encodeName(path).constData(), &status);
        return QString::number(status.st_mode & 07777, 8);
    };
    QCOMPARE(modeOf(data), QStringLiteral("755")); // there before: kept
    QCOMPARE(modeOf(data + QStringLiteral("/drive_c")), QStringLiteral("700"));
    QCOMPARE(modeOf(data + QStringLiteral("/drive_c/Protokol.txt")), QStringLiteral("600"));
#endif
}

void TestProtocolRecord::protokolReportsAFailureAndGoesOn_data()
{
    QTest::addColumn<QString>("setUp");
    // Empty where the drive folder itself is what the message names, because the failure comes
    // before the protocol file is reached.
    QTest::addColumn<QString>("shownPath"); // below drive C:
    QTest::addColumn<QString>("reason");
    QTest::newRow("drive folder is a file")
        << QStringLiteral("drive is a file") << QString() << systemErrorWords(ENOTDIR);
    QTest::newRow("protocol path is a folder")
        << QStringLiteral("file is a folder") << QStringLiteral("/Protokol.txt") << systemErrorWords(EISDIR);
#ifndef _WIN32 // tst_windows_files has Windows' devices; an ordinary account makes no links there
    // The link's target is missing, yet its name is taken, so making the folder fails with EEXIST.
    QTest::newRow("drive folder is a link to nowhere: it cannot be made")
        << QStringLiteral("drive is a dangling link") << QString() << systemErrorWords(EEXIST);
    QTest::newRow("a device in place of the file")
        << QStringLiteral("device") << QStringLiteral("/Protokol.txt")
        << QStringLiteral("Not an ordinary file");
#endif
}

// The setUp text picks the obstacle to lay in place before the engine runs, and the last branch
// takes whatever is left, now the device row; a new kind of obstacle needs a branch of its own.
// Protokol must return and leave exactly one "path|reason" entry with the controls.
void TestProtocolRecord::protokolReportsAFailureAndGoesOn()
{
    QFETCH(QString, setUp);
    QFETCH(QString, shownPath);
    QFETCH(QString, reason);
    const ScratchHome home;
    const QString drive = WindowsPaths::driveC();
    if (setUp == u"drive is a file") {
        home.write(QStringLiteral("talmir/drive_c"), "not a folder");
    } else if (setUp == u"drive is a dangling link") {
        // The parent must exist before the link can be made in it; the link's own target is
        // deliberately never created.
        QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/talmir")));
        QVERIFY(QFile::link(home.path() + QStringLiteral("/nowhere/drive_c"), drive));
    } else if (setUp == u"file is a folder") {
        QVERIFY(QDir().mkpath(drive + QStringLiteral("/Protokol.txt")));
    } else {
        QVERIFY(QDir().mkpath(drive));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), drive + QStringLiteral("/Protokol.txt")));
    }
    FinishedTest test(0);
    test.engine.Protokol();
    QCOMPARE(test.controls.protocolFailures, QStringList{drive + shownPath + u'|' + reason});
}

QTEST_GUILESS_MAIN(TestProtocolRecord)
#include "tst_protocol_record.moc"
