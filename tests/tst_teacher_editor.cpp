/*
 * Checks that what a teacher types, clicks and opens becomes the right test, remarks, figures and
 * saved bytes. init() builds the scratch home, the fake services and the window in that order, and
 * cleanup() drops them in reverse, since the window works with the services. A test queues file
 * names and answers first, then presses a key or triggers an action, and then reads the document,
 * the files and the fakes' records: `told` for messages, `asked` for questions, `started` for
 * programs.
 */
#include "EditorTab.h"
#include "EditorTexts.h"
#include "FakeTeacherServices.h"
#include "FileCheck.h"
#include "FileSizeSignal.h"
#include "LabTab.h"
#include "QuestionEditor.h"
#include "QuestionListWidget.h"
#include "ResultsLogLines.h"
#include "TeacherWindow.h"
#include "TestFileQuestions.h"
#include "TestFileReading.h"
#include "TestFiles.h"
#include "TrailerEditor.h"
#include "Typing.h"
#include "WindowsPaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Answer = TeacherDialogs::Answer;

namespace {

// Replaces the file's contents. A failed check in here is recorded but returns from this helper
// alone, so the calling test runs on after it.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The folder is a string literal given by the build and joined to the slash at compile time. The
// golden files in it are read, or copied to the scratch folder, so that a test can change its
// copy.
QString dataFile(const char *name)
{
    return QStringLiteral(TALMIR_TEACHER_DATA_DIR "/") + QString::fromLatin1(name);
}

} // namespace

// The test editor of talmir-teacher, driven through its real widgets; dialogs answer from queues.
class TeacherEditorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchHome> m_home; // the font folder a try as a pupil fills, among others
    std::unique_ptr<FakeTeacherServices> m_fake;
    std::unique_ptr<TeacherWindow> m_window;
    // Belongs to m_window. A test that replaces the window has to look the tab up again, or this
    // points at a destroyed object.
    EditorTab *m_editor = nullptr;

    // One set of boxes serves the whole test and shows the current question. After a question is
    // added, moved or chosen, the same boxes stand for another one.
    QuestionEditor *question() const { return m_editor->questionEditor(); }
    QString scratch(const QString &name) const { return m_fake->folder.filePath(name); }
    // Finds the action by its object name, which does not change with the language. The name has
    // to exist in the window: findChild() gives null otherwise, and the result is used at once.
    void trigger(const char *action)
    {
        m_window->findChild<QAction *>(QString::fromLatin1(action))->trigger();
    }
    // The key goes to the window and not to a particular box, as the tests use it for the window's
    // shortcuts: Ctrl+S, Ctrl+Z, F5 and the like.
    void press(int key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(m_window.get(), Qt::Key(key), modifiers);
    }
    // Select and Delete empty the box even when `text` is empty, which is how a test clears an
    // answer; typing alone adds to what is there.
    void replaceText(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, text);
    }
    // Fills the boxes from A on. A shorter list leaves the remaining answers as they are: empty,
    // but still present until their absent box is ticked.
    void typeAnswers(const QStringList &answers)
    {
        for (int option = 0; option < answers.size(); ++option)
            typeText(question()->answer(option), answers[option]);
    }
    // The test as the editor holds it, question by question: text, answers, right.
    QStringList questionsAsText() const
    {
        QStringList texts;
        for (const EditorQuestion &q : m_editor->document().test().questions) {
            QStringList answers;
            // An answer ticked as absent shows as "-", which sets it apart from one that is
            // present and empty. The last figure is the right answer counted from 0: "Алматы,
            // Астана, Шымкент, -, - | 1" means that Астана is right.
            for (int option = 0; option < 5; ++option)
                answers.append(q.present[option] ? q.answers[option] : u"-"_s);
            texts.append(q.text + u" | "_s + answers.join(u", ") + u" | "_s + QString::number(q.right));
        }
        return texts;
    }
    // A results folder as the pupil programs leave it: each test's stored copy and one log.
    void writeResults(const QString &folder, const QList<const LoggedTest *> &tests, const QByteArray &log)
    {
        QDir(m_fake->folder.path()).mkpath(folder + u"/tests"_s);
        // A stored copy is named by the SHA-256 of its bytes, so two versions of one test file lie
        // side by side in the folder, whatever the file was called.
        for (const LoggedTest *test : tests)
            writeAll(scratch(folder + u"/tests/"_s + test->sha256() + u".txt"_s), test->bytes);
        writeAll(scratch(folder + u"/lab-01.jsonl"_s), log);
    }
    // The rows as shown, in the interface's language. With nothing to remark on, the list still
    // holds one row that says so, and the result is then one text and not an empty list.
    QStringList remarkTexts() const
    {
        QStringList texts;
        for (int row = 0; row < m_editor->remarkList()->count(); ++row)
            texts.append(m_editor->remarkList()->item(row)->text());
        return texts;
    }

private slots:
    // Every test starts with a fresh window on a new test, in Russian.
    void init()
    {
        // The home is made before the things that may look for their folders in it, and cleanup()
        // removes it last.
        m_home = std::make_unique<ScratchHome>();
        m_fake = std::make_unique<FakeTeacherServices>();
        // Set before the window is built, so that it starts in Russian; the texts expected below
        // are Russian unless a test switches the language.
        m_fake->settings.setValue(u"interface/language"_s, u"ru"_s);
        m_window = std::make_unique<TeacherWindow>(m_fake->services, QStringList());
        m_window->show();
        // The tests check the keyboard focus, visibility and positions, which need a window that
        // is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_editor = m_window->findChild<EditorTab *>();
    }
    void cleanup()
    {
        // assign() also throws away answers that a test queued and did not use. Ten are more than
        // closing one window should need.
        m_fake->dialogs.answers.assign(10, Answer::No); // the scratch test is not saved
        m_window.reset();
        m_fake.reset();
        m_home.reset();
    }

    // Types the golden test from nothing and compares the saved file byte for byte, then reads it
    // back in two ways: with the program's own loader and by opening it in the editor. A change in
    // the file format, the default thresholds or the way Kazakh letters are stored shows up here
    // first.
    void typedTestSavesAsTheGoldenFileAndLoadsInTheEngine()
    {
        typeText(question()->questionText(), u"Қазақстанның астанасы қай қала?"_s);
        typeAnswers({u"Алматы"_s, u"Астана"_s, u"Шымкент"_s, u"Түркістан"_s});
        QTest::mouseClick(question()->rightButton(1), Qt::LeftButton);
        QTest::mouseClick(question()->absentBox(4), Qt::LeftButton);
        press(Qt::Key_Return, Qt::ControlModifier); // a new question
        QCOMPARE(m_editor->currentQuestion(), 1);
        typeText(question()->questionText(), u"Абай Құнанбайұлы кім?"_s);
        typeAnswers({u"ғалым"_s, u"әнші"_s, u"ақын"_s});
        QTest::mouseClick(question()->absentBox(3), Qt::LeftButton);
        QTest::mouseClick(question()->absentBox(4), Qt::LeftButton);
        // Alt with a digit marks the right answer: 3 stands for the third, which the loaded file
        // holds as index 2.
        press(Qt::Key_3, Qt::AltModifier);
        m_editor->trailerEditor()->minutesBox()->setValue(20);
        // Two questions allow three results, 0, 1 or 2 right, so a grade can fall between them.
        // Here one right answer gives 3, two give 5, and no result gives 4.
        QCOMPARE(m_editor->trailerEditor()->sentence()->text(),
                 u"для 2 вопросов: 3 — от 1 верных, 4 — никогда, 5 — от 2"_s);

        const QString path = scratch(u"talmir2005_kazakh.txt"_s);
        // The test has no file yet, so Ctrl+S asks for a name and takes this one.
        m_fake->dialogs.saveFileNames.push_back(path);
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_fake->dialogs.told, QStringList());
        const QByteArray saved = fileBytes(path);
        QCOMPARE(saved, fileBytes(dataFile("talmir2005_kazakh.txt")));
        QVERIFY(!m_editor->document().isModified());

        // The program's loader takes it, with the questions as typed.
        QCOMPARE(checkTestBytes(saved, {}, Edition::Timed, ToolLanguage::English).exitStatus(),
                 ToolExit::Done);
        const TestFileQuestions loaded = readTestFileQuestions(saved, Edition::Timed);
        QCOMPARE(loaded.bank.questions.size(), 2);
        QCOMPARE(loaded.bank.questions[1].question.text, u"Абай Құнанбайұлы кім?"_s);
        QCOMPARE(loaded.bank.questions[1].answers[2].text, u"ақын"_s);
        QCOMPARE(loaded.bank.questions[1].right, 2);
        QCOMPARE(loaded.trailer.minutes, 20);

        // Opened again, it shows what was typed.
        const QStringList typed = questionsAsText();
        QVERIFY(m_editor->file().open(path));
        QCOMPARE(questionsAsText(), typed);
        // In a Windows-1251 file Kazakh letters stand at the places of other characters, as ұ does
        // at that of ±. The switch says to read them so, and it has to come on by itself when such
        // a file is opened.
        QVERIFY(m_editor->trailerEditor()->placementSwitch()->isChecked());
    }

    // `told` is the line of the question that was left out. In both files one question comes over
    // and open() still succeeds: a skipped question is a matter for a message, not a reason to
    // refuse the file.
    void aikenAndGiftOpenWithTheSkippedQuestionsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("told");
        QTest::newRow("aiken")
            << dataFile("aiken.txt")
            << QStringList{u"Қазақстанның астанасы қай қала? | Алматы, Астана, Шымкент, -, - | 1"_s}
            << u"строка 7: "_s;
        QTest::newRow("gift")
            << dataFile("questions.gift")
            << QStringList{u"Столица Казахстана? | Алматы, Астана, Шымкент, Караганда, - | 1"_s}
            << u"строка 9: "_s;
    }
    void aikenAndGiftOpenWithTheSkippedQuestionsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, questions);
        QFETCH(QString, told);
        QVERIFY(m_editor->file().open(file));
        QCOMPARE(questionsAsText(), questions);
        QCOMPARE(m_fake->dialogs.told.size(), 1);
        QVERIFY2(m_fake->dialogs.told[0].contains(told), qPrintable(m_fake->dialogs.told[0]));
    }

    // What did not come over is said in the interface's language, the reasons of the readers too.
    void skippedQuestionsAreNamedInKazakh()
    {
        // The language is switched before the file is opened, because the message is worded when
        // it is shown.
        trigger("language_kk");
        QVERIFY(m_editor->file().open(dataFile("bank.gift")));
        QCOMPARE(m_fake->dialogs.told.size(), 1);
        QVERIFY2(m_fake->dialogs.told[0].endsWith(u"\n9-жол: «дұрыс па, бұрыс па» сұрағы ({T} немесе {F})"_s),
                 qPrintable(m_fake->dialogs.told[0]));
    }

    // A question bank holds more than the editor shows; saving into it says what would be lost and
    // offers a new file first.
    void savingABankSaysWhatItWouldLose_data()
    {
        // Yes takes the new file that is offered, No writes over the bank, and Cancel writes
        // nothing and leaves the test modified.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("bankKept");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a new file, the offer") << Answer::Yes << true << true;
        QTest::newRow("the bank replaced") << Answer::No << false << true;
        QTest::newRow("cancelled") << Answer::Cancel << true << false;
    }
    void savingABankSaysWhatItWouldLose()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, bankKept);
        QFETCH(bool, saved);
        const QString bank = scratch(u"bank.gift"_s);
        const QByteArray original = fileBytes(dataFile("bank.gift"));
        // The test works on a copy, because the row that answers No overwrites it.
        writeAll(bank, original);
        QVERIFY(m_editor->file().open(bank));
        QCOMPARE(questionsAsText(),
                 (QStringList{u"Столица Казахстана? | Алматы, Астана, Шымкент, -, - | 1"_s,
                              u"Самая длинная река Казахстана? | Иртыш, Урал, Или, -, - | 0"_s}));
        typeText(question()->questionText(), u"!"_s);
        m_fake->dialogs.answers.push_back(answer);
        // Queued in all three rows, though only Yes leads to the file dialog. After No or Cancel
        // the name is still in the queue, which is why the link further down is assigned to the
        // queue and not pushed behind it.
        m_fake->dialogs.saveFileNames.push_back(scratch(u"new.gift"_s));
        press(Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(m_fake->dialogs.asked.size(), 1);
        const QString asked = m_fake->dialogs.asked[0];
        for (const QString &lost :
             {u"вопросы, которые редактор не открыл: 1 (строка 9)"_s,
              u"категории ($CATEGORY): 1 (строка 1)"_s, u"комментарии (//): 1 (строка 2)"_s,
              u"названия вопросов (::…::): 2 (строки 3, 11)"_s, u"отзывы к ответам (#): 2 (строки 4, 5)"_s})
            QVERIFY2(asked.contains(lost), qPrintable(asked));
        QCOMPARE(fileBytes(bank) == original, bankKept);
        QCOMPARE(m_editor->document().isModified(), !saved);
        if (!saved) {
#ifndef _WIN32
            // Save as into a link to the bank asks the same (an ordinary Windows account makes none).
            QVERIFY(QFile::link(bank, scratch(u"link.gift"_s)));
            m_fake->dialogs.saveFileNames = {scratch(u"link.gift"_s)};
            QVERIFY(!m_editor->file().saveAs());
            QCOMPARE(m_fake->dialogs.asked.size(), 2);
            QCOMPARE(fileBytes(bank), original);
#endif
            return;
        }
        // What is written now is the editor's own file: the next save asks nothing.
        const QString written = answer == Answer::Yes ? scratch(u"new.gift"_s) : bank;
        QCOMPARE(m_editor->file().path(), written);
        // The "!" typed after opening is in the file, so these are the edited questions and not a
        // copy of the bank.
        QVERIFY(fileBytes(written).startsWith(u"Столица Казахстана?! {"_s.toUtf8()));
        typeText(question()->questionText(), u"!"_s);
        QVERIFY(m_editor->file().save());
        // Still the one question from the first save. The later saves in this test hold to the
        // same count.
        QCOMPARE(m_fake->dialogs.asked.size(), 1);
        QCOMPARE(fileBytes(bank) == original, bankKept);
        // Opened again, it holds nothing the editor does not, a text GIFT writes with "[plain]" too.
        QVERIFY(m_editor->file().open(written));
        // A text that begins with a bracket would be read as GIFT's own format mark, such as
        // [html]. The writer therefore puts [plain] in front, and opening the file must not count
        // that mark as something the editor would lose.
        question()->questionText()->selectAll();
        typeText(question()->questionText(), u"[x] Столица?"_s);
        QVERIFY(m_editor->file().save());
        QVERIFY(fileBytes(written).startsWith(u"[plain][x] "_s.toUtf8()));
        QVERIFY(m_editor->file().open(written));
        typeText(question()->answer(0), u"!"_s);
        QVERIFY(m_editor->file().save());
        QCOMPARE(m_fake->dialogs.asked.size(), 1);
    }

    // Choosing again what is chosen is no change; the untimed edition has no minutes.
    void choosingTheEditionOrEncodingAlreadyChosenChangesNothing()
    {
        TrailerEditor *trailer = m_editor->trailerEditor();
        // Picking the entry that is already chosen sends activated() but no change of index, so
        // the signal is sent by hand to imitate that pick. Neither pick may leave an undo step or
        // mark the test as modified.
        emit trailer->editionBox()->activated(trailer->editionBox()->currentIndex());
        emit trailer->encodingBox()->activated(trailer->encodingBox()->currentIndex());
        QVERIFY(!m_editor->document().isModified());
        QVERIFY(!m_window->findChild<QAction *>(u"undo"_s)->isEnabled());

        QVERIFY(trailer->minutesBox()->isEnabled());
        // The editor goes by the number in the signal; the box itself was not moved. Entry 0 is
        // the timed edition and 1 the untimed one. One undo has to bring back both the edition and
        // the use of the minutes box.
        emit trailer->editionBox()->activated(1);
        QCOMPARE(m_editor->document().test().edition, Edition::Untimed);
        QVERIFY(!trailer->minutesBox()->isEnabled());
        trigger("undo");
        QVERIFY(trailer->minutesBox()->isEnabled());
    }

    // Each encoding says how the file is written, in its own words.
    void eachEncodingShowsItsOwnNote()
    {
        TrailerEditor *trailer = m_editor->trailerEditor();
        QCOMPARE(trailer->encodingNote()->text(), u"Файл пишется в кодировке Windows-1251."_s);
        // Entry 0 is Windows-1251 and entry 1 is UTF-8. Going there and back shows that the note
        // follows the choice and is not just the text it started with.
        emit trailer->encodingBox()->activated(1);
        QVERIFY2(trailer->encodingNote()->text().startsWith(u"Файл пишется в UTF-8"_s),
                 qPrintable(trailer->encodingNote()->text()));
        emit trailer->encodingBox()->activated(0);
        QCOMPARE(trailer->encodingNote()->text(), u"Файл пишется в кодировке Windows-1251."_s);
    }

    // Typing into answer A and then into answer B are two steps: Undo takes back B alone.
    void typingIntoTwoAnswersIsTwoUndoSteps()
    {
        typeText(question()->answer(0), u"а"_s);
        typeText(question()->answer(1), u"б"_s);
        // Edits in the same box may join into one step, as whole words do elsewhere in these
        // tests. A change of box has to start a new one.
        QCOMPARE(m_editor->document().undoStack().count(), 2);
        trigger("undo");
        QCOMPARE(question()->answer(0)->text(), u"а"_s);
        QCOMPARE(question()->answer(1)->text(), QString());
    }

    // The remark on the last question's empty answer E names that question and leads to that answer.
    void remarkOnTheLastAnswerOfTheLastQuestionLeadsThere()
    {
        typeText(question()->questionText(), u"Первый?"_s);
        typeAnswers({u"а"_s, u"б"_s, u"в"_s, u"г"_s, u"д"_s});
        press(Qt::Key_Return, Qt::ControlModifier);
        typeText(question()->questionText(), u"Второй?"_s);
        // Four answers for five boxes: E stays empty without being ticked as absent, and that is
        // what the remark is about.
        typeAnswers({u"а"_s, u"б"_s, u"в"_s, u"г"_s});
        QCOMPARE(remarkTexts(), QStringList{u"Вопрос 2: пустой ответ E"_s});
        // Moves away first, so that following the remark has to change the question as well as the
        // focus.
        m_editor->setCurrentQuestion(0);
        m_editor->goToRemark(0);
        QCOMPARE(m_editor->currentQuestion(), 1);
        QCOMPARE(QApplication::focusWidget(), question()->answer(4));
    }

    // A question with an error and a warning is marked by the worse of the two.
    void questionWithAnErrorAndAWarningShowsTheErrorsIcon()
    {
        typeText(question()->questionText(), u"Әлем?"_s);         // an error: Windows-1251 has no Ә
        typeAnswers({u"а"_s, u"б"_s, u"в"_s, u"г"_s, QString()}); // a warning: answer E is empty
        const QList<Remark> remarks = m_editor->check().remarks;
        QCOMPARE(remarks.size(), 2);
        QVERIFY(remarks[0].severity != remarks[1].severity);
        // QIcon has no comparison of its own, so both icons are drawn at the same size and
        // compared as images.
        const auto imageOf = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
        const QIcon error = m_editor->style()->standardIcon(QStyle::SP_MessageBoxCritical);
        QCOMPARE(imageOf(m_editor->questionList()->item(0)->icon()), imageOf(error));
    }

    // A threshold of 0 is kept: its remark leads to its box, and it opens again as 0.
    void thresholdOfZeroIsKeptAndItsRemarkLeadsToIt()
    {
        typeText(question()->questionText(), u"Вопрос?"_s);
        typeAnswers({u"а"_s, u"б"_s, u"в"_s, u"г"_s, u"д"_s});
        for (int i = 0; i < 3; ++i)
            m_editor->trailerEditor()->thresholdBox(i)->setValue(0);
        QCOMPARE(m_editor->check().remarks.size(), 1); // 5 from 0: the loader's warning
        // A threshold belongs to no question, hence -1; the 2 is the third threshold, the one for
        // grade 5.
        QCOMPARE(m_editor->check().remarks[0].field, (TestField{TestField::Kind::Threshold, -1, 2}));
        m_editor->goToRemark(0);
        QCOMPARE(QApplication::focusWidget(), m_editor->trailerEditor()->thresholdBox(2));

        m_fake->dialogs.saveFileNames.push_back(scratch(u"zero.txt"_s));
        m_fake->dialogs.answers.push_back(Answer::Yes); // save with the warning
        QVERIFY(m_editor->file().saveAs());
        // Puts a fresh test between saving and opening, so that the zeros found afterwards come
        // from the file and not from the boxes as they were left.
        trigger("newTest");
        QVERIFY(m_editor->file().open(scratch(u"zero.txt"_s)));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(m_editor->trailerEditor()->thresholdBox(i)->value(), 0);
    }

    // Makes eight changes of different sorts and notes the whole test after each, nine states with
    // the first. Undo then has to pass through the same states one by one, and redo forwards
    // again. A typed word counts as one step: a step per letter, or a change that takes two, would
    // put the walk out of line at once.
    void undoAndRedoWalkEverySortOfChange()
    {
        QStringList states{questionsAsText().join(u'\n')};
        const auto step = [&] { states.append(questionsAsText().join(u'\n')); };
        typeText(question()->questionText(), u"Первый"_s);
        step();
        typeText(question()->answer(0), u"а"_s);
        step();
        QTest::mouseClick(question()->rightButton(2), Qt::LeftButton);
        step();
        trigger("duplicateQuestion");
        step();
        // The copy made by duplicating becomes the current question, so this goes into the second
        // one. Moving it up makes it question 0, as checked below.
        typeText(question()->questionText(), u" второй"_s);
        step();
        trigger("moveUp");
        step();
        QCOMPARE(m_editor->currentQuestion(), 0);
        QTest::mouseClick(question()->absentBox(3), Qt::LeftButton);
        step();
        trigger("deleteQuestion");
        step();
        QCOMPARE(m_editor->document().test().questions.size(), 1);

        // Starts at the last state but one, since the last is what the editor shows now.
        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            press(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(questionsAsText().join(u'\n'), states[i]);
        }
        // Undoing everything counts as unmodified, not just as looking the same.
        QVERIFY(!m_editor->document().isModified());
        for (qsizetype i = 1; i < states.size(); ++i) {
            press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(questionsAsText().join(u'\n'), states[i]);
        }
    }

    void remarkStandsAtItsQuestionAndSaveAsksOrRefuses()
    {
        const QString path = scratch(u"talmir2005_kazakh.txt"_s);
        writeAll(path, fileBytes(dataFile("talmir2005_kazakh.txt")));
        QVERIFY(m_editor->file().open(path));
        QCOMPARE(remarkTexts().size(), 1); // "no remarks"
        m_editor->setCurrentQuestion(1);
        // The answer is emptied and not ticked as absent, so the test still loads, but with a
        // warning.
        replaceText(question()->answer(2), {});
        QCOMPARE(remarkTexts(), QStringList{u"Вопрос 2: пустой ответ С"_s});
        // The remarks are worded anew when the language changes, without an edit to set off
        // another check.
        trigger("language_kk");
        QCOMPARE(remarkTexts(), QStringList{u"2-сұрақ: С жауабы бос"_s});
        trigger("language_ru");
        // The remark is also given to screen readers at the list entry of its own question and at
        // the field; the entry of the sound question has to stay without one.
        QCOMPARE(m_editor->questionList()->item(1)->data(Qt::AccessibleDescriptionRole).toString(),
                 u"пустой ответ С"_s);
        QCOMPARE(m_editor->questionList()->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
                 QString());
        QVERIFY(!question()->answer(2)->accessibleDescription().isEmpty());

        // A click on the remark goes to its question and field.
        m_editor->setCurrentQuestion(0);
        m_editor->goToRemark(0);
        QCOMPARE(m_editor->currentQuestion(), 1);
        QCOMPARE(QApplication::focusWidget(), question()->answer(2));

        // It loads with a warning: Save asks, and No writes nothing.
        m_fake->dialogs.answers.push_back(Answer::No);
        QVERIFY(!m_editor->file().save());
        QCOMPARE(m_fake->dialogs.asked.size(), 1);
        QCOMPARE(fileBytes(path), fileBytes(dataFile("talmir2005_kazakh.txt")));

        // Without a question it would not load: Save refuses and says why.
        trigger("deleteQuestion");
        // With both questions gone the test would not load at all. That is no longer a question to
        // answer but a message in `told`, and the file on disk stays as it was.
        trigger("deleteQuestion");
        QVERIFY(!m_editor->file().save());
        QCOMPARE(m_fake->dialogs.told.size(), 1);
        QVERIFY(m_fake->dialogs.told[0].contains(u"нет ни одного вопроса"_s));
        QCOMPARE(fileBytes(path), fileBytes(dataFile("talmir2005_kazakh.txt")));
    }

    void lettersTheCodePageLacksAreMarkedAndSavedInUtf8WhenAccepted()
    {
        typeText(question()->questionText(), u"Сөз Әлем?"_s);
        typeAnswers({u"а"_s, u"б"_s, u"в"_s, u"г"_s, u"д"_s});
        const QList<Remark> remarks = m_editor->check().remarks;
        // One remark, though the text has two Kazakh letters: the small ө has a place in the
        // Windows-1251 file, the capital Ә has none.
        QCOMPARE(remarks.size(), 1);
        QCOMPARE(remarks[0].field, (TestField{TestField::Kind::Question, 0}));
        // Counted in characters from 0: С, ө, з and the blank come before Ә.
        QCOMPARE(remarks[0].position, 4);
        m_editor->goToRemark(0);
        QCOMPARE(question()->questionText()->textCursor().selectedText(), u"Ә"_s);

        const QString path = scratch(u"utf8.txt"_s);
        m_fake->dialogs.saveFileNames.push_back(path);
        // Yes accepts UTF-8 for this file. The encoding box then moves to UTF-8 as well, so later
        // saves stay with it.
        m_fake->dialogs.answers.push_back(Answer::Yes);
        QVERIFY(m_editor->file().saveAs());
        const QByteArray saved = fileBytes(path);
        QVERIFY(saved.contains(u"Сөз Әлем?"_s.toUtf8()));
        QCOMPARE(checkTestBytes(saved, {}, Edition::Timed, ToolLanguage::English).loads, true);
        QCOMPARE(m_editor->trailerEditor()->encodingBox()->currentIndex(), 1);

        // It reopens as UTF-8: no remark on the letter, and the next save asks nothing.
        QVERIFY(m_editor->file().open(path));
        QCOMPARE(m_editor->trailerEditor()->encodingBox()->currentIndex(), 1);
        QCOMPARE(remarkTexts(), QStringList{u"Замечаний нет: программа загрузит тест."_s});
        typeText(question()->answer(0), u"қ"_s);
        QVERIFY(m_editor->file().save());
        QCOMPARE(m_fake->dialogs.asked.size(), 1);
        // The whole neighbourhood is compared to show that the letter typed last went behind "а"
        // in answer A, on the line after the question.
        QVERIFY(fileBytes(path).contains(u"\r\nСөз Әлем?\r\nақ\r\n"_s.toUtf8()));
    }

    // The remark on a letter the code page lacks says what to do, in the interface's language.
    void letterTheCodePageLacksSaysToSaveAsUtf8_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("remark");
        QTest::newRow("russian")
            << u"ru"_s
            << u"Вопрос 1: в кодировке Windows-1251 нет «Ә»: сохраните тест в UTF-8, talmir2005 и "
               u"talmir23 его читают"_s;
        QTest::newRow("kazakh")
            << u"kk"_s
            << u"1-сұрақ: Windows-1251 кодтауында «Ә» жоқ: тестті UTF-8 кодтауында сақтаңыз, "
               u"talmir2005 пен talmir23 оны оқиды"_s;
        QTest::newRow("english")
            << u"en"_s
            << u"Question 1: Windows-1251 has no «Ә»: save the test as UTF-8: talmir2005 and "
               u"talmir23 read it"_s;
    }
    void letterTheCodePageLacksSaysToSaveAsUtf8()
    {
        QFETCH(QString, language);
        QFETCH(QString, remark);
        // The actions are named "language_" and the code, so the table's column chooses the
        // language directly.
        trigger(qPrintable(u"language_"_s + language));
        typeText(question()->questionText(), u"Әлем?"_s);
        typeAnswers({u"а"_s, u"б"_s, u"в"_s, u"г"_s, u"д"_s});
        QCOMPARE(remarkTexts(), QStringList{remark});
    }

    // Aiken and GIFT hold any letter: a bank is checked as UTF-8 and its status line names its format.
    void bankIsCheckedForWhatItsFormatHolds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::newRow("aiken") << u"aiken.txt"_s << u"Moodle Aiken"_s;
        QTest::newRow("gift") << u"bank.gift"_s << u"Moodle GIFT"_s;
    }
    void bankIsCheckedForWhatItsFormatHolds()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QVERIFY(m_editor->file().open(dataFile(qPrintable(file))));
        // Ә and Ғ would bring a remark in a Windows-1251 test file. Here there must be none, and
        // the encoding box is disabled because the bank's format leaves nothing to choose.
        typeText(question()->questionText(), u" Әә Ғ"_s);
        QCOMPARE(remarkTexts(), QStringList{u"Замечаний нет: программа загрузит тест."_s});
        const QString note = m_editor->trailerEditor()->encodingNote()->text();
        QVERIFY2(note.contains(format) && !note.contains(u"1251"), qPrintable(note));
        QVERIFY(!m_editor->trailerEditor()->encodingBox()->isEnabled());
    }

    void newTestIsSavedWhereTheTeacherLastWorkedOrInTheDocuments()
    {
        // Started from the menu, the current folder is the package's, which the teacher cannot write.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Without a Documents folder the home folder takes its place, so the test holds on an
        // account that has none.
        const QString firstFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        QVERIFY(firstFolder != QDir::currentPath());
        // No name is queued, so the dialog counts as cancelled, but the fake still notes the path
        // that was proposed.
        QVERIFY(!m_editor->file().saveAs()); // cancelled
        QCOMPARE(QFileInfo(m_fake->dialogs.saveProposed).absolutePath(), firstFolder);
        QVERIFY(QFileInfo(m_fake->dialogs.saveProposed).fileName().startsWith(u"talmir2005_"_s));
        trigger("open");
        QCOMPARE(m_fake->dialogs.openFolder, firstFolder);

        // After a test opened in a folder, a new test is offered that folder, at the next start too.
        const QString lesson = scratch(u"lesson"_s);
        QVERIFY(QDir().mkpath(lesson));
        QVERIFY(QFile::copy(dataFile("talmir2005_kazakh.txt"), lesson + u"/talmir2005_kazakh.txt"_s));
        QVERIFY(m_editor->file().open(lesson + u"/talmir2005_kazakh.txt"_s));
        // A second window on the same services stands for the next start: it can know the folder
        // only from the settings that the first one left.
        TeacherWindow again(m_fake->services, {});
        auto *editor = again.findChild<EditorTab *>();
        QVERIFY(!editor->file().saveAs());
        QCOMPARE(QFileInfo(m_fake->dialogs.saveProposed).absolutePath(), lesson);
    }

    // At 1920 × 1080 the remarks stand beside the question and the list has its share of the width;
    // at 1024 × 768 they go under both, and a wide window made narrow again puts them back.
    void tabIsComposedForTheScreen()
    {
        // Lets pending layout work finish first, then gives the widget's rectangle in the tab's
        // coordinates, so that widgets with different parents can be compared.
        const auto place = [this](QWidget *widget) {
            QApplication::processEvents();
            return QRect(widget->mapTo(m_editor, QPoint(0, 0)), widget->size());
        };
        // The first size comes back at the end, so the layout has to change in both directions and
        // not just once.
        for (const QSize screen : {QSize(1920, 1080), QSize(1024, 768), QSize(1920, 1080)}) {
            m_window->resize(screen);
            QApplication::processEvents();
            // Windows makes no window wider than the screen it stands on (Xvfb's is 1024 wide):
            // the wide layout is then looked at only where the window could take the width.
            if (m_window->width() < screen.width() && screen.width() > m_window->screen()->size().width())
                continue;
            const QRect list = place(m_editor->questionList());
            const QRect text = place(question()->questionText());
            const QRect remarks = place(m_editor->remarkList());
            const QRect trailer = place(m_editor->trailerEditor());
            // The trailer follows the answers and figures instead of standing at the bottom of the tab.
            QVERIFY(trailer.top() < text.bottom() + 250);
            if (screen.width() == 1920) {
                QVERIFY2(
                    remarks.left() > text.right() && remarks.top() < text.bottom(),
                    qPrintable(QStringLiteral("remarks at %1,%2").arg(remarks.left()).arg(remarks.top())));
                // The list's share of the width: more than a fifth of the tab.
                QVERIFY(list.width() > m_editor->width() / 5);
            } else {
                QVERIFY(remarks.top() > trailer.bottom() && remarks.top() > list.bottom());
            }
        }
    }

    // The ± is the byte B1, and the literal is broken after it because the digit 5 would otherwise
    // be read as part of the hexadecimal escape. The file has the three-line trailer, and its name
    // begins with "talmir23_", so it opens as untimed.
    void placementCharactersMeantAsThemselvesAreKept()
    {
        // A Russian file with ± for itself opens with the switch off and keeps it.
        const QString path = scratch(u"talmir23_math.txt"_s);
        // "±5?", "да", "нет", "не", "н", "н" in code page 1251.
        writeAll(path, QByteArray("1\r\n\xB1"
                                  "5?\r\n\xE4\xE0\r\n\xED\xE5\xF2\r\n\xED\xE5\r\n\xED\r\n\xED\r\n"
                                  "50\r\n70\r\n85\r\n"));
        QVERIFY(m_editor->file().open(path));
        QCOMPARE(m_editor->document().test().edition, Edition::Untimed);
        QVERIFY(!m_editor->trailerEditor()->placementSwitch()->isChecked());
        QCOMPARE(question()->questionText()->toPlainText(), u"±5?"_s);
        // What the editor would write is what it has read: opening a file must not alter a byte of
        // it.
        QCOMPARE(m_editor->check().file.bytes, fileBytes(path));

        // With the switch on, the ± would read back as ұ, and the editor says so at the field.
        QTest::mouseClick(m_editor->trailerEditor()->placementSwitch(), Qt::LeftButton);
        // Turning the switch on leaves the text alone. What changes is how a saved file would be
        // read, and the remark shows it: "ұ5?" for "±5?".
        QCOMPARE(question()->questionText()->toPlainText(), u"±5?"_s);
        QVERIFY2(remarkTexts().join(u'\n').contains(u"«ұ5?»"_s), qPrintable(remarkTexts().join(u'\n')));
    }

    // Decides whether the switch is on for a text. A text with none of these signs gives true.
    // Signs such as ±, µ or ‰ alone give false, since they then stand for themselves; a letter
    // beside them, either a real Kazakh one or a placed one such as ќ, turns the answer back to
    // true.
    void placementMeansKazakhByTheTextsOwnLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kazakh");
        QTest::newRow("plain russian") << u"Столица России?"_s << true;
        QTest::newRow("plus-minus alone") << u"x = ±2"_s << false;
        QTest::newRow("micro and permille") << u"5 µм, 3 ‰"_s << false;
        QTest::newRow("placement ќ beside ±") << u"ќала ±"_s << true;
        QTest::newRow("kazakh і beside µ") << u"білім µ"_s << true;
        QTest::newRow("real letter beside є") << u"әріп є"_s << true;
    }
    void placementMeansKazakhByTheTextsOwnLetters()
    {
        QFETCH(QString, text);
        QFETCH(bool, kazakh);
        QCOMPARE(placementMeansKazakh(text), kazakh);
    }

    void lineBreaksTypedOrPastedBecomeBlanks()
    {
        QApplication::clipboard()->setText(u"два\nслова\tи\r\nещё"_s);
        question()->answer(0)->setFocus();
        question()->answer(0)->paste();
        question()->questionText()->setFocus();
        question()->questionText()->paste();
        QTest::keyClick(question()->questionText(), Qt::Key_Return);
        const EditorQuestion &q = m_editor->document().test().questions[0];
        // The line edit puts a blank for each character, so CR LF gives two of them; the line feed
        // and the tab give one each.
        QCOMPARE(q.answers[0], u"два слова и  ещё"_s);
        // The text box makes one paragraph break of CR LF.
        QCOMPARE(q.text, u"два слова и ещё "_s);
    }

    void atMostNinetyNineQuestionsAreSaid()
    {
        // Fills the document to the limit in one change. Adding and duplicating are separate ways
        // past 99, and each has to refuse with its own message and leave the number as it is.
        EditorTest test;
        test.questions.fill(EditorQuestion{}, 99);
        m_editor->document().change(test, u"many"_s);
        trigger("addQuestion");
        trigger("duplicateQuestion");
        QCOMPARE(m_editor->document().test().questions.size(), 99);
        QCOMPARE(m_fake->dialogs.told.size(), 2);
        QVERIFY(m_fake->dialogs.told[0].contains(u"99"_s));
    }

    void fileThatWillNotOpenSaysWhyAndLeavesTheTestAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << u"missing.txt"_s << u"такого файла нет"_s;
        QTest::newRow("folder") << u"folder"_s << u"не обычный файл"_s;
#ifdef _WIN32
        QTest::newRow("device") << u"NUL"_s << u"не обычный файл"_s; // a pipe lives in no folder here
#else
        QTest::newRow("fifo") << u"fifo"_s << u"не обычный файл"_s;
        QTest::newRow("device") << u"/dev/zero"_s << u"не обычный файл"_s;
#endif
        QTest::newRow("too large") << u"large.txt"_s << u"больше 16 МБ"_s;
    }
    void fileThatWillNotOpenSaysWhyAndLeavesTheTestAsItWas()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QDir(m_fake->folder.path()).mkdir(u"folder"_s);
#ifndef _WIN32
        // Opening a pipe that nobody writes to would block, so the editor has to look at the kind
        // of file before it reads.
        QCOMPARE(mkfifo(QFile::encodeName(scratch(u"fifo"_s)).constData(), 0600), 0);
#endif
        {
            QFile large(scratch(u"large.txt"_s));
            QVERIFY(large.open(QIODevice::WriteOnly));
            // Sets the size without writing the data: 17 MB against the limit of 16. The block
            // closes the file before the editor looks at it.
            QVERIFY(large.resize(17 * 1024 * 1024));
        }
        // Unsaved work has to survive the failed opening: the questions, the modified mark and the
        // missing file name are compared with what stood before.
        typeText(question()->questionText(), u"несохранённое"_s);
        const QStringList before = questionsAsText();
        // The device names are used as they are; the other names mean entries of the scratch
        // folder.
        QVERIFY(!m_editor->file().open(name.startsWith(u'/') || name == u"NUL" ? name : scratch(name)));
        QCOMPARE(m_fake->dialogs.told.size(), 1);
        QVERIFY2(m_fake->dialogs.told[0].contains(reason), qPrintable(m_fake->dialogs.told[0]));
        QCOMPARE(questionsAsText(), before);
        QVERIFY(m_editor->document().isModified());
        QVERIFY(m_editor->file().path().isEmpty());
    }

    void fileChangedOnDiskIsSaidBeforeItIsOverwritten()
    {
        const QString path = scratch(u"talmir2005_kazakh.txt"_s);
        writeAll(path, fileBytes(dataFile("talmir2005_kazakh.txt")));
        QVERIFY(m_editor->file().open(path));
        // Written behind the editor's back, after it has read the file. Its own change of the
        // minutes comes next, so that there is something to save.
        writeAll(path, "changed by another editor");
        m_editor->trailerEditor()->minutesBox()->setValue(25);
        m_fake->dialogs.answers.push_back(Answer::No);
        QVERIFY(!m_editor->file().save());
        QCOMPARE(fileBytes(path), QByteArray("changed by another editor"));
        m_fake->dialogs.answers.push_back(Answer::Yes);
        QVERIFY(m_editor->file().save());
        // The minutes are the last line of a timed file, so this shows that the editor's version
        // replaced the other one.
        QVERIFY(fileBytes(path).endsWith("\r\n25\r\n"));
        QCOMPARE(m_fake->dialogs.asked.size(), 2);

#ifndef _WIN32
        // Through a link to it the file is the same: a change on disk is said as well (an ordinary
        // Windows account makes none).
        QVERIFY(QFile::link(path, scratch(u"link.txt"_s)));
        writeAll(path, "changed again");
        m_fake->dialogs.saveFileNames = {scratch(u"link.txt"_s)};
        m_fake->dialogs.answers.push_back(Answer::No);
        QVERIFY(!m_editor->file().saveAs());
        QCOMPARE(m_fake->dialogs.asked.size(), 3);
        QCOMPARE(fileBytes(path), QByteArray("changed again"));
#endif
    }

    // A test saved as GIFT and then as a test file again is written in its own encoding.
    void testSavedAsABankAndBackKeepsItsEncoding()
    {
        const QString path = scratch(u"talmir2005_kazakh.txt"_s);
        writeAll(path, fileBytes(dataFile("talmir2005_kazakh.txt")));
        QVERIFY(m_editor->file().open(path));
        // The filter chosen in the dialog decides the format that is written, so it is set before
        // each save.
        m_fake->dialogs.saveFilter = EditorTexts::GiftFilter.in(ToolLanguage::Russian);
        m_fake->dialogs.saveFileNames = {scratch(u"kazakh.gift"_s)};
        QVERIFY(m_editor->file().saveAs());
        m_fake->dialogs.saveFilter = EditorTexts::TestFileFilter.in(ToolLanguage::Russian);
        m_fake->dialogs.saveFileNames = {scratch(u"talmir2005_again.txt"_s)};
        QVERIFY(m_editor->file().saveAs());
        // The bank between the two saves is not in Windows-1251. The test has to remember its own
        // encoding through it, and the result is the golden file to the byte.
        QCOMPARE(fileBytes(scratch(u"talmir2005_again.txt"_s)), fileBytes(dataFile("talmir2005_kazakh.txt")));
        QCOMPARE(m_editor->trailerEditor()->encodingBox()->currentIndex(), 0);
    }

    void saveThatFailsSaysWhyAndKeepsTheWork_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("no such folder") << u"missing/test.txt"_s;
#ifndef _WIN32
        QTest::newRow("full disk device") << u"/dev/full"_s;
        // Even root cannot make a file there.
        QTest::newRow("a folder the account cannot write") << u"/sys/test.txt"_s;
#endif
    }
    void saveThatFailsSaysWhyAndKeepsTheWork()
    {
        QFETCH(QString, path);
        QDir(m_fake->folder.path()).mkdir(u"folder"_s);
        typeText(question()->questionText(), u"Вопрос?"_s);
        // The test itself is sound, so no warning is asked about and nothing but the writing can
        // fail.
        typeAnswers({u"а"_s, u"б"_s, u"в"_s, u"г"_s, u"д"_s});
        m_fake->dialogs.saveFileNames.push_back(path.startsWith(u'/') ? path : scratch(path));
        QVERIFY(!m_editor->file().saveAs());
        QCOMPARE(m_fake->dialogs.told.size(), 1);
        QVERIFY2(m_fake->dialogs.told[0].contains(u"не сохранён"_s), qPrintable(m_fake->dialogs.told[0]));
        // Here the whole message is compared: it names the file and the folder separately and
        // gives the lack of rights as the reason.
        if (path.startsWith(u"/sys/"))
            QCOMPARE(
                m_fake->dialogs.told[0],
                u"Файл «test.txt» не сохранён: в папку «/sys» нельзя записать с этой учётной записью (нет "
                u"прав доступа)"_s);
        QVERIFY(m_editor->document().isModified());
        QVERIFY(m_editor->file().path().isEmpty());
    }

    // As main() does, the size signal is ignored: the write fails instead of ending the program.
    void saveBeyondTheFileSizeLimitSaysWhyAndKeepsTheWork()
    {
#ifdef _WIN32
        QSKIP("Windows has no file-size limit");
#else
        // By default SIGXFSZ ends a process that writes past its file-size limit. Ignored, it lets
        // the write return an error that the editor can report.
        ignoreFileSizeSignal();
        typeText(question()->questionText(), u"Вопрос, который не поместится в 64 байта файла?"_s);
        typeAnswers({u"а"_s, u"б"_s, u"в"_s, u"г"_s, u"д"_s});
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        // Lowers the soft limit alone. The hard limit stays, so an ordinary account may raise the
        // soft one again afterwards.
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        m_fake->dialogs.saveFileNames.push_back(scratch(u"limited.txt"_s));
        const bool saved = m_editor->file().saveAs();
        // The old limit comes back before anything is checked: a failed QVERIFY returns at once
        // and would leave the later tests with 64 bytes a file.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
        QVERIFY(!saved);
        QCOMPARE(m_fake->dialogs.told.size(), 1);
        QVERIFY(m_editor->document().isModified());
        // No cut-off file may be left under the chosen name.
        QVERIFY(!QFile::exists(scratch(u"limited.txt"_s)));
#endif
    }

    void answerTypedAsTheNoAnswerMarkIsSaid()
    {
        typeText(question()->questionText(), u"Вопрос?"_s);
        typeAnswers({u"а"_s, u"б"_s, u"в"_s, u"н"_s, u"д"_s});
        QCOMPARE(m_editor->check().remarks.size(), 1);
        // The field is answer D of the first question, both counted from 0. The letter typed there
        // is the file's sign for a missing answer, so D would be lost on loading.
        QCOMPARE(m_editor->check().remarks[0].field, (TestField{TestField::Kind::Answer, 0, 3}));
    }

    void recentFilesOpenFromTheMenuOfTheNextStart()
    {
        const QString first = scratch(u"talmir2005_first.txt"_s);
        const QString second = scratch(u"talmir2005_second.txt"_s);
        writeAll(first, fileBytes(dataFile("talmir2005_kazakh.txt")));
        writeAll(second, fileBytes(dataFile("talmir2005_kazakh.txt")));
        QVERIFY(m_editor->file().open(first));
        QVERIFY(m_editor->file().open(second));
        // A new window on the same settings stands for the next start. The old one goes with the
        // assignment, so m_editor has to be looked up again.
        m_window = std::make_unique<TeacherWindow>(m_fake->services, QStringList());
        m_editor = m_window->findChild<EditorTab *>();
        const QList<QAction *> recent = m_window->findChild<QMenu *>(u"recent"_s)->actions();
        QCOMPARE(recent.size(), 2);
        // The file opened last stands first, so entry 1 is the one opened before it.
        QCOMPARE(recent[0]->text(), second);
        recent[1]->trigger();
        QCOMPARE(m_editor->file().path(), first);
    }

    void windowTitleNamesTheFileAndMarksUnsavedChanges()
    {
        // The "[*]" is Qt's placeholder for the mark of unsaved changes. windowTitle() returns it
        // as it was set, so whether the mark shows has to be read from isWindowModified().
        QCOMPARE(m_window->windowTitle(), u"Без названия[*] — Тальмир: учитель"_s);
        QVERIFY(!m_window->isWindowModified());
        typeText(question()->questionText(), u"вопрос"_s);
        QVERIFY(m_window->isWindowModified());
        m_window->findChild<QAction *>(u"language_kk"_s)->trigger();
        QCOMPARE(m_window->windowTitle(), u"Атаусыз[*] — Тальмир: мұғалім"_s);
        // Undoing the one edit clears the mark without a save.
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!m_window->isWindowModified());

        const QString path = scratch(u"talmir2005_title.txt"_s);
        writeAll(path, fileBytes(dataFile("talmir2005_kazakh.txt")));
        QVERIFY(m_editor->file().open(path));
        QCOMPARE(m_window->windowTitle(), u"talmir2005_title.txt[*] — Тальмир: мұғалім"_s);
        QCOMPARE(m_window->windowFilePath(), path);
        typeText(question()->questionText(), u"!"_s);
        QVERIFY(m_window->isWindowModified());
        trigger("save");
        QVERIFY(!m_window->isWindowModified());
        trigger("newTest");
        QCOMPARE(m_window->windowTitle(), u"Атаусыз[*] — Тальмир: мұғалім"_s);
        QCOMPARE(m_window->windowFilePath(), QString());
    }

    void unsavedChangesAskBeforeTheWindowCloses()
    {
        typeText(question()->questionText(), u"вопрос"_s);
        // Cancel keeps the window open and the work in it; No lets it close without saving.
        m_fake->dialogs.answers.push_back(Answer::Cancel);
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        m_fake->dialogs.answers.push_back(Answer::No);
        QVERIFY(m_window->close());
    }

    void tryAsPupilSavesAndStartsTheEditionBesideTheFile_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("program");
        QTest::newRow("timed") << 0 << u"talmir2005"_s;
        QTest::newRow("untimed") << 1 << u"talmir23"_s;
    }
    void tryAsPupilSavesAndStartsTheEditionBesideTheFile()
    {
        QFETCH(int, edition);
        QFETCH(QString, program);
        const QString path = scratch(u"talmir2005_kazakh.txt"_s);
        writeAll(path, fileBytes(dataFile("talmir2005_kazakh.txt")));
        QVERIFY(m_editor->file().open(path));
        QComboBox *box = m_editor->trailerEditor()->editionBox();
        // Moving the box from code does not send activated(), so the signal follows by hand. For
        // the timed row this picks what is already chosen.
        box->setCurrentIndex(edition);
        emit box->activated(edition);
        press(Qt::Key_F5, Qt::NoModifier);
        QCOMPARE(m_fake->programs.started.size(), 1);
#ifdef _WIN32
        program += u".exe"_s;
#endif
        // The program follows the edition chosen in the editor and not the file's name, which
        // begins with "talmir2005_" in both rows. F5 also saved the test first, as the modified
        // mark shows below.
        QVERIFY(m_fake->programs.started[0].program.endsWith(u'/' + program));
        QCOMPARE(m_fake->programs.started[0].folder, m_fake->folder.path());
        QVERIFY(!m_editor->document().isModified());
        // The Kazakh display font was installed first, from the font folder beside the program.
        QCOMPARE(m_fake->dialogs.told, QStringList());
        const QString fonts = QFileInfo(m_fake->programs.started[0].program).path() + u"/Шрифт/"_s;
        for (const QString &font : {u"KZTINR.ttf"_s, u"KZTINRB.ttf"_s}) {
            // Without this check two empty results would compare equal, and a missing font would
            // pass as installed.
            QVERIFY(!fileBytes(fonts + font).isEmpty());
            QCOMPARE(fileBytes(WindowsPaths::fontFolder() + u'/' + font), fileBytes(fonts + font));
        }
    }

    // A bank is tried as the test file made of it, proposed beside it; the bank is left as it was.
    void tryAsPupilOfABankProposesATestFileBesideIt()
    {
        const QString bank = scratch(u"bank.gift"_s);
        writeAll(bank, fileBytes(dataFile("bank.gift")));
        QVERIFY(m_editor->file().open(bank));
        m_fake->dialogs.saveFileNames.push_back(scratch(u"talmir2005_bank.txt"_s));
        press(Qt::Key_F5, Qt::NoModifier);
        // The proposed name is made of the edition's prefix and the bank's own name, in the bank's
        // folder: "bank.gift" gives "talmir2005_bank.txt". From then on the editor works on that
        // test file and no longer on the bank.
        QCOMPARE(m_fake->dialogs.saveProposed, scratch(u"talmir2005_bank.txt"_s));
        QCOMPARE(m_editor->file().format(), QuestionFormat::TestFile);
        QCOMPARE(m_fake->programs.started.size(), 1);
        QCOMPARE(fileBytes(bank), fileBytes(dataFile("bank.gift")));
    }

    void tryAsPupilSaysWhyTheFontCannotBeInstalledAndStillStarts()
    {
        // A plain file at the folder's path makes it impossible to create the folder or to copy a
        // font into it. The write helper takes a path within the scratch home, hence the relative
        // one. The failure is told, and the program starts all the same.
        m_home->write(QDir(m_home->path()).relativeFilePath(WindowsPaths::fontFolder()),
                      "a file where the font folder should be");
        const QString path = scratch(u"talmir2005_kazakh.txt"_s);
        writeAll(path, fileBytes(dataFile("talmir2005_kazakh.txt")));
        QVERIFY(m_editor->file().open(path));
        press(Qt::Key_F5, Qt::NoModifier);
        QCOMPARE(m_fake->dialogs.told.size(), 1);
        QVERIFY2(m_fake->dialogs.told[0].startsWith(u"Казахский экранный шрифт не установлен: "_s),
                 qPrintable(m_fake->dialogs.told[0]));
        QCOMPARE(m_fake->programs.started.size(), 1);
    }

    // Four runs of the golden test: question 1 (right В) answered В, В, А, В; question 2 (right С)
    // С, А, С and nothing.
    void pupilsFiguresStandBesideTheirQuestionsAndMarkWhatChanged()
    {
        const QString path = scratch(u"talmir2005_kazakh.txt"_s);
        const QByteArray bytes = fileBytes(dataFile("talmir2005_kazakh.txt"));
        writeAll(path, bytes);
        // The last value holds the right answers, a letter for each question: B for the first and
        // C for the second. The runs below are written in the same way, with "-" for a question
        // left unanswered.
        const LoggedTest test{bytes, u"talmir2005_kazakh.txt"_s, u"BC"_s};
        QByteArray log;
        for (const QString &chosen : {u"BC"_s, u"BA"_s, u"AC"_s, u"B-"_s})
            log += resultsLogLine(test, LoggedPupil{}, chosen);
        writeResults(u"results"_s, {&test}, log);
        m_fake->dialogs.folderNames.push_back(scratch(u"results"_s));
        trigger("resultsFolder");
        QVERIFY(m_editor->file().open(path));

        m_window->tabs()->setCurrentWidget(m_window->findChild<LabTab *>());
        QCOMPARE(m_window->findChild<QLabel *>(u"labFolder"_s)->text(),
                 QDir::toNativeSeparators(scratch(u"results"_s))); // the lab tab's too
        m_window->tabs()->setCurrentWidget(m_editor);
        // The folder is read on the lab's thread: the figures come a moment later.
        QTRY_VERIFY(m_editor->questionList()->item(0)->text().contains(u"   75%"_s));
        QVERIFY(m_editor->questionList()->item(1)->text().contains(u"50%"_s));
        const QString figures = question()->figures()->text();
        QVERIFY2(figures.contains(u"прохождений 4"_s) && figures.contains(u"А 1, В 3, С 0, D 0, E 0, — 0"_s),
                 qPrintable(figures));

        // A question typed over reads otherwise than in those runs.
        typeText(question()->questionText(), u" (жаңа)"_s);
        QVERIFY(m_editor->questionList()->item(0)->text().endsWith(u"(изменён)"_s));
        // Saved, the file has other bytes: its runs are an earlier version's, found by the text.
        QVERIFY(m_editor->file().save());
        // The changed question matches no logged text and has no figures. The other one still has
        // the text of the earlier runs and keeps its figures, marked as an earlier version's.
        QVERIFY(!m_editor->figures()[0]);
        QVERIFY(m_editor->figures()[1] && m_editor->figures()[1]->earlierVersion);
        QVERIFY(m_editor->questionList()->item(1)->text().endsWith(u"(ранее)"_s));
    }

    // Of two earlier versions of the file, the figures are the one's with more runs.
    void figuresOfAnEarlierVersionComeFromTheOneWithMoreRuns()
    {
        const QByteArray bytes = fileBytes(dataFile("talmir2005_kazakh.txt"));
        // The next line depends on this: cutting four bytes takes off "20" and its line end, and
        // other minutes go in their place. The questions stay the same while the bytes, and so the
        // hash, differ.
        QVERIFY(bytes.endsWith("\r\n20\r\n"));
        const auto version = [&](const char *minutes) { return bytes.chopped(4) + minutes + "\r\n"; };
        const LoggedTest fewer{version("25"), u"talmir2005_kazakh.txt"_s, u"BC"_s};
        const LoggedTest more{version("15"), u"talmir2005_kazakh.txt"_s, u"BC"_s};
        // One run of the first version and three of the second. The 3 expected below shows that
        // the version with more runs is taken, not the one logged first, and that the runs are not
        // added up to 4.
        QByteArray log = resultsLogLine(fewer, LoggedPupil{}, u"AC"_s);
        for (const QString &chosen : {u"BC"_s, u"BA"_s, u"B-"_s})
            log += resultsLogLine(more, LoggedPupil{}, chosen);
        writeResults(u"results"_s, {&fewer, &more}, log);
        const QString path = scratch(u"talmir2005_kazakh.txt"_s);
        writeAll(path, bytes); // the version now on disk has no runs of its own
        m_fake->dialogs.folderNames.push_back(scratch(u"results"_s));
        trigger("resultsFolder");
        QVERIFY(m_editor->file().open(path));
        QTRY_VERIFY(m_editor->figures()[0].has_value());
        QCOMPARE(m_editor->figures()[0]->runs, 3);
        QVERIFY(m_editor->figures()[0]->earlierVersion);
        QVERIFY2(question()->figures()->text().contains(u"прохождений 3"_s),
                 qPrintable(question()->figures()->text()));
    }

    // The figures follow the lab as its runs arrive, and the folder chosen in the lab tab.
    void figuresFollowTheLabTabsFolderAsRunsArrive()
    {
        const QString path = scratch(u"talmir2005_kazakh.txt"_s);
        const QByteArray bytes = fileBytes(dataFile("talmir2005_kazakh.txt"));
        writeAll(path, bytes);
        const LoggedTest test{bytes, u"talmir2005_kazakh.txt"_s, u"BC"_s};
        QDir(m_fake->folder.path()).mkpath(u"lab/tests"_s);
        writeAll(scratch(u"lab/tests/"_s + test.sha256() + u".txt"_s), bytes);
        const QString log = scratch(u"lab/lab-01.jsonl"_s);
        writeAll(log,
                 resultsLogLine(test, LoggedPupil{}, u"BC"_s) + resultsLogLine(test, LoggedPupil{}, u"AC"_s));
        QVERIFY(m_editor->file().open(path));
        // That something does not appear cannot be waited for with QTRY_VERIFY, which would pass
        // at once, so the lab gets a fixed time to read its folder.
        QTest::qWait(300); // the lab's own folder holds no run of it
        QVERIFY(!m_editor->figures()[0]);

        m_fake->dialogs.folderNames.push_back(scratch(u"lab"_s));
        m_window->tabs()->setCurrentWidget(m_window->findChild<LabTab *>());
        m_window->findChild<QPushButton *>(u"labChooseFolder"_s)->click();
        // Question 1 was answered B and A, one right out of two. The two lines appended below both
        // have B, which makes three out of four, 75%.
        QTRY_VERIFY(m_editor->questionList()->item(0)->text().contains(u"   50%"_s));
        QFile appended(log);
        QVERIFY(appended.open(QIODevice::Append));
        appended.write(resultsLogLine(test, LoggedPupil{}, u"BC"_s) +
                       resultsLogLine(test, LoggedPupil{}, u"BA"_s));
        // Closing writes out what is still buffered, so the lab can find both lines.
        appended.close();
        QTRY_VERIFY(m_editor->questionList()->item(0)->text().contains(u"   75%"_s));
        QVERIFY(question()->figures()->text().contains(u"прохождений 4"_s));
        // The folder chosen in the lab tab is stored in the settings, the same place the editor's
        // figures take it from.
        QCOMPARE(teacherResultsFolder(m_fake->settings), scratch(u"lab"_s));
    }

    void everyControlHasAnAccessibleNameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("russian") << u"ru"_s;
        QTest::newRow("kazakh") << u"kk"_s;
        QTest::newRow("english") << u"en"_s;
    }
    void everyControlHasAnAccessibleNameInEveryLanguage()
    {
        QFETCH(QString, language);
        trigger(qPrintable(u"language_"_s + language));
        for (const QWidget *widget : m_editor->findChildren<QWidget *>()) {
            // A spin box's own line edit goes by the spin box's name.
            const bool insideSpinBox = qobject_cast<const QAbstractSpinBox *>(widget->parentWidget());
            // Names are needed where the Tab key can stop, so hidden widgets and those without Tab
            // focus are passed over. A failure prints the class and object name of the widget.
            if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) && !insideSpinBox)
                QVERIFY2(!widget->accessibleName().isEmpty(),
                         qPrintable(QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                    widget->objectName()));
        }
        for (const QAction *action : m_editor->actions())
            QVERIFY2(!action->text().isEmpty(), qPrintable(action->objectName()));
    }

    // Follows the focus chain as the Tab key would, passing over widgets that are hidden or take
    // no Tab focus. The sixteen stops are the list, the question's text, a button and a box for
    // each of five answers, the absent boxes of D and E, the edition and the minutes. A new
    // control in between has to be added to the expected order and to the count.
    void tabGoesFromTheListThroughTheQuestionToTheTrailer()
    {
        QStringList order;
        QWidget *widget = m_editor->questionList();
        for (int step = 0; step < 16; ++step, widget = widget->nextInFocusChain()) {
            while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible())
                widget = widget->nextInFocusChain();
            order.append(widget->objectName());
        }
        QCOMPARE(order, (QStringList{u"questions"_s, u"questionText"_s, u"right0"_s, u"answer0"_s,
                                     u"right1"_s, u"answer1"_s, u"right2"_s, u"answer2"_s, u"right3"_s,
                                     u"answer3"_s, u"absent3"_s, u"right4"_s, u"answer4"_s, u"absent4"_s,
                                     u"edition"_s, u"minutes"_s}));
    }
};

// Widgets need a QApplication, which this main creates; the guiless one would not do.
QTEST_MAIN(TeacherEditorTest)
#include "tst_teacher_editor.moc"
