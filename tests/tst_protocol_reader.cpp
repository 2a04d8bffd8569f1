// Reading protocol files back: records of both languages, written in print zones (as the program
// writes them) or with nothing between the items, and files damaged by hand or cut short.

#include "Cp1251Text.h"
#include "FakeClock.h"
#include "ProtocolFileReader.h"
#include "ProtocolLabels.h"
#include "ProtocolRecord.h"
#include "PupilRecord.h"
#include "TestState.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes protocol records as bytes, reads them back and compares the entries and damages with what
// went in. A Sitting describes one record; zonedRecord passes it through the program's own writer,
// and unseparatedRecord lays out the same eight lines with nothing between the items. Most tests
// give the bytes to readProtocolFile in one go, while the last two drive a ProtocolFileReader
// themselves: read() for each piece in file order, then finish(). Expected positions count lines
// from 1 and rest on eight lines to a record.
struct Sitting
{
    // 0 gives a Kazakh record and -1 a Russian one. The tests set fields by designated
    // initializers, so the order of the fields here is also the order in which they must be named
    // there.
    qint16 russianMode = 0;
    QString pupilClass = u"10"_s;
    QString pupilLetter = u"А"_s;
    QString name = u"Ќуаныш Ѓалым"_s;
    QString school = u"45"_s;
    // readsEveryField expects 12, 9, the grade 4 and the school 45 as plain constants, so a
    // changed default here has to be changed there as well.
    int questions = 12;
    int correct = 9;
    // The blank belongs to the text as the program stores it; the reader has to deliver the number
    // 4 all the same.
    QString grade = u"4 "_s;
};

// The record as the program itself writes it.
QByteArray zonedRecord(const Sitting &sitting)
{
    TestState state;
    state.RussianMode = sitting.russianMode;
    state.QuestionCount = sitting.questions;
    state.CorrectCount = sitting.correct;
    PupilRecord pupil;
    pupil.PupilClass = sitting.pupilClass;
    pupil.PupilLetter = sitting.pupilLetter;
    pupil.PupilName = sitting.name;
    pupil.PupilSchool = sitting.school;
    pupil.StartTime = u"09:30:00"_s;
    pupil.Grade = sitting.grade;
    FakeClock clock;
    clock.date = QDate(2026, 12, 22);
    clock.time = QTime(10, 15, 30);
    return composeProtocolRecord(state, pupil, clock);
}

// The same record with its items following one another directly.
QByteArray unseparatedRecord(const Sitting &sitting)
{
    const ProtocolLabels &labels = protocolLabels(sitting.russianMode == TestState::RussianChosen);
    // The counts keep a blank on each side even in this layout, while the other items touch their
    // neighbours. They are named variables because the table below holds only views, which would
    // dangle if they pointed at temporaries.
    const QString questions = u' ' + QString::number(sitting.questions) + u' ';
    const QString correct = u' ' + QString::number(sitting.correct) + u' ';
    // One inner list is one line of the record, and the order is the file format. In the class
    // line the label, 10, А, the school label and 45 run together, so the reader has to find the
    // items without blanks.
    const std::initializer_list<QStringView> lines[] = {
        {ProtocolSeparator},
        {labels.date, u"12-22-2026"},
        {labels.startTime, u"09:30:00", labels.endTime, u"10:15:30"},
        {labels.pupilClass, sitting.pupilClass, sitting.pupilLetter, labels.school, sitting.school},
        {labels.pupilName, sitting.name},
        {labels.questionCount, questions},
        {labels.correctCount, correct},
        {labels.grade, sitting.grade},
    };
    QString text;
    for (const auto &items : lines) {
        for (QStringView item : items)
            text += item;
        text += u"\r\n";
    }
    // Conversion comes last, over the whole text, so labels and pupil texts reach the reader in
    // the same single-byte encoding as a real file.
    return toCodePage1251(text);
}

using Composer = QByteArray (*)(const Sitting &);

} // namespace

// These types travel through test columns, which store values by Qt meta type. The macro must
// stand outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Composer)
Q_DECLARE_METATYPE(Sitting)
Q_DECLARE_METATYPE(DamageKind)

class TestProtocolReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryField_data();
    void readsEveryField();
    void numbersRecordsByTheirSeparatorLine_data();
    void numbersRecordsByTheirSeparatorLine();
    void skipsDamageAndKeepsIntactRecords_data();
    void skipsDamageAndKeepsIntactRecords();
    void readsTheSameInPiecesCutAnywhere();
    void decodingFailureIsAnErrorNotAnEmptyFile();
};

void TestProtocolReader::readsEveryField_data()
{
    QTest::addColumn<Composer>("compose");
    QTest::addColumn<Sitting>("sitting");
    QTest::addColumn<QString>("expectedClass");
    QTest::addColumn<QString>("expectedLetter");

    const Sitting russian{.russianMode = -1};
    const Sitting kazakh{.russianMode = 0};
    // With the letter or the number missing, one item is left between two labels. The expected
    // columns check that 10 is not taken for a letter, nor А for a class number.
    const Sitting noLetter{.russianMode = -1, .pupilLetter = QString()};
    const Sitting noClass{.russianMode = 0, .pupilClass = QString()};
    const Sitting nameWithBlanks{.russianMode = -1, .name = u"Иванова  Анна Петровна"_s};
    // Each case runs once per layout, which makes ten rows with names such as "Kazakh, no
    // separation". The pair type is spelled out because the two elements must have one common type
    // for the loop.
    for (const auto &separation : {std::pair<const char *, Composer>{"print zones", &zonedRecord},
                                   std::pair<const char *, Composer>{"no separation", &unseparatedRecord}}) {
        // Fills the first column and returns the row, so that the caller streams in the other
        // three. The return type is written out because a deduced one would drop the reference and
        // try to copy the row.
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", what, separation.first) << separation.second;
        };
        row("Russian") << russian << u"10"_s << u"А"_s;
        row("Kazakh") << kazakh << u"10"_s << u"А"_s;
        row("empty class letter") << noLetter << u"10"_s << QString();
        row("empty class number") << noClass << QString() << u"А"_s;
        row("blanks inside the name") << nameWithBlanks << u"10"_s << u"А"_s;
    }
}

void TestProtocolReader::readsEveryField()
{
    QFETCH(Composer, compose);
    QFETCH(Sitting, sitting);
    QFETCH(QString, expectedClass);
    QFETCH(QString, expectedLetter);

    const ProtocolFileContent content = readProtocolFile(compose(sitting));

    QCOMPARE(content.damages.size(), 0);
    QCOMPARE(content.entries.size(), 1);
    const ProtocolEntry &entry = content.entries[0];
    QCOMPARE(entry.date, QDate(2026, 12, 22));
    QCOMPARE(entry.start, QTime(9, 30, 0));
    QCOMPARE(entry.end, QTime(10, 15, 30));
    QCOMPARE(entry.pupilClass, expectedClass);
    QCOMPARE(entry.pupilLetter, expectedLetter);
    QCOMPARE(entry.school, u"45"_s);
    // The name comes back exactly as stored, with Ќ and Ѓ and with double blanks kept. Turning
    // look-alikes into real Kazakh letters is left to protocolRow.
    QCOMPARE(entry.name, sitting.name);
    QCOMPARE(entry.questions, 12);
    QCOMPARE(entry.correct, 9);
    QCOMPARE(entry.grade, 4);
    // A record is numbered by its separator line, not by its first line with data.
    QCOMPARE(entry.firstLine, 1);
}

void TestProtocolReader::numbersRecordsByTheirSeparatorLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("firstLines");

    const QByteArray kazakh = zonedRecord({.russianMode = 0});
    const QByteArray russian = zonedRecord({.russianMode = -1});
    QTest::newRow("two languages in one file") << kazakh + russian << QList<int>{1, 9};
    QTest::newRow("blank lines between records") << kazakh + "\r\n\r\n" + russian << QList<int>{1, 11};
    QByteArray lineFeedsOnly = kazakh + russian;
    lineFeedsOnly.replace("\r\n", "\n");
    QTest::newRow("line feeds without carriage returns") << lineFeedsOnly << QList<int>{1, 9};
    QByteArray noFinalLineEnd = russian;
    // Removes the final CR LF; the grade line must still count as complete when the input simply
    // ends.
    noFinalLineEnd.chop(2);
    QTest::newRow("last line without its line end") << noFinalLineEnd << QList<int>{1};
    QTest::newRow("empty file") << QByteArray() << QList<int>{};
}

void TestProtocolReader::numbersRecordsByTheirSeparatorLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, firstLines);

    const ProtocolFileContent content = readProtocolFile(bytes);

    QCOMPARE(content.damages.size(), 0);
    QList<int> lines;
    for (const ProtocolEntry &entry : content.entries)
        lines.append(entry.firstLine);
    QCOMPARE(lines, firstLines);
}

void TestProtocolReader::skipsDamageAndKeepsIntactRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("intactFirstLines");
    QTest::addColumn<QList<int>>("damagedLines");
    QTest::addColumn<QList<DamageKind>>("damageKinds");

    const QByteArray good = zonedRecord({.russianMode = -1});
    const QList<QByteArray> lines = good.split('\n'); // each keeps its CR; the last is empty
    const auto record = [&](int line, const QByteArray &replacement) {
        QList<QByteArray> edited = lines;
        edited[line - 1] = replacement;
        return edited.join('\n');
    };
    const auto firstLines = [&](int count) { return lines.mid(0, count).join('\n') + '\n'; };
    const auto cp = [](const QString &text) { return toCodePage1251(text) + "\r"; };

    using K = DamageKind;
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    // CutShort is reported at the record's first line, here 9, because no single line is to blame.
    // Other damage inside a record is reported at the line where it is found.
    row("cut short at the end of the file")
        << good + firstLines(5) << QList<int>{1} << QList<int>{9} << QList<K>{K::CutShort};
    row("cut short, then a later record")
        << firstLines(3) + good << QList<int>{4} << QList<int>{1} << QList<K>{K::CutShort};
    const QByteArray kazakhStart = zonedRecord({.russianMode = 0}).split('\n').mid(0, 4).join('\n') + '\n';
    row("Kazakh record cut short") << kazakhStart + good << QList<int>{5} << QList<int>{1}
                                   << QList<K>{K::CutShort};
    row("last line cut inside the grade") << good + firstLines(7) + cp(u"Оценка"_s) << QList<int>{1}
                                          << QList<int>{16} << QList<K>{K::NotAGrade};
    row("end time edited away") << record(3, cp(u"Время начала теста 09:30:00 Время окончания теста"_s)) +
                                       good
                                << QList<int>{9} << QList<int>{3} << QList<K>{K::NotATime};
    row("impossible time") << record(3, cp(u"Время начала теста 09:30:00 Время окончания теста 25:00:00"_s))
                           << QList<int>{} << QList<int>{3} << QList<K>{K::NotATime};
    row("impossible date") << record(2, cp(u"Дата проведения 13-40-2026"_s)) << QList<int>{} << QList<int>{2}
                           << QList<K>{K::NotADate};
    // The label on the date line decides the language of the whole record. With neither label
    // there is nothing to check the later lines against.
    row("date line in neither language") << record(2, cp(u"Date 12-22-2026"_s)) << QList<int>{}
                                         << QList<int>{2} << QList<K>{K::UnknownLanguage};
    // The date line has made this a Russian record, so a Kazakh label further down counts as
    // missing even though it is a valid label.
    row("label of the other language")
        << record(5, cp(KazakhProtocolLabels.pupilName.toString() + u" Иванов"_s)) << QList<int>{}
        << QList<int>{5} << QList<K>{K::MissingLabel};
    row("school label edited away") << record(4, cp(u"Класс 10 А 45"_s)) << QList<int>{} << QList<int>{4}
                                    << QList<K>{K::MissingLabel};
    row("more correct answers than questions")
        << record(7, cp(u"Кол.правильных ответов 13 "_s)) << QList<int>{} << QList<int>{7}
        << QList<K>{K::MoreCorrectThanQuestions};
    // The boundary of the row before last: 13 of 12 is damage, 12 of 12 is not.
    row("full score: as many correct answers as questions")
        << zonedRecord({.russianMode = -1, .correct = 12, .grade = u"5 "_s}) << QList<int>{1} << QList<int>{}
        << QList<K>{};
    row("count that is not a number") << record(6, cp(u"Общее колич.вопросов двенадцать"_s)) << QList<int>{}
                                      << QList<int>{6} << QList<K>{K::NotACount};
    row("grade outside 2 to 5") << record(8, cp(u"Оценка 7 "_s)) << QList<int>{} << QList<int>{8}
                                << QList<K>{K::NotAGrade};
    row("text before the first record")
        << "notes\r\n" + good << QList<int>{2} << QList<int>{1} << QList<K>{K::TextOutsideRecords};
    row("text after a complete record") << good + "notes\r\nmore notes\r\n" + good << QList<int>{1, 11}
                                        << QList<int>{9} << QList<K>{K::TextOutsideRecords};
    // What a line break pasted into the name box once wrote: the pupil's name line, then a
    // record's end with 12 of 12 and a 5, then a record's start that files the real result under
    // another name. The writer's own lines end with CR LF, the pasted ones with a bare LF.
    const QList<QByteArray> invented =
        zonedRecord({.russianMode = -1, .correct = 12, .grade = u"5 "_s}).split('\n');
    QByteArray pasted = lines[4].chopped(1) + '\n';
    // These are indices from 0: 5, 6 and 7 are the two counts and the grade, 0 to 3 the separator,
    // date, time and class lines.
    for (const int line : {5, 6, 7, 0, 1, 2, 3})
        pasted += invented[line].chopped(1) + '\n';
    pasted += lines[4] + '\n';
    row("records forged through the name box")
        << lines.mid(0, 4).join('\n') + '\n' + pasted + lines.mid(5).join('\n') << QList<int>{}
        << QList<int>{5, 9} << QList<K>{K::ControlCharacter, K::ControlCharacter};
    row("tab in the name") << record(5, cp(u"ФИО\tИванов"_s)) << QList<int>{} << QList<int>{5}
                           << QList<K>{K::ControlCharacter};
    // The blanks imitate print zones: each item starts 14 columns after the one before it. ESC is
    // therefore the only thing wrong with this line.
    row("escape sequence in the school number")
        << record(4, cp(u"Класс         10            А             Школа №       \x1b[2J45"_s)) + good
        << QList<int>{9} << QList<int>{4} << QList<K>{K::ControlCharacter};
    // DEL, and 0x98, the one byte that code page 1251 leaves without a character.
    row("DEL in the name") << record(5, cp(u"ФИО           Иван\x7Fов"_s)) << QList<int>{} << QList<int>{5}
                           << QList<K>{K::ControlCharacter};
    // The byte is appended after the conversion, because there is no character that toCodePage1251
    // could turn into it.
    row("byte 0x98 in the name") << record(5, toCodePage1251(u"ФИО           Иван"_s) + "\x98ов\r")
                                 << QList<int>{} << QList<int>{5} << QList<K>{K::ControlCharacter};
    row("blank grade line, then stray text")
        << record(8, "\r") + "stray\r\n" + good << QList<int>{10} << QList<int>{8, 9}
        << QList<K>{K::MissingLabel, K::TextOutsideRecords};
    // The blank after the grade is normal, since the program writes one itself; only the tab makes
    // the line damaged.
    row("tab after the grade") << record(8, cp(u"Оценка        4 \t"_s)) << QList<int>{} << QList<int>{8}
                               << QList<K>{K::ControlCharacter};
    row("separator line damaged") << good + cp(u"- - - - -"_s) + "\n" + good.mid(good.indexOf('\n') + 1)
                                  << QList<int>{1} << QList<int>{9} << QList<K>{K::TextOutsideRecords};
}

void TestProtocolReader::skipsDamageAndKeepsIntactRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, intactFirstLines);
    QFETCH(QList<int>, damagedLines);
    QFETCH(QList<DamageKind>, damageKinds);

    const ProtocolFileContent content = readProtocolFile(bytes);

    QList<int> intact;
    for (const ProtocolEntry &entry : content.entries)
        intact.append(entry.firstLine);
    QList<int> damaged;
    QList<DamageKind> kinds;
    for (const ProtocolDamage &damage : content.damages) {
        damaged.append(damage.line);
        kinds.append(damage.kind);
    }
    // Each list is compared in file order, so a damage reported late or twice fails as surely as a
    // missing one.
    QCOMPARE(intact, intactFirstLines);
    QCOMPARE(damaged, damagedLines);
    QCOMPARE(kinds, damageKinds);
}

// Every kind of stretch at once: records of both languages, blank lines, stray text, damage, a
// record with bare LF line ends in a file of CR LF lines, and no line end at the very end.
void TestProtocolReader::readsTheSameInPiecesCutAnywhere()
{
    const QByteArray kazakh = zonedRecord({.russianMode = 0});
    const QByteArray russian = unseparatedRecord({.russianMode = -1});
    QByteArray lineFeeds = kazakh;
    lineFeeds.replace("\r\n", "\n");
    QByteArray bytes = "notes\r\n" + kazakh + "\r\n\r\n" + russian + "stray\r\n" + lineFeeds +
                       russian.left(russian.size() / 2) + kazakh + russian;
    bytes.chop(2);
    const ProtocolFileContent whole = readProtocolFile(bytes);
    // The three entries are the first Kazakh record, the first Russian one and the last. The bare
    // LF record is damaged because CR LF lines came before it. The half record ends inside a line,
    // so the Kazakh separator glued to it starts no record, and that record is lost as well.
    QCOMPARE(whole.entries.size(), 3);
    QCOMPARE(whole.damages.size(), 5);

    // Size 1 puts every CR and its LF into different pieces; the larger sizes cut at changing
    // places inside lines and labels.
    for (const qsizetype pieceSize : {1, 2, 7, 64}) {
        ProtocolFileContent pieces;
        Cp1251Decoder decoder(3); // pieces of the decoder's own, cut elsewhere
        ProtocolFileReader reader([&](ProtocolEntry &&entry) { pieces.entries.append(entry); },
                                  [&](ProtocolDamage &&damage) { pieces.damages.append(damage); }, decoder);
        // sliced() must not reach past the end, so the last piece is shortened to what is left.
        for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
            reader.read(QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at)));
        // The input has no final line end, so only finish() tells the reader that the last grade
        // line is over. Without it the last record would not arrive.
        reader.finish();
        // The sizes are compared first because QCOMPARE leaves the test on a mismatch, which keeps
        // the loop below within both lists.
        QCOMPARE(pieces.entries.size(), whole.entries.size());
        for (qsizetype i = 0; i < whole.entries.size(); ++i) {
            QCOMPARE(pieces.entries[i].firstLine, whole.entries[i].firstLine);
            QCOMPARE(pieces.entries[i].name, whole.entries[i].name);
        }
        QCOMPARE(pieces.damages.size(), whole.damages.size());
        for (qsizetype i = 0; i < whole.damages.size(); ++i) {
            QCOMPARE(pieces.damages[i].line, whole.damages[i].line);
            QCOMPARE(pieces.damages[i].kind, whole.damages[i].kind);
        }
    }
}

// Qt's decoder gives back nothing for 512 MiB and more; that must not read as a file without
// records.
void TestProtocolReader::decodingFailureIsAnErrorNotAnEmptyFile()
{
    class FailingDecoder final : public Cp1251Decoder
    {
    protected:
        // Reports no characters for a piece that was not empty, which is how the failure of a
        // decoder shows itself to its caller.
        qsizetype decodePiece(QByteArrayView, QChar *) override { return 0; }
    } decoder;
    int entries = 0;
    ProtocolFileReader reader([&](ProtocolEntry &&) { ++entries; }, [](ProtocolDamage &&) {}, decoder);
    // The error has to come out of read() itself. finish() is not called, so a reader that kept
    // the failure until then would not pass.
    QVERIFY_THROWS_EXCEPTION(DecodingError, reader.read(zonedRecord({})));
    QCOMPARE(entries, 0);
}

QTEST_GUILESS_MAIN(TestProtocolReader)
#include "tst_protocol_reader.moc"
