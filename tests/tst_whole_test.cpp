// A whole test through the real windows, in both editions and both languages: File -> Open,
// registration, every question, the protocol file byte for byte, Finish and the results window.

#include "Dialog.h"
#include "NamedPipe.h"
#include "Resultat.h"
#include "SystemErrorWords.h"
#include "TestFileText.h"
#include "Typing.h"
#include "WindowFixture.h"
#include "WindowsPaths.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

Q_DECLARE_METATYPE(Edition)

class TestWholeTest : public QObject
{
    Q_OBJECT

private slots:
    void fromOpenToResults_data();
    void fromOpenToResults();
    void failedLoadThenAWholeTest_data();
    void failedLoadThenAWholeTest();
    void protocolFailureIsReportedAndTheTestGoesOn_data();
    void protocolFailureIsReportedAndTheTestGoesOn();
    void controlsAtEveryStage_data();
    void controlsAtEveryStage();
    void nextWaitsForATestWhenRegisteredFirst();
};

namespace {

// The pupil's side of a run: the program opens at 09:00, the test is opened at 09:20 and the last
// answer given at 10:00, so the record's times are an hour apart whatever the opening time.
struct Run : WindowFixture
{
    Run(Edition edition, bool russian)
    {
        fakes.clock.time = QTime(9, 0, 0);
        show(edition);
        (russian ? form->mnuRus : form->mnuKaz)->trigger();
    }

    void open(int questions)
    {
        QStringList trailer{u"50"_qs, u"70"_qs, u"85"_qs};
        if (form->edition() == Edition::Timed)
            trailer << u"10"_qs;
        fakes.clock.time = QTime(9, 20, 0);
        fakes.openDialog.queue << home.write(u"tests/test.txt"_qs,
                                             testFileBytes(testFileLines(questions, trailer)));
        form->mnuOpen->trigger();
    }

    void registerPupil()
    {
        form->Command3->click();
        Dialog &dialog = form->dialog();
        typeText(dialog.Text1[0], u"9"_qs);
        typeText(dialog.Text1[1], u"Б"_qs);
        typeText(dialog.Text2, u"Айгүл Нұрланқызы"_qs);
        typeText(dialog.Text3, u"12"_qs);
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    }

    // Answers every question: right (option A, the key of every question) except question 2,
    // answered B. Returns false when the window stops offering what a pupil needs.
    bool answerAll(int questions)
    {
        if (!form->Command1->isVisible() || !form->Command1->isEnabled())
            return false;
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        for (int shown = 1; shown <= questions; ++shown) {
            const bool second = form->Text1->toPlainText() == u"Q2";
            if (shown == questions)
                fakes.clock.time = QTime(10, 0, 0);
            QTest::mouseClick(form->Option1[second ? 1 : 0], Qt::LeftButton);
            if (!form->Command1->isEnabled())
                return false;
            QTest::mouseClick(form->Command1, Qt::LeftButton);
        }
        return true;
    }
};

QByteArray protocolBytes()
{
    QFile file(WindowsPaths::driveC() + u"/Protokol.txt"_qs);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestWholeTest::fromOpenToResults_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("record"); // the reference file in tests/data
    const QString kazakh = u"protocol_record_kk.txt"_qs;
    const QString russian = u"protocol_record_ru.txt"_qs;
    QTest::newRow("timed edition, Kazakh") << Edition::Timed << false << kazakh;
    QTest::newRow("timed edition, Russian") << Edition::Timed << true << russian;
    QTest::newRow("untimed edition, Kazakh") << Edition::Untimed << false << kazakh;
    QTest::newRow("untimed edition, Russian") << Edition::Untimed << true << russian;
}

void TestWholeTest::fromOpenToResults()
{
    QFETCH(Edition, edition);
    QFETCH(bool, russian);
    QFETCH(QString, record);
    Run run(edition, russian);
    run.open(3);
    QVERIFY(!run.form->mnuOpen->isEnabled());
    run.registerPupil();
    QVERIFY(run.answerAll(3));

    // Finished: the question area is empty, Finish is there, the record is written.
    QVERIFY(run.form->Command2->isVisible());
    QVERIFY(!run.form->Command1->isEnabled());
    QCOMPARE(run.form->Text1->toPlainText(), QString());
    for (QPushButton *option : run.form->Option1)
        QVERIFY(option->isHidden());
    if (edition == Edition::Timed)
        QVERIFY(!run.form->Timer2->isActive());
    QCOMPARE(protocolBytes(), referenceFile(record));

    const int modalsBefore = run.fakes.modal.count;
    QTest::mouseClick(run.form->Command2, Qt::LeftButton);
    QCOMPARE(run.fakes.modal.count, modalsBefore + 1);
    Resultat &results = run.form->resultat();
    QVERIFY(results.isVisible());
    QCOMPARE(results.Label5->text(), u"9"_qs);
    QCOMPARE(results.Label11->text(), u"Б"_qs);
    QCOMPARE(results.Label6->text(), u"Айгүл Нұрланқызы"_qs);
    QCOMPARE(results.Label7->text(), u"12"_qs);
    QCOMPARE(results.Label8->text(), u"3"_qs);
    QCOMPARE(results.Label9->text(), u"2"_qs);
    QCOMPARE(results.Label10->text(), u"3 "_qs);
    QStringList listed;
    for (int row = 0; row < results.List1->count(); ++row)
        listed << results.List1->item(row)->text();
    QCOMPARE(listed,
             (QStringList{u"   Q2"_qs, u"   A21"_qs, u"* A22"_qs, u"   A23"_qs, u"   A24"_qs, u"   A25"_qs}));
    // The results window came back without ending the program: Finish cannot be used again.
    QVERIFY(!run.form->Command2->isEnabled());
    QCOMPARE(run.fakes.endProgramCalls, 0);
    QVERIFY(run.fakes.messages.shown.filter(u"Протокол"_qs).isEmpty());
}

void TestWholeTest::failedLoadThenAWholeTest_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("file"); // below the scratch folder; empty: cancelled; "FIFO": a named pipe
    QTest::addColumn<std::optional<QByteArray>>("bytes"); // nothing: the file is not written

    const std::optional<QByteArray> none;
    const QByteArray trailerOnly = testFileBytes({u"50"_qs, u"70"_qs, u"85"_qs, u"30"_qs});
    const QByteArray hundredRecords = testFileBytes(testFileLines(100, {}));
    const QByteArray hundredQuestions = testFileBytes(testFileLines(100, {u"50"_qs, u"70"_qs, u"85"_qs}));
    for (const Edition edition : {Edition::Timed, Edition::Untimed}) {
        const char *const name = edition == Edition::Timed ? "timed" : "untimed";
        const auto row = [name](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(u"%1, %2"_qs.arg(name, what)));
        };
        row("dialog cancelled") << edition << QString() << none;
        row("missing file") << edition << u"missing.txt"_qs << none;
        row("a folder") << edition << u"."_qs << none;
        row("empty file") << edition << u"empty.txt"_qs << std::optional(QByteArray());
        row("no question, 30 minutes") << edition << u"trailer.txt"_qs << std::optional(trailerOnly);
        row("100 records, no trailer") << edition << u"records.txt"_qs << std::optional(hundredRecords);
        row("100 questions with a trailer") << edition << u"long.txt"_qs << std::optional(hundredQuestions);
        row("32768 lines") << edition << u"huge.txt"_qs << std::optional(QByteArray("5\r").repeated(32768));
        row("a FIFO") << edition << u"FIFO"_qs << none;
        row("an endless device") << edition << u"/dev/zero"_qs << none;
        row("over the size ceiling") << edition << u"big.txt"_qs
                                     << std::optional(QByteArray(MaxTestFileBytes + 1, '5'));
    }
}

// Whatever made a load fail, the next good load runs to its record as if it were the first.
void TestWholeTest::failedLoadThenAWholeTest()
{
    QFETCH(Edition, edition);
    QFETCH(QString, file);
    QFETCH(std::optional<QByteArray>, bytes);
    Run run(edition, false);
    const qsizetype messagesBefore = run.fakes.messages.shown.size();
    const NamedPipe pipe;
    QString path;
    if (file == u"FIFO")
        path = pipe.path();
    else if (bytes)
        path = run.home.write(file, *bytes);
    else if (!file.isEmpty())
        path = QDir(run.home.path()).filePath(file);
    run.fakes.openDialog.queue << path;
    run.form->mnuOpen->trigger();
    QVERIFY(run.form->mnuOpen->isEnabled());
    QCOMPARE(run.fakes.messages.shown.size(), messagesBefore);

    run.open(3);
    QVERIFY(!run.form->mnuOpen->isEnabled());
    run.registerPupil();
    QVERIFY(run.answerAll(3));
    QCOMPARE(protocolBytes(), referenceFile(u"protocol_record_kk.txt"_qs));
    QTest::mouseClick(run.form->Command2, Qt::LeftButton);
    QVERIFY(run.form->resultat().isVisible());
    QCOMPARE(run.form->resultat().Label10->text(), u"3 "_qs);
    QCOMPARE(run.fakes.messages.shown.size(), messagesBefore);
}

void TestWholeTest::protocolFailureIsReportedAndTheTestGoesOn_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("message");
    QTest::newRow("Kazakh") << false << u"Хаттама жазылмады"_qs;
    QTest::newRow("Russian") << true << u"Протокол не записан"_qs;
}

void TestWholeTest::protocolFailureIsReportedAndTheTestGoesOn()
{
    QFETCH(bool, russian);
    QFETCH(QString, message);
    Run run(Edition::Timed, russian);
    // The protocol's place is taken by a folder, so the file cannot be opened.
    const QString path = WindowsPaths::driveC() + u"/Protokol.txt"_qs;
    run.home.write(u"talmir/drive_c/Protokol.txt/blocker"_qs, "x");
    run.open(1);
    run.registerPupil();
    QVERIFY(run.answerAll(1));

    QCOMPARE(run.fakes.messages.shown.last(), message + u'\n' + path + u": "_qs + systemErrorWords(EISDIR));
    QVERIFY(run.form->Command2->isVisible());
    QVERIFY(!run.form->Timer2->isActive());
    QTest::mouseClick(run.form->Command2, Qt::LeftButton);
    QCOMPARE(run.form->resultat().Label10->text(), u"5 "_qs);
}

void TestWholeTest::controlsAtEveryStage_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::newRow("timed edition") << Edition::Timed;
    QTest::newRow("untimed edition") << Edition::Untimed;
}

// Which of the main window's controls show and work at each moment of a run.
void TestWholeTest::controlsAtEveryStage()
{
    QFETCH(Edition, edition);
    WindowFixture window(edition);
    Form1 &form = *window.form;
    const auto optionsShown = [&form] {
        QList<bool> shown;
        for (QPushButton *option : form.Option1)
            shown << option->isVisible();
        return shown;
    };
    const QList<bool> none{false, false, false, false, false};

    // Window loaded
    QVERIFY(form.Command3->isHidden() && form.Command1->isHidden() && form.Command2->isHidden());
    QVERIFY(form.Label2->isHidden());
    QCOMPARE(optionsShown(), none);
    QVERIFY(form.mnuOpen->isEnabled());

    // A language chosen
    form.mnuKaz->trigger();
    QVERIFY(form.Command3->isVisible() && form.Command3->isEnabled());
    QVERIFY(form.Command1->isHidden());

    // A test loaded: its first question has no answer E
    QStringList trailer{u"50"_qs, u"70"_qs, u"85"_qs};
    if (edition == Edition::Timed)
        trailer << u"10"_qs;
    QStringList lines = testFileLines(2, trailer);
    lines[6] = u"н"_qs;
    window.fakes.openDialog.queue << window.home.write(u"tests/test.txt"_qs, testFileBytes(lines));
    form.mnuOpen->trigger();
    QVERIFY(!form.mnuOpen->isEnabled());
    QCOMPARE(optionsShown(), none);

    // Registration confirmed
    form.Command3->click();
    typeText(form.dialog().Text3, u"1"_qs);
    QTest::mouseClick(form.dialog().OKButton, Qt::LeftButton);
    QVERIFY(form.Command3->isVisible() && !form.Command3->isEnabled());
    QVERIFY(form.Command1->isVisible() && form.Command1->isEnabled());

    // Next pressed, questions follow; an option click enables Next again, also the chosen one
    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QVERIFY(!form.Command1->isEnabled());
        QVERIFY(form.Label2->isVisible());
        const bool first = form.Text1->toPlainText() == u"Q1";
        QCOMPARE(optionsShown(), (QList<bool>{true, true, true, true, !first}));
        QVERIFY(form.Command2->isHidden());
        QTest::mouseClick(form.Option1[0], Qt::LeftButton);
        QVERIFY(form.Command1->isEnabled());
        QTest::mouseClick(form.Option1[0], Qt::LeftButton);
        QVERIFY(form.Command1->isEnabled());
    }

    // The last question answered
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QVERIFY(!form.Command1->isEnabled());
    QVERIFY(form.Command2->isVisible() && form.Command2->isEnabled());
    QCOMPARE(optionsShown(), none);
    QCOMPARE(form.Label3->text(), QString());
    QCOMPARE(form.Label2->text(), QString());

    // The results window back without ending the program
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QVERIFY(form.Command2->isVisible() && !form.Command2->isEnabled());
    QCOMPARE(window.fakes.endProgramCalls, 0);
}

void TestWholeTest::nextWaitsForATestWhenRegisteredFirst()
{
    Run run(Edition::Untimed, false);
    run.registerPupil();
    QVERIFY(run.form->Command1->isVisible());
    QVERIFY(!run.form->Command1->isEnabled());
    run.open(2);
    QVERIFY(run.answerAll(2));
    // Question 2 answered B: 1 of 2 right is 50 percent, exactly the bound of a 3.
    QCOMPARE(run.form->resultat().Label10->text(), u"3 "_qs);
}

QTEST_MAIN(TestWholeTest)
#include "tst_whole_test.moc"
