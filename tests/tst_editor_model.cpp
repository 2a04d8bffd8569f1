// The test editor's model without a window or a display: the grading sentence by the engine's own
// grading, and the test's history, whose steps the editor's Undo and Redo walk.

#include "GradingSentence.h"
#include "TestDocument.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Thresholds = std::array<int, 3>;

class EditorModelTest : public QObject
{
    Q_OBJECT

private slots:
    void gradingSentenceFollowsTheEnginesGrading_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<Thresholds>("thresholds");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("20 at 50 70 85")
            << 20 << std::array{50, 70, 85} << u"for 20 questions: 3 from 10 right, 4 from 14, 5 from 18"_s;
        // 29 of 50 is 57.99999999999999, below 58.
        QTest::newRow("50 at 58 rounding")
            << 50 << std::array{40, 58, 90} << u"for 50 questions: 3 from 20 right, 4 from 30, 5 from 46"_s;
        QTest::newRow("1 question") << 1 << std::array{50, 70, 85}
                                    << u"for 1 question: 3 never, 4 never, 5 from 1"_s;
    }
    void gradingSentenceFollowsTheEnginesGrading()
    {
        QFETCH(int, questions);
        QFETCH(Thresholds, thresholds);
        QFETCH(QString, sentence);
        EditorTest test;
        test.questions.fill(EditorQuestion{}, questions);
        test.thresholds = thresholds;
        QCOMPARE(gradingSentence(test, ToolLanguage::English), sentence);
    }

    void typingIntoOneFieldIsOneStepAndUndoReachesTheSavedTest()
    {
        TestDocument document;
        EditorTest test;
        test.questions.append(EditorQuestion{});
        document.reset(test);
        QVERIFY(!document.isModified());
        int changes = 0;
        connect(&document, &TestDocument::changed, [&changes] { ++changes; });

        const TestField question{TestField::Kind::Question, 0};
        for (const QString &typed : {u"Қ"_s, u"Қа"_s, u"Қаз"_s}) {
            test.questions[0].text = typed;
            document.change(test, u"typing"_s, TestDocument::mergeKeyOf(question));
        }
        test.questions[0].right = 2;
        document.change(test, u"right answer"_s);
        QCOMPARE(document.undoStack().count(), 2);
        QCOMPARE(changes, 4);
        document.markSaved();

        document.undoStack().undo();
        QCOMPARE(document.test().questions[0].right, 0);
        QVERIFY(document.isModified());
        document.undoStack().undo(); // the three letters at once
        QCOMPARE(document.test().questions[0].text, QString());
        document.undoStack().redo();
        document.undoStack().redo();
        QVERIFY(!document.isModified());
        QCOMPARE(document.test().questions[0].text, u"Қаз"_s);

        // Another test opened: no history to undo into.
        document.reset(EditorTest{});
        QVERIFY(!document.undoStack().canUndo());
        QVERIFY(!document.isModified());
    }
};

QTEST_GUILESS_MAIN(EditorModelTest)
#include "tst_editor_model.moc"
