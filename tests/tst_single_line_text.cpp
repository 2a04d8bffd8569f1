// What keeps a pupil's text on one line: every control character and the line and paragraph
// separators, and nothing else.

#include "SingleLineText.h"

#include <QTest>

class TestSingleLineText : public QObject
{
    Q_OBJECT

private slots:
    void breaksSingleLineByUnicodeCategory();
    void singleLineBlanksThemOneForOne();
};

// Every 16-bit character, against Qt's Unicode tables.
void TestSingleLineText::breaksSingleLineByUnicodeCategory()
{
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const QChar::Category category = QChar(char16_t(u)).category();
        const bool expected = category == QChar::Other_Control || category == QChar::Separator_Line ||
                              category == QChar::Separator_Paragraph;
        if (breaksSingleLine(QChar(char16_t(u))) != expected)
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(int(u), 4, 16, QChar(u'0'))));
    }
}

void TestSingleLineText::singleLineBlanksThemOneForOne()
{
    QCOMPARE(singleLine(u"Иванов\r\nАнна\x1b[2J\x85\u2028 \t"), QStringLiteral("Иванов  Анна [2J    "));
}

QTEST_APPLESS_MAIN(TestSingleLineText)
#include "tst_single_line_text.moc"
