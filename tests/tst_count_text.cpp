// A count and its noun in the form the language gives the noun after that number.

#include "CountText.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks that countText puts a number before the noun form its language calls for, with one noun
// shared by all rows. The forms here are ordered: three Russian (one, few, many), two English
// (one, other) and a single Kazakh one.
constexpr CountedNoun Questions{u"вопрос", u"вопроса", u"вопросов", u"question", u"questions", u"сұрақ"};

} // namespace

// Lets ToolLanguage be a data column.
Q_DECLARE_METATYPE(ToolLanguage)

class TestCountText : public QObject
{
    Q_OBJECT

private slots:
    void formAfterTheNumber_data();
    void formAfterTheNumber();
};

// The Russian rows surround the edges of the rule. The last digit chooses the form, unless the
// last two digits are 11 to 14.
void TestCountText::formAfterTheNumber_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<ToolLanguage>("language");
    QTest::addColumn<QString>("text");

    const ToolLanguage ru = ToolLanguage::Russian;
    QTest::newRow("ru 1") << qint64(1) << ru << u"1 вопрос"_s;
    QTest::newRow("ru 2") << qint64(2) << ru << u"2 вопроса"_s;
    QTest::newRow("ru 4") << qint64(4) << ru << u"4 вопроса"_s;
    QTest::newRow("ru 5") << qint64(5) << ru << u"5 вопросов"_s;
    QTest::newRow("ru 0") << qint64(0) << ru << u"0 вопросов"_s;
    QTest::newRow("ru 11: teens take the many form") << qint64(11) << ru << u"11 вопросов"_s;
    QTest::newRow("ru 12") << qint64(12) << ru << u"12 вопросов"_s;
    QTest::newRow("ru 14") << qint64(14) << ru << u"14 вопросов"_s;
    QTest::newRow("ru 21") << qint64(21) << ru << u"21 вопрос"_s;
    QTest::newRow("ru 22") << qint64(22) << ru << u"22 вопроса"_s;
    // 111 ends in 11 and takes the many form, although its last digit is 1; 4701 ends in 01 and
    // takes the singular.
    QTest::newRow("ru 111") << qint64(111) << ru << u"111 вопросов"_s;
    QTest::newRow("ru 4701") << qint64(4701) << ru << u"4701 вопрос"_s;
    QTest::newRow("en 1") << qint64(1) << ToolLanguage::English << u"1 question"_s;
    QTest::newRow("en 0") << qint64(0) << ToolLanguage::English << u"0 questions"_s;
    // English looks at the whole number, so 21 is plural where Russian has the singular.
    QTest::newRow("en 21") << qint64(21) << ToolLanguage::English << u"21 questions"_s;
    QTest::newRow("kk 5: the noun as it is") << qint64(5) << ToolLanguage::Kazakh << u"5 сұрақ"_s;
}

void TestCountText::formAfterTheNumber()
{
    QFETCH(qint64, count);
    QFETCH(ToolLanguage, language);
    QFETCH(QString, text);
    QCOMPARE(countText(count, Questions, language), text);
}

QTEST_GUILESS_MAIN(TestCountText)
#include "tst_count_text.moc"
