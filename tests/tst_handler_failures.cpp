// A run-time error that escapes a menu, button or timer handler is told in a message box, in the
// interface language with the error's own words, and the window stays usable.

#include "Dialog.h"
#include "Typing.h"
#include "WindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TestHandlerFailures : public QObject
{
    Q_OBJECT

private slots:
    void language_data();
    void openDialogThatFails_data() { language_data(); }
    void openDialogThatFails();
    void openDialogThatThrowsNoStdException();
    void nextThatReadsPastTheFile_data() { language_data(); }
    void nextThatReadsPastTheFile();
};

namespace {

QString goodTest(const ScratchHome &home)
{
    return home.write(QStringLiteral("tests/good.txt"),
                      testFileBytes(testFileLines(2, {QStringLiteral("50"), QStringLiteral("70"),
                                                      QStringLiteral("85"), QStringLiteral("10")})));
}

void chooseLanguage(Form1 &form, bool russian)
{
    (russian ? form.mnuRus : form.mnuKaz)->trigger();
}

} // namespace

void TestHandlerFailures::language_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("headline");
    QTest::newRow("Kazakh") << false << QStringLiteral("Бағдарлама қатесі");
    QTest::newRow("Russian") << true << QStringLiteral("Ошибка программы");
}

// The Open dialog's own failure lies outside the loader's silent trap.
void TestHandlerFailures::openDialogThatFails()
{
    QFETCH(bool, russian);
    QFETCH(QString, headline);
    WindowFixture fixture(Edition::Timed);
    Form1 &form = *fixture.form;
    chooseLanguage(form, russian);
    fixture.fakes.openDialog.failure = QStringLiteral("device not ready");
    form.mnuOpen->trigger();

    QCOMPARE(fixture.fakes.messages.shown.last(), headline + QStringLiteral("\ndevice not ready"));
    QVERIFY(form.mnuOpen->isEnabled());
    fixture.fakes.openDialog.queue << goodTest(fixture.home);
    form.mnuOpen->trigger();
    QVERIFY(form.engine().state().TestLoaded);
    QVERIFY(!form.mnuOpen->isEnabled());
}

// Something that is no std::exception has no words of its own: the headline alone is told.
void TestHandlerFailures::openDialogThatThrowsNoStdException()
{
    WindowFixture fixture(Edition::Timed);
    Form1 &form = *fixture.form;
    chooseLanguage(form, true);
    fixture.fakes.openDialog.failsWithoutStdException = true;
    form.mnuOpen->trigger();
    QCOMPARE(fixture.fakes.messages.shown, QStringList{QStringLiteral("Ошибка программы")});
    fixture.fakes.openDialog.queue << goodTest(fixture.home);
    form.mnuOpen->trigger();
    QVERIFY(form.engine().state().TestLoaded);
}

// A press of Next whose order slot points past the end of the file: every such press is told, and
// the window's other commands go on working.
void TestHandlerFailures::nextThatReadsPastTheFile()
{
    QFETCH(bool, russian);
    QFETCH(QString, headline);
    WindowFixture fixture(Edition::Timed);
    Form1 &form = *fixture.form;
    chooseLanguage(form, russian);
    fixture.fakes.openDialog.queue << goodTest(fixture.home);
    form.mnuOpen->trigger();
    form.Command3->click();
    typeText(form.dialog().Text3, QStringLiteral("1"));
    QTest::mouseClick(form.dialog().OKButton, Qt::LeftButton);
    form.engine().state().Order[1] = 500;
    const qsizetype messagesBefore = fixture.fakes.messages.shown.size();

    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(fixture.fakes.messages.shown.size(), messagesBefore + 1);
    QCOMPARE(fixture.fakes.messages.shown.last(), headline + QStringLiteral("\nindex out of range"));
    QTest::mouseClick(form.Option1[0], Qt::LeftButton);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(fixture.fakes.messages.shown.size(), messagesBefore + 2);

    form.mnuHelpAbout->trigger();
    QCOMPARE(fixture.fakes.modal.count, 2); // the registration window, then the About box
    form.mnuExit->trigger();
    QCOMPARE(fixture.fakes.endProgramCalls, 1);
}

QTEST_MAIN(TestHandlerFailures)
#include "tst_handler_failures.moc"
