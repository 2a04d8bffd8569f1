// The Next button on a test put straight into the state: the first press, judging the chosen
// option, the wrong-answer blocks, missing answers, and the finishing press in both editions.

#include "EngineFixture.h"
#include "TestFiles.h"
#include "WindowsPaths.h"

#include <QFileInfo>
#include <QTest>

#include <memory>

// Drives the engine through presses of Next and compares the state, the recorded controls, the
// pupil's grade and the protocol file afterwards. With questions loaded, a press with -1 brings up
// the first question, and each later press judges the question on show before moving on, so n
// questions finish at press n + 1 unless the minutes run out first. An order entry is the
// one-based place of a question in the loaded list; an option is counted from 0, while a key is
// counted from 1. The tests share only the scratch home, which is renewed around each of them.
class TestStepping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstPressJudgesNothingAndShowsTheFirstOfTheOrder();
    void judging_data();
    void judging();
    void wrongAnswerBlocksInTheOrderAnswered();
    void missingAnswers_data();
    void missingAnswers();
    void untimedFinishesAfterTheLastQuestion();
    void timedFinishesAtAPressWhileNoMinuteIsLeft();
    void timedFinishAfterTheLastQuestionStopsTheTimer();
    void pressBeforeAnyLoadDoesNothing();
    void testWithoutQuestionsFinishesAtOnce();
    void fullHundredQuestionsFinish();

private:
    std::unique_ptr<ScratchHome> m_home; // the finishing press writes the protocol file
};

// QTest calls this before every test function and before every data row, so no row sees a protocol
// file written by an earlier one.
void TestStepping::init()
{
    m_home = std::make_unique<ScratchHome>();
}

void TestStepping::cleanup()
{
    // Destroyed here rather than by the next assignment in init(), which would build the new home
    // while the old one still existed.
    m_home.reset();
}

void TestStepping::firstPressJudgesNothingAndShowsTheFirstOfTheOrder()
{
    EngineFixture test;
    // The keys equal the question numbers, so the 3.0 expected below shows that the key came from
    // question 3, the first of the order, and not from the first one loaded.
    test.load({plainQuestion(1, u"1"_qs), plainQuestion(2, u"2"_qs), plainQuestion(3, u"3"_qs)}, {3, 1, 2});
    test.controls.windowCaption = u"Тальмир"_qs;
    test.answer(-1);

    const TestState &state = test.engine.state();
    QCOMPARE(state.Position.value(), 1);
    // A question takes seven lines: key, text and five answers. Question 3 therefore starts at 2 *
    // 7 + 1 = 15, counted from 1.
    QCOMPARE(state.CurrentStart.value(), 15);
    QCOMPARE(state.CorrectAnswer.value(), 3.0);
    QCOMPARE(state.CorrectCount.value(), 0);
    QCOMPARE(state.OptionIndex.value(), 5);
    QVERIFY(test.controls.wrongAnswerLines.isEmpty());
    QCOMPARE(test.controls.positionText, u" 1"_qs);
    QVERIFY(test.controls.headingVisible);
    QCOMPARE(test.controls.windowCaption, u"Тест"_qs);
    QVERIFY(!test.controls.nextEnabled);
    QCOMPARE(test.controls.questionText, u"Q3"_qs);
    QCOMPARE(test.controls.answerText,
             (std::array<QString, 5>{u"Q3-A"_qs, u"Q3-B"_qs, u"Q3-C"_qs, u"Q3-D"_qs, u"Q3-E"_qs}));
    QCOMPARE(test.controls.optionVisible, (std::array<bool, 5>{true, true, true, true, true}));
    QCOMPARE(test.controls.optionSelected, (std::array<bool, 5>{}));
    QVERIFY(!test.controls.finishVisible);
}

// An answer is right when the key, read as a number, equals the chosen index plus 1. In the rows
// that match no option, the chosen button is the one a looser reading of the key would accept.
void TestStepping::judging_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("right");
    QTest::newRow("key 1 is option A") << u"1"_qs << 0 << true;
    QTest::newRow("key 5 is option E") << u"5"_qs << 4 << true;
    QTest::newRow("key 3, option B chosen") << u"3"_qs << 1 << false;
    QTest::newRow("key read as a number, blanks and a bracket around it") << u" 3 )"_qs << 2 << true;
    // Option A is chosen because stopping at the blank would read 1 and judge it right; joined to
    // 15, the key fits none of the five.
    QTest::newRow("blanks inside the key join its digits: 1 5 is 15") << u"1 5"_qs << 0 << false;
    QTest::newRow("key 6 matches no option") << u"6"_qs << 4 << false;
    QTest::newRow("key 0 matches no option") << u"0"_qs << 0 << false;
    // Option B is number 2, so cutting 2.5 down to a whole number would wrongly count this as
    // right.
    QTest::newRow("key with a fraction matches no option") << u"2.5"_qs << 1 << false;
    QTest::newRow("key that is not a number matches no option") << u"B"_qs << 1 << false;
}

void TestStepping::judging()
{
    QFETCH(QString, key);
    QFETCH(int, chosen);
    QFETCH(bool, right);
    EngineFixture test;
    // The second question keeps the judging press from being the finishing one, so the checks can
    // also see Q2 come up with no option selected.
    test.load({plainQuestion(1, key), plainQuestion(2, u"1"_qs)}, {1, 2});
    test.answer(-1);
    test.answer(chosen);
    QCOMPARE(test.engine.state().CorrectCount.value(), right ? 1 : 0);
    // A wrong answer adds one block of six lines, the question and its five answers; a right one
    // adds nothing.
    QCOMPARE(test.controls.wrongAnswerLines.size(), right ? 0 : 6);
    QCOMPARE(test.controls.questionText, u"Q2"_qs);
    QCOMPARE(test.controls.optionSelected, (std::array<bool, 5>{}));
}

// The star marks the option the pupil chose, not the right one: question 2 has key 1 but the star
// stands at the second answer. Blocks follow the order of answering, so question 2 comes before
// question 1, and question 3, judged right, leaves no block. An answer line that reads "н" is
// still listed.
void TestStepping::wrongAnswerBlocksInTheOrderAnswered()
{
    EngineFixture test;
    QuestionLines fourAnswers{u"1"_qs, u"Сұрақ?"_qs, {u"бір"_qs, u"екі"_qs, u"үш"_qs, u"төрт"_qs, u"н"_qs}};
    test.load({plainQuestion(1, u"4"_qs), fourAnswers, plainQuestion(3, u"2"_qs)}, {2, 3, 1});
    test.answer(-1);
    test.answer(1); // question 2: B, wrong
    test.answer(1); // question 3: B, right
    test.answer(4); // question 1: E, wrong
    QCOMPARE(test.controls.wrongAnswerLines, (QStringList{
                                                 u"   Сұрақ?"_qs,
                                                 u"   бір"_qs,
                                                 u"* екі"_qs,
                                                 u"   үш"_qs,
                                                 u"   төрт"_qs,
                                                 u"   н"_qs,
                                                 u"   Q1"_qs,
                                                 u"   Q1-A"_qs,
                                                 u"   Q1-B"_qs,
                                                 u"   Q1-C"_qs,
                                                 u"   Q1-D"_qs,
                                                 u"* Q1-E"_qs,
                                             }));
    QCOMPARE(test.engine.state().CorrectCount.value(), 1);
}

// D or E counts as missing only when its line is exactly the one small Cyrillic letter "н"; a
// blank, a capital, a Latin letter or a longer word makes it an answer. The two are decided
// separately, so E can be shown while D is hidden.
void TestStepping::missingAnswers_data()
{
    QTest::addColumn<QString>("lineB");
    QTest::addColumn<QString>("lineD");
    QTest::addColumn<QString>("lineE");
    QTest::addColumn<bool>("dShown");
    QTest::addColumn<bool>("eShown");
    const QString b = u"Q1-B"_qs;
    QTest::newRow("no D and no E: three buttons") << b << u"н"_qs << u"н"_qs << false << false;
    QTest::newRow("no E: four buttons") << b << u"D"_qs << u"н"_qs << true << false;
    QTest::newRow("no D but an E") << b << u"н"_qs << u"E"_qs << false << true;
    QTest::newRow("н with a blank is an answer") << b << u"н "_qs << u" н"_qs << true << true;
    QTest::newRow("capital Н is an answer") << b << u"Н"_qs << u"Н"_qs << true << true;
    QTest::newRow("Latin h is an answer") << b << u"h"_qs << u"нет"_qs << true << true;
    // Only D and E can be missing: an answer B of "н" is shown as it reads.
    QTest::newRow("answer B reads н") << u"н"_qs << u"D"_qs << u"E"_qs << true << true;
}

void TestStepping::missingAnswers()
{
    QFETCH(QString, lineB);
    QFETCH(QString, lineD);
    QFETCH(QString, lineE);
    QFETCH(bool, dShown);
    QFETCH(bool, eShown);
    EngineFixture test;
    QuestionLines first = plainQuestion(1, u"1"_qs);
    first.answers[1] = lineB;
    first.answers[3] = lineD;
    first.answers[4] = lineE;
    // The changed question stands second in the list and the order starts with 2, so it is the
    // first shown. Entry 3 follows, an ordinary question that must bring back the buttons hidden
    // before it.
    test.load({plainQuestion(2, u"1"_qs), first, plainQuestion(3, u"1"_qs)}, {2, 3, 1});
    test.answer(-1);
    QCOMPARE(test.controls.optionVisible, (std::array<bool, 5>{true, true, true, dShown, eShown}));
    QCOMPARE(test.controls.answerVisible, (std::array<bool, 5>{true, true, true, dShown, eShown}));
    QCOMPARE(test.controls.answerText[1], lineB);
    // The text is written even when its label is hidden, so visibility alone tells a missing
    // answer from a real one.
    QCOMPARE(test.controls.answerText[3], lineD);
    QCOMPARE(test.controls.answerText[4], lineE);

    // The next question shows all five again.
    test.answer(0);
    QCOMPARE(test.controls.optionVisible, (std::array<bool, 5>{true, true, true, true, true}));
    QCOMPARE(test.controls.answerVisible, (std::array<bool, 5>{true, true, true, true, true}));
}

void TestStepping::untimedFinishesAfterTheLastQuestion()
{
    EngineFixture test;
    test.pupil.StartTime = u"09:00:00"_qs;
    test.load({plainQuestion(1, u"1"_qs), plainQuestion(2, u"2"_qs)}, {2, 1});
    test.controls.timerEnabled = true; // must stay untouched: this edition has no timer
    test.answer(-1);
    test.answer(1); // right
    QCOMPARE(test.controls.positionText, u" 2"_qs);
    test.answer(3); // wrong: the last answer is judged before the finish
    const TestState &state = test.engine.state();
    // The position ends one past the two questions, and the start line and key fall back to 0, so
    // no question is current any more.
    QCOMPARE(state.Position.value(), 3);
    QCOMPARE(state.CurrentStart.value(), 0);
    QCOMPARE(state.CorrectAnswer.value(), 0.0);
    QCOMPARE(state.CorrectCount.value(), 1);
    QCOMPARE(test.controls.wrongAnswerLines.size(), 6);
    QCOMPARE(test.controls.positionText, QString());
    QCOMPARE(test.controls.headingText, QString());
    QVERIFY(test.controls.finishVisible);
    QVERIFY(!test.controls.nextEnabled);
    QCOMPARE(test.controls.optionVisible, (std::array<bool, 5>{}));
    QCOMPARE(test.controls.questionText, QString());
    QCOMPARE(test.controls.answerText, (std::array<QString, 5>{}));
    QCOMPARE(test.pupil.Grade, u"3 "_qs); // 1 of 2 is 50 percent
    QCOMPARE(test.controls.gradeText, u"3 "_qs);
    QVERIFY(test.controls.timerEnabled);
    // The finishing press has written the protocol by the time it returns; the file is looked for
    // on the scratch drive C:.
    QVERIFY(QFileInfo(WindowsPaths::driveC() + u"/Protokol.txt"_qs).size() > 0);
    QVERIFY(test.controls.protocolFailures.isEmpty());
}

void TestStepping::timedFinishesAtAPressWhileNoMinuteIsLeft()
{
    EngineFixture test(Edition::Timed);
    test.load({plainQuestion(1, u"1"_qs), plainQuestion(2, u"1"_qs), plainQuestion(3, u"1"_qs)}, {1, 2, 3});
    test.controls.timerEnabled = true;
    test.answer(-1);
    test.answer(0); // right, question 2 follows
    // Set by hand, so no timer has to run. Reaching 0 does not finish the test by itself; the next
    // press does, after judging the answer given.
    test.engine.state().MinutesLeft = 0;
    // An empty question text alone would not prove that question 3 stayed hidden, since it could
    // have been shown and then cleared. That would make two writes instead of one.
    const int writesBefore = test.controls.questionTextWrites;
    test.answer(0); // judged, then the finish instead of question 3
    QCOMPARE(test.engine.state().CorrectCount.value(), 2);
    // The position has already moved on to the third question when the finish comes, and both
    // texts stay, whereas finishing after the last question empties them.
    QCOMPARE(test.controls.positionText, u" 3"_qs);
    QCOMPARE(test.controls.headingText, u"С±раќ"_qs);
    QCOMPARE(test.controls.questionTextWrites, writesBefore + 1); // only the clearing
    QCOMPARE(test.controls.questionText, QString());
    QVERIFY(test.controls.finishVisible);
    QVERIFY(!test.controls.timerEnabled);
    QCOMPARE(test.pupil.Grade, u"3 "_qs); // 2 of 3, the unanswered one counted wrong: 66.7 percent
}

// Here the questions run out rather than the minutes. The first press must leave the timer
// running, and the second, which judges the only question, must stop it.
void TestStepping::timedFinishAfterTheLastQuestionStopsTheTimer()
{
    EngineFixture test(Edition::Timed);
    test.load({plainQuestion(1, u"1"_qs)}, {1});
    test.controls.timerEnabled = true;
    test.answer(-1);
    QVERIFY(test.controls.timerEnabled);
    QCOMPARE(test.controls.questionText, u"Q1"_qs);
    test.answer(0);
    QVERIFY(test.controls.finishVisible);
    QVERIFY(!test.controls.timerEnabled);
    QCOMPARE(test.pupil.Grade, u"5 "_qs);
}

// Checks that the numbers are still unset rather than 0, because a value of 0 would mean that the
// press had begun a test. Next stays enabled and no protocol file appears.
void TestStepping::pressBeforeAnyLoadDoesNothing()
{
    EngineFixture test;
    test.controls.choose(0);
    test.engine.pressNext();
    const TestState &state = test.engine.state();
    QVERIFY(!state.Position.isSet());
    QVERIFY(!state.CorrectCount.isSet());
    QVERIFY(test.controls.nextEnabled);
    QVERIFY(!test.controls.headingVisible);
    QVERIFY(!test.controls.finishVisible);
    QCOMPARE(test.controls.questionTextWrites, 0);
    QVERIFY(test.pupil.Grade.isEmpty());
    QVERIFY(!QFileInfo::exists(WindowsPaths::driveC() + u"/Protokol.txt"_qs));
}

// With nothing to show, the very first press is the finishing one. The percentage must come out as
// 0 although there are no questions to divide by, and it earns the lowest grade seen in these
// tests.
void TestStepping::testWithoutQuestionsFinishesAtOnce()
{
    EngineFixture test;
    test.load({}, {});
    test.answer(-1);
    QVERIFY(test.controls.finishVisible);
    QCOMPARE(test.engine.state().Percent.value(), 0.0);
    QCOMPARE(test.pupil.Grade, u"2 "_qs);
}

void TestStepping::fullHundredQuestionsFinish()
{
    EngineFixture test;
    QList<QuestionLines> questions;
    QList<int> order;
    for (int n = 1; n <= 100; ++n) {
        questions.append(plainQuestion(n, u"1"_qs));
        order.append(n);
    }
    test.load(questions, order);
    // This press only shows question 1; the loop then judges all hundred, and its last round,
    // press 101, finishes.
    test.answer(-1);
    for (int n = 1; n <= 100; ++n)
        test.answer(0);
    QCOMPARE(test.engine.state().CorrectCount.value(), 100);
    QVERIFY(test.controls.finishVisible);
    QCOMPARE(test.pupil.Grade, u"5 "_qs);
}

QTEST_GUILESS_MAIN(TestStepping)
#include "tst_stepping.moc"
