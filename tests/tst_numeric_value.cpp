// The numeric value rule by which answer keys and trailer values are read, and the option a key
// names by it.

#include "NumericValue.h"
#include "TestFileFormat.h"

#include <QTest>

#include <cmath>

// Runs tables of text through numericValue() and then passes its results to keyedOption(), which
// turns a number into an option counted from 0. The number is read from the front of the text and
// ends at the first character that cannot belong to it; text with no number gives 0, not an error.
class TestNumericValue : public QObject
{
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void hugeExponentIsInfiniteNotZero();
    void keyNamesAnOption_data();
    void keyNamesAnOption();
};

void TestNumericValue::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain digit") << "3" << 3.0;
    QTest::newRow("blanks around") << "  3  " << 3.0;
    QTest::newRow("closing parenthesis after") << "3)" << 3.0;
    // Blanks are dropped even between digits, so this is fifteen and not 1.
    QTest::newRow("blank inside the digits") << "1 5" << 15.0;
    QTest::newRow("tab and line feed inside") << "1\t2\n3" << 123.0;
    QTest::newRow("decimal point") << "3.5" << 3.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("comma is not a point") << "3,5" << 3.0;
    QTest::newRow("minus sign") << "-7" << -7.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("sign after blank") << " - 7" << -7.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("exponent E") << "1E2" << 100.0;
    QTest::newRow("exponent lower e") << "1e2" << 100.0;
    QTest::newRow("exponent D") << "1D2" << 100.0;
    QTest::newRow("negative exponent") << "25E-1" << 2.5;
    // An exponent mark with no digits after it counts as an exponent of zero.
    QTest::newRow("exponent without digits") << "4E" << 4.0;
    QTest::newRow("exponent sign without digits") << "4E+" << 4.0;
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    // 8 is no octal digit, so reading ends after the 7.
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("ampersand and other letter") << "&X1" << 0.0;
    QTest::newRow("empty text") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("begins with a letter") << "a3" << 0.0;
    QTest::newRow("Cyrillic letter first") << "н" << 0.0;
    QTest::newRow("zero padded") << "05" << 5.0;
    // Unlike tab and line feed, a carriage return ends the number, and so does the non-breaking
    // space below.
    QTest::newRow("carriage return stops") << "2\r3" << 2.0;
    QTest::newRow("non-breaking space stops") << QStringLiteral("2\u00A03") << 2.0;
    QTest::newRow("one tenth is the nearest double") << "0.1" << 0.1;
}

void TestNumericValue::value()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(numericValue(text), expected);
}

// An overflow must stay beyond every range check; were it 0, a huge number would look like text
// without one.
void TestNumericValue::hugeExponentIsInfiniteNotZero()
{
    QVERIFY(std::isinf(numericValue(u"1E999")));
    QVERIFY(numericValue(u"-1E999") < 0);
}

// The one rule the loader's judging, the log's writer and the teacher's tools share.
void TestNumericValue::keyNamesAnOption_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("option"); // -1: none
    QTest::newRow("1 is A") << "1" << 0;
    QTest::newRow("5 is E") << "5" << 4;
    // 50E-1 is 5, and 5 less 1 is option 4: the value decides, not the spelling.
    QTest::newRow("5 written as 5.0 in an exponent") << "50E-1" << 4;
    QTest::newRow("0") << "0" << -1;
    QTest::newRow("6") << "6" << -1;
    QTest::newRow("a fraction") << "2.5" << -1;
    // A double can tell this from 1, and it must not be rounded up to option 0.
    QTest::newRow("just below 1") << "0.9999999999999999" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("infinite") << "1E999" << -1;
    QTest::newRow("a letter") << "B" << -1;
}

void TestNumericValue::keyNamesAnOption()
{
    QFETCH(QString, key);
    QFETCH(int, option);
    // -1 stands for the empty optional, as no option has that number.
    QCOMPARE(TestFileFormat::keyedOption(numericValue(key)).value_or(-1), option);
    // NaN compares false with every number, so a check that only rejects values below 1 or above 5
    // would let it through.
    QCOMPARE(TestFileFormat::keyedOption(std::nan("")), std::nullopt);
}

QTEST_APPLESS_MAIN(TestNumericValue)
#include "tst_numeric_value.moc"
