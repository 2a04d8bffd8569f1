// The test editor's model without a window or a display: the grading sentence by the engine's own
// grading, the test's history, whose steps the editor's Undo and Redo walk, and the Kazakh font
// that a try as a pupil puts in place first.

#include "GradingSentence.h"
#include "KazakhFontForTry.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "WindowsPaths.h"

#include <QDir>
#include <QFile>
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

    // "для" takes the genitive: one form after 1 and 21, another after 2 to 20 (11 too).
    void gradingSentenceCountsTheQuestionsInRussian_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("start");
        QTest::newRow("1") << 1 << u"для 1 вопроса: "_s;
        QTest::newRow("2") << 2 << u"для 2 вопросов: "_s;
        QTest::newRow("11") << 11 << u"для 11 вопросов: "_s;
        QTest::newRow("21") << 21 << u"для 21 вопроса: "_s;
    }
    void gradingSentenceCountsTheQuestionsInRussian()
    {
        QFETCH(int, questions);
        QFETCH(QString, start);
        EditorTest test;
        test.questions.fill(EditorQuestion{}, questions);
        const QString sentence = gradingSentence(test, ToolLanguage::Russian);
        QVERIFY2(sentence.startsWith(start), qPrintable(sentence));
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

    // The system's font folder, below the scratch folder that stands in for it.
    static QString fontsBelow(const ScratchHome &home)
    {
        return QDir(home.path()).relativeFilePath(WindowsPaths::fontFolder());
    }

    // A package laid out in a scratch folder: the pupil program in bin/, the font folder where
    // `fontFolder` says (beside the program as in a build, the data folder as installed, or none).
    void kazakhFontComesFromBesideThePupilProgram_data()
    {
        QTest::addColumn<QString>("fontFolder");
        QTest::addColumn<bool>("installedBefore");
        QTest::addColumn<bool>("copied");
        QTest::newRow("built: beside the program") << u"bin/Шрифт"_s << false << true;
        QTest::newRow("installed: the data folder")
            << u"bin/" TALMIR_DATA_FROM_PROGRAMS "/Шрифт"_s << false << true;
        QTest::newRow("nowhere") << QString() << false << false;
        QTest::newRow("installed already: left as it is") << u"bin/Шрифт"_s << true << false;
    }
    void kazakhFontComesFromBesideThePupilProgram()
    {
        QFETCH(QString, fontFolder);
        QFETCH(bool, installedBefore);
        QFETCH(bool, copied);
        const ScratchHome home;
        const QString package = home.path() + u"/package/"_s;
        const QString program = home.write(u"package/bin/talmir2005"_s, "#!/bin/sh\n");
        if (!fontFolder.isEmpty()) {
            home.write(u"package/"_s + fontFolder + u"/KZTINR.ttf"_s, "regular");
            home.write(u"package/"_s + fontFolder + u"/KZTINRB.ttf"_s, "bold");
            home.write(u"package/"_s + fontFolder + u"/LICENSE.txt"_s, "licence");
        }
        const QString fonts = WindowsPaths::fontFolder() + u'/';
        if (installedBefore)
            home.write(fontsBelow(home) + u"/kztinr.TTF"_s, "mine");

        const QString problem = provideKazakhFont(program, ToolLanguage::English);
#ifdef _WIN32
        // Names there ignore letter case: the font installed before is the one asked for.
        const QByteArray regularBefore = installedBefore ? "mine"_ba : QByteArray();
#else
        const QByteArray regularBefore;
#endif
        QCOMPARE(fileBytes(fonts + u"KZTINR.ttf"_s), copied ? "regular"_ba : regularBefore);
        QCOMPARE(fileBytes(fonts + u"KZTINRB.ttf"_s), copied ? "bold"_ba : QByteArray());
        QVERIFY(!QFile::exists(fonts + u"LICENSE.txt"_s));
        if (installedBefore)
            QCOMPARE(fileBytes(fonts + u"kztinr.TTF"_s), "mine"_ba);
        // Where no font is found, the teacher is told where it was looked for.
        QCOMPARE(problem.isEmpty(), !fontFolder.isEmpty());
        if (fontFolder.isEmpty())
            QVERIFY2(problem.contains(QDir::cleanPath(package + u"bin/Шрифт"_s)), qPrintable(problem));
    }

    void kazakhFontThatCannotBeCopiedSaysWhy()
    {
        const ScratchHome home;
        const QString program = home.write(u"package/bin/talmir23"_s, "#!/bin/sh\n");
        home.write(u"package/bin/Шрифт/KZTINR.ttf"_s, "regular");
        home.write(fontsBelow(home), "a file where the font folder should be");
        const QString problem = provideKazakhFont(program, ToolLanguage::English);
        QVERIFY2(problem.startsWith(u"The Kazakh display font is not installed: "_s) &&
                     problem.contains(u"KZTINR.ttf was not copied into "_s),
                 qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(EditorModelTest)
#include "tst_editor_model.moc"
