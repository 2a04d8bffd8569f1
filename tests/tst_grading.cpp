// Grading: the percent unrounded, the four bands in their order (the last that holds wins), the
// grade text into the results window, and the question area cleared.

#include "EngineFixture.h"

#include <QTest>

// Grades a finished test by calling Otsenka on an engine whose counts and thresholds are set
// directly, without loading a file. The data rows cover each grade, the exact bounds and
// thresholds that are out of order, where several grades fit and the later rule decides. A second
// test loads two questions to check what grading does to the controls.
class TestGrading : public QObject
{
    Q_OBJECT

private slots:
    void grade_data();
    void grade();
    void gradingClearsTheQuestionAreaAndShowsFinish();
};

void TestGrading::grade_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QList<double>>("thresholds");
    QTest::addColumn<QString>("grade");
    const QList<double> usual{50, 70, 85};
    QTest::newRow("40 percent") << 10 << 4 << usual << u"2 "_qs;
    QTest::newRow("50 percent, exactly the 3 bound") << 10 << 5 << usual << u"3 "_qs;
    QTest::newRow("70 percent, exactly the 4 bound") << 10 << 7 << usual << u"4 "_qs;
    // The bound of 5 must be exceeded, unlike those of 3 and 4, which are enough when just
    // reached.
    QTest::newRow("85 percent, exactly the 5 bound, still a 4") << 20 << 17 << usual << u"4 "_qs;
    QTest::newRow("90 percent") << 20 << 18 << usual << u"5 "_qs;
    QTest::newRow("all right") << 12 << 12 << usual << u"5 "_qs;
    QTest::newRow("none right") << 10 << 0 << usual << u"2 "_qs;
    // In doubles 29 / 50 * 100 comes to slightly less than 58, so the bound of 4 is missed;
    // rounding the percent would turn this 3 into a 4.
    QTest::newRow("29 of 50 is just below 58") << 50 << 29 << QList<double>{50, 58, 85} << u"3 "_qs;
    // 11 of 20 is 55, which reaches the 4 bound of 50 but is below the 3 bound of 60.
    QTest::newRow("out of order: 2 wins over 4") << 20 << 11 << QList<double>{60, 50, 80} << u"2 "_qs;
    QTest::newRow("out of order: 5 wins over 3") << 10 << 9 << QList<double>{50, 95, 80} << u"5 "_qs;
    QTest::newRow("out of order: 5 bound below the 4 bound")
        << 10 << 6 << QList<double>{50, 60, 40} << u"5 "_qs;
    QTest::newRow("all thresholds 0: 0 percent") << 10 << 0 << QList<double>{0, 0, 0} << u"4 "_qs;
    QTest::newRow("negative bound: 0 percent is a 3") << 10 << 0 << QList<double>{-5, 10, 85} << u"3 "_qs;
}

void TestGrading::grade()
{
    QFETCH(int, questions);
    QFETCH(int, correct);
    QFETCH(QList<double>, thresholds);
    QFETCH(QString, grade);
    EngineFixture test;
    TestState &state = test.engine.state();
    state.QuestionCount = questions;
    state.CorrectCount = correct;
    state.Threshold3 = thresholds[0];
    state.Threshold4 = thresholds[1];
    state.Threshold5 = thresholds[2];
    test.engine.Otsenka();
    // The cast comes before the division; with integers 4 / 10 would already be 0.
    QCOMPARE(state.Percent.value(), double(correct) / questions * 100);
    QCOMPARE(test.pupil.Grade, grade);
    QCOMPARE(test.controls.gradeText, grade);
}

void TestGrading::gradingClearsTheQuestionAreaAndShowsFinish()
{
    EngineFixture test;
    test.load({plainQuestion(1, u"1"_qs), plainQuestion(2, u"1"_qs)}, {1, 2});
    test.answer(-1);
    // Shows that the area was filled, so the empty texts below are the work of Otsenka.
    QCOMPARE(test.controls.questionText, u"Q1"_qs);
    test.engine.Otsenka();
    QCOMPARE(test.controls.questionText, QString());
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // arguments.
    QCOMPARE(test.controls.answerText, (std::array<QString, 5>{}));
    QCOMPARE(test.controls.optionVisible, (std::array<bool, 5>{}));
    QVERIFY(test.controls.finishVisible);
}

QTEST_GUILESS_MAIN(TestGrading)
#include "tst_grading.moc"
