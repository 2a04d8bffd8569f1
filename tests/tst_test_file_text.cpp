// Turning the bytes of a test file into its lines: line ends, code page 1251 and the two mends
// for files written on today's systems.

#include "Cp1251Decoder.h"
#include "TestFileText.h"

#include <QTest>

namespace {

// The decoded lines are views; toString() copies their characters, so the list does not depend on
// text.
QStringList linesOf(const TestFileText &text)
{
    QStringList lines;
    for (const QStringView line : text.lines)
        lines.append(line.toString());
    return lines;
}

} // namespace

class TestTestFileText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a test by the _data suffix, so the two slots have to be renamed
    // together.
    void lineEnds_data();
    void lineEnds();
    void codePage1251();
    void utf8_data();
    void utf8();
    void notUtf8ReadsAsCodePage_data();
    void notUtf8ReadsAsCodePage();
    void brokenUtf8IsFoundOnItsLine_data();
    void brokenUtf8IsFoundOnItsLine();
    void stopsAfterLineLimit();
};

// A single CR anywhere makes CR the line end for the whole file, and one LF right after it is
// dropped; any other LF is text. Without a CR, LF ends the lines, and the empty file counts as
// that case. An end after the last line opens no further line.
void TestTestFileText::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("atLineFeed");

    QTest::newRow("empty file") << QByteArray() << QStringList() << true;
    QTest::newRow("CR LF, final end adds no line")
        << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << false;
    QTest::newRow("no end after the last line") << QByteArray("a\r\nb") << QStringList{"a", "b"} << false;
    QTest::newRow("CR alone ends a line") << QByteArray("a\rb\r") << QStringList{"a", "b"} << false;
    QTest::newRow("lone LF stays inside a line")
        << QByteArray("a\nb\r\nc") << QStringList{"a\nb", "c"} << false;
    QTest::newRow("LF before CR stays") << QByteArray("a\n\r\nb") << QStringList{"a\n", "b"} << false;
    QTest::newRow("LF LF after CR: one ends, one begins")
        << QByteArray("a\r\n\nb") << QStringList{"a", "\nb"} << false;
    QTest::newRow("empty lines count") << QByteArray("\r\n\r\n") << QStringList{"", ""} << false;
    QTest::newRow("CR CR is two lines") << QByteArray("\r\r") << QStringList{"", ""} << false;
    QTest::newRow("no CR at all: LF ends lines") << QByteArray("a\nb\n") << QStringList{"a", "b"} << true;
    QTest::newRow("no CR, empty lines") << QByteArray("\n\nx") << QStringList{"", "", "x"} << true;
    QTest::newRow("one CR anywhere: back to CR ends")
        << QByteArray("a\nb\nc\r") << QStringList{"a\nb\nc"} << false;
    // The lengths are given because a plain literal would stop at the NUL: a, NUL, b, CR and LF
    // are 5 bytes, and 3 of them stay in the line.
    QTest::newRow("NUL stays in the line")
        << QByteArray("a\0b\r\n", 5) << QStringList{QString::fromUtf16(u"a\0b", 3)} << false;
}

void TestTestFileText::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(bool, atLineFeed);
    const TestFileText text = decodeTestFile(bytes, 1000);
    QCOMPARE(linesOf(text), lines);
    QCOMPARE(text.endsLinesAtLineFeed, atLineFeed);
    QVERIFY(!text.decodedAsUtf8);
}

void TestTestFileText::codePage1251()
{
    // Every high byte of the code page, the Kazakh font's placement bytes among them.
    QByteArray bytes;
    // The counter is an int because an 8-bit one could not pass 0xFF to end the loop. 128 values
    // less 0x98 leave 127 characters.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte != 0x98) // the one position the code page leaves empty
            bytes.append(static_cast<char>(byte));
    }
    const TestFileText text = decodeTestFile(bytes + "\r\n", 10);
    QCOMPARE(text.lines.size(), 1);
    const QString line = text.lines.first().toString();
    QCOMPARE(line.size(), 127);
    QVERIFY(!text.decodedAsUtf8);
    QCOMPARE(line.front(), QChar(u'Ђ'));         // 0x80
    QVERIFY(line.contains(u'ќ'));                // 0x9D, shown as қ by the Kazakh font
    // Without 0x98, each later byte sits one place earlier: 0xC0 - 0x80 would be 64, so the index
    // is 63.
    QCOMPARE(line.at(0xC0 - 0x81), QChar(u'А')); // 0xC0 (0x98 left out before it)
    QCOMPARE(line.back(), QChar(u'я'));          // 0xFF
    QVERIFY(!line.contains(QChar::ReplacementCharacter));
}

void TestTestFileText::utf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asUtf8");
    QTest::addColumn<QStringList>("lines");

    const QByteArray cyrillic = QStringLiteral("Вопрос\r\n5").toUtf8();
    QTest::newRow("UTF-8 Cyrillic") << cyrillic << true << QStringList{"Вопрос", "5"};
    // The mark alone makes this UTF-8, though the rest is ASCII, which without a mark stays code
    // page text.
    QTest::newRow("UTF-8 with byte-order mark: mark dropped")
        << QByteArray("\xEF\xBB\xBF") + QByteArray("5\r\n50") << true << QStringList{"5", "50"};
    QTest::newRow("byte-order mark before Cyrillic")
        << QByteArray("\xEF\xBB\xBF") + cyrillic << true << QStringList{"Вопрос", "5"};
    QTest::newRow("UTF-8 Kazakh letters, LF only")
        << QStringLiteral("Қазақ\nә").toUtf8() << true << QStringList{"Қазақ", "ә"};
    QTest::newRow("four-byte sequence")
        << QByteArray("\xF0\x9F\x98\x80") << true << QStringList{QStringLiteral("😀")};
    QTest::newRow("pure ASCII stays code page") << QByteArray("5\r\n") << false << QStringList{"5"};
    // "Вопрос" in code page 1251 is not valid UTF-8.
    QTest::newRow("code page 1251 Cyrillic")
        << QByteArray("\xC2\xEE\xEF\xF0\xEE\xF1\r\n") << false << QStringList{"Вопрос"};
    // D0 92 is a whole letter in UTF-8, but the last D0 lacks its second byte, so the entire file
    // falls back: D0, 92, D0 become three code page characters.
    QTest::newRow("broken UTF-8 reads as code page")
        << QByteArray("\xD0\x92\xD0") << false << QStringList{QStringLiteral("Р’Р")};
}

void TestTestFileText::utf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asUtf8);
    QFETCH(QStringList, lines);
    const TestFileText text = decodeTestFile(bytes, 10);
    QCOMPARE(text.decodedAsUtf8, asUtf8);
    QCOMPARE(linesOf(text), lines);
}

// Each row breaks one rule of UTF-8, so a lenient decoder would let some through. For example, ED
// A0 80 works out to U+D800, a surrogate, and F4 90 80 80 to U+110000, one past the last code
// point.
void TestTestFileText::notUtf8ReadsAsCodePage_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("overlong two-byte form") << QByteArray("\xC0\x80");
    QTest::newRow("overlong three-byte form") << QByteArray("\xE0\x80\x80");
    QTest::newRow("overlong four-byte form") << QByteArray("\xF0\x80\x80\x80");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80");
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
    QTest::newRow("lead byte F5") << QByteArray("\xF5\x80\x80\x80");
    QTest::newRow("continuation byte alone") << QByteArray("a\x80");
    QTest::newRow("sequence cut by the end") << QByteArray("\xE2\x82");
    // E2 82 AC would be the euro sign; the line end between its bytes must not be skipped to join
    // them.
    QTest::newRow("sequence cut by a line end") << QByteArray("\xE2\x82\r\n\xAC");
    QTest::newRow("valid text, then one stray byte") << QStringLiteral("Қазақ").toUtf8() + "\xFF";
}

void TestTestFileText::notUtf8ReadsAsCodePage()
{
    QFETCH(QByteArray, bytes);
    const TestFileText text = decodeTestFile(bytes, 10);
    QVERIFY(!text.decodedAsUtf8);
    // The expected text is the whole input in code page 1251, with CR LF cut to CR to match the
    // join. A row ending in a line end would not fit, since that end adds no line and the join
    // would lack its CR.
    QCOMPARE(linesOf(text).join(u'\r'), Cp1251Decoder().decode(bytes.replace("\r\n", "\r")));
}

void TestTestFileText::brokenUtf8IsFoundOnItsLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line"); // 0: not a broken UTF-8 file

    const QByteArray utf8 = QStringLiteral("Вопрос\r\nОтвет\r\n").toUtf8();
    QTest::newRow("one stray byte on line 2") << utf8.left(14) + '\xFF' + utf8.mid(14) << 2;
    QTest::newRow("a sequence cut short at the end, LF lines")
        << QStringLiteral("Вопрос\nОтвет\n").toUtf8() + "\xD0" << 3;
    QTest::newRow("a code page byte, then a UTF-8 letter that ends the file")
        << QByteArray("5\r\n\xC4") + QStringLiteral("ж").toUtf8() << 2;
    QTest::newRow("valid UTF-8") << utf8 << 0;
    QTest::newRow("code page 1251 Cyrillic") << QByteArray("\xC2\xEE\xEF\xF0\xEE\xF1\r\n") << 0;
    QTest::newRow("as many broken bytes as valid ones") << QByteArray("\xD0\x92\xFF\xFF") << 0;
    QTest::newRow("ASCII with one high byte") << QByteArray("5\r\n\xFF") << 0;
}

// A UTF-8 file with one broken sequence is read as code page text; where the break is, is told.
void TestTestFileText::brokenUtf8IsFoundOnItsLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    const TestFileText text = decodeTestFile(bytes, 10);
    // A reported line requires the code page reading; rows with 0 may be read either way.
    QVERIFY(!text.decodedAsUtf8 || line == 0);
    QCOMPARE(text.brokenUtf8Line, line);
}

void TestTestFileText::stopsAfterLineLimit()
{
    const TestFileText text = decodeTestFile(QByteArray("1\r2\r3\r4\r"), 3);
    // The fourth line is left out without spoiling the first three. The extra parentheses keep the
    // macro from splitting the list at its commas.
    QCOMPARE(linesOf(text), (QStringList{"1", "2", "3"}));
}

// No application object is created, so tests added here cannot rely on one or on its event loop.
QTEST_APPLESS_MAIN(TestTestFileText)
#include "tst_test_file_text.moc"
