// What the teacher sees of a record: the derived columns, the CSV a spreadsheet opens and the
// aligned table for the terminal.

#include "CsvTable.h"
#include "ProtocolRow.h"
#include "TerminalTable.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks how a stored record turns into what the teacher reads. entry() supplies one complete
// ProtocolEntry; the row tests change its fields, pass it through protocolRow and look at the
// cells, mostly through the Column indices. The CSV and terminal tests hand csvTable and
// terminalTable small tables of their own, so a failure there points at the formatting and not at
// the record.
ProtocolEntry entry()
{
    ProtocolEntry e;
    e.date = QDate(2026, 12, 22);
    e.start = QTime(9, 30, 0);
    e.end = QTime(10, 15, 59);
    e.pupilClass = u"10"_s;
    e.pupilLetter = u"ѓ"_s;
    e.school = u"45"_s;
    e.name = u"Ќуаныш Баѓдат"_s;
    e.questions = 12;
    e.correct = 9;
    e.grade = 4;
    e.firstLine = 17;
    return e;
}

// The order must match the row that protocolRow builds, because these values index it directly; a
// column inserted there shifts the ones after it.
enum Column
{
    Date,
    Start,
    End,
    Minutes,
    Class,
    Letter,
    School,
    Name,
    Questions,
    Correct,
    Percent,
    Grade,
    Line
};

} // namespace

class TestProtocolColumns : public QObject
{
    Q_OBJECT

private slots:
    void rowHoldsTheRecordInColumnOrder();
    void derivedColumns_data();
    void derivedColumns();
    void kazakhLettersComeBack();
    void csvForASpreadsheet();
    void csvQuotesAndDisarmsPupilTexts_data();
    void csvQuotesAndDisarmsPupilTexts();
    void terminalTableAlignsCyrillicAndHidesControls();
};

void TestProtocolColumns::rowHoldsTheRecordInColumnOrder()
{
    ProtocolEntry russian = entry();
    russian.pupilLetter = u"Б"_s;
    russian.name = u"Иванова Анна"_s;
    const QStringList row = protocolRow(russian);
    QCOMPARE(row.size(), protocolColumnNames(ToolLanguage::English).size());
    // 45 stands here twice for different reasons: 09:30:00 to 10:15:59 is 45 whole minutes, and
    // the school number is also 45. 75 is 9 of 12 in percent.
    QCOMPARE(row, (QStringList{u"2026-12-22"_s, u"09:30:00"_s, u"10:15:59"_s, u"45"_s, u"10"_s, u"Б"_s,
                               u"45"_s, u"Иванова Анна"_s, u"12"_s, u"9"_s, u"75"_s, u"4"_s, u"17"_s}));
}

void TestProtocolColumns::derivedColumns_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("percent");

    QTest::newRow("part of a minute is not counted")
        << QTime(9, 0, 0) << QTime(9, 1, 59) << 12 << 9 << u"1"_s << u"75"_s;
    // The times carry no date, so an end before the start counts as the next day: 23:50 to 00:20
    // gives 30 minutes, not a negative number.
    QTest::newRow("ended past midnight")
        << QTime(23, 50, 0) << QTime(0, 20, 0) << 3 << 3 << u"30"_s << u"100"_s;
    QTest::newRow("ended in the second it started")
        << QTime(9, 0, 0) << QTime(9, 0, 0) << 3 << 0 << u"0"_s << u"0"_s;
    QTest::newRow("percent rounded down, never up to a band")
        << QTime(9, 0, 0) << QTime(9, 40, 0) << 3 << 2 << u"40"_s << u"66"_s;
    QTest::newRow("no questions: no percent")
        << QTime(9, 0, 0) << QTime(9, 5, 0) << 0 << 0 << u"5"_s << QString();
}

void TestProtocolColumns::derivedColumns()
{
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(int, questions);
    QFETCH(int, correct);
    QFETCH(QString, minutes);
    QFETCH(QString, percent);

    ProtocolEntry e = entry();
    e.start = start;
    e.end = end;
    e.questions = questions;
    e.correct = correct;
    const QStringList row = protocolRow(e);
    QCOMPARE(row[Minutes], minutes);
    QCOMPARE(row[Percent], percent);
}

void TestProtocolColumns::kazakhLettersComeBack()
{
    ProtocolEntry e = entry();
    e.name = u"Ќуаныш Баѓдат µтегенов ±лан к‰н њ єсем ќ"_s;
    e.school = u"№ 7 ќ"_s;
    const QStringList row = protocolRow(e);
    // Code page 1251 lacks these Kazakh letters, so a record holds look-alikes: Ќ for Қ, ѓ for ғ,
    // µ for ө, ± for ұ, ‰ for ү. The ordinary Cyrillic letters and № must pass unchanged.
    QCOMPARE(row[Name], u"Қуаныш Бағдат өтегенов ұлан күн ң әсем қ"_s);
    QCOMPARE(row[Letter], u"ғ"_s);
    QCOMPARE(row[School], u"№ 7 қ"_s);
    QCOMPARE(row[Class], u"10"_s);
}

void TestProtocolColumns::csvForASpreadsheet()
{
    const QByteArray csv = csvTable({u"name"_s, u"grade"_s}, {{u"Қуаныш"_s, u"5"_s}, {u"Анна"_s, u"4"_s}});
    // The byte order mark lets a spreadsheet recognise UTF-8; CR LF ends the last line too.
    QCOMPARE(csv, "\xEF\xBB\xBF"
                  "name,grade\r\n" +
                      u"Қуаныш,5\r\nАнна,4\r\n"_s.toUtf8());
}

void TestProtocolColumns::csvQuotesAndDisarmsPupilTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("plain") << u"Иванов Иван"_s << u"Иванов Иван"_s.toUtf8();
    QTest::newRow("comma") << u"Иванов, Иван"_s << u"\"Иванов, Иван\""_s.toUtf8();
    QTest::newRow("double quote") << u"\"Ақ\" школа"_s << u"\"\"\"Ақ\"\" школа\""_s.toUtf8();
    QTest::newRow("line feed") << u"a\nb"_s << QByteArray("\"a\nb\"");
    // Two steps stack here: the leading = gets an apostrophe so that the cell is taken as text,
    // then the double quotes inside force quoting and are doubled. +7 holds nothing to quote and
    // gets the apostrophe alone.
    QTest::newRow("formula") << u"=HYPERLINK(\"x\")"_s << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
    QTest::newRow("plus") << u"+7"_s << QByteArray("'+7");
    QTest::newRow("minus") << u"-1"_s << QByteArray("'-1");
    QTest::newRow("at sign") << u"@sum"_s << QByteArray("'@sum");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestProtocolColumns::csvQuotesAndDisarmsPupilTexts()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);

    const QByteArray csv = csvTable({u"h"_s, u"name"_s}, {{u"x"_s, text}});
    QCOMPARE(csv, "\xEF\xBB\xBFh,name\r\nx," + field + "\r\n");
}

void TestProtocolColumns::terminalTableAlignsCyrillicAndHidesControls()
{
    const QString table =
        terminalTable({u"name"_s, u"grade"_s}, {{u"Әсем"_s, u"5"_s}, {u"Ан\x1b[2Jна"_s, u"4"_s}});
    // The widest name cell, Ан?[2Jна, has 8 characters, so grade starts 8 + 2 columns in. Widths
    // count characters, not UTF-8 bytes, and ESC becomes a single ?.
    QCOMPARE(table, u"name      grade\n"
                    "Әсем      5\n"
                    "Ан?[2Jна  4\n"_s);
}

QTEST_GUILESS_MAIN(TestProtocolColumns)
#include "tst_protocol_columns.moc"
