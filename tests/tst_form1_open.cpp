// File -> Open in the main window: the dialog and its presets, a load that succeeds or fails,
// the trailer warning, and Next after a registration made before the load.

#include "OpenDialogAnswer.h"
#include "SystemOpenFileDialog.h"
#include "WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

// Puts canned answers in the fake dialog's queue, triggers mnuOpen on a shown Form1, then reads
// the engine state, the controls and the recorded messages. The queue must be filled before the
// trigger, and one opening uses up one answer. The last two tests leave the form aside and run
// SystemOpenFileDialog itself, with answerOpenDialog arranged first because chooseFile blocks
// until the dialog is answered. The macro lets Edition serve as a data column.
Q_DECLARE_METATYPE(Edition)

namespace {

QString sample(const char *name)
{
    // TALMIR_EXAMPLES_DIR has to be a string literal, since the slash is joined to it at compile
    // time. The name goes through fromUtf8 because the sample names hold Cyrillic and Kazakh
    // letters.
    return QStringLiteral(TALMIR_EXAMPLES_DIR "/") + QString::fromUtf8(name);
}

} // namespace

class TestForm1Open : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openLoadsAndDisablesOpen_data();
    void openLoadsAndDisablesOpen();
    void failedOpenIsSilentAndOpenStaysEnabled_data();
    void failedOpenIsSilentAndOpenStaysEnabled();
    void trailerWarningGoesThroughTheMessageBox();
    void loadAfterRegistrationEnablesNext();
    void loadBeforeRegistrationLeavesNextHidden();
    void systemDialogPresets();
    void systemDialogCancelGivesNoPath();

private:
    std::unique_ptr<WindowFixture> m_w;
};

void TestForm1Open::init()
{
    // QTest calls init before every data row too, so the timed and the untimed row do not share a
    // window or a message list.
    m_w = std::make_unique<WindowFixture>();
}

void TestForm1Open::cleanup()
{
    // Without this, the assignment in init would build the next fixture while the old one was
    // still alive.
    m_w.reset();
}

void TestForm1Open::openLoadsAndDisablesOpen_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("questions");

    QTest::newRow("timed") << Edition::Timed << sample("talmir2005_География.txt") << 6;
    QTest::newRow("untimed") << Edition::Untimed << sample("talmir23_Қазақ_тілі.txt") << 5;
}

void TestForm1Open::openLoadsAndDisablesOpen()
{
    QFETCH(Edition, edition);
    QFETCH(QString, file);
    QFETCH(int, questions);

    Form1 *form = &m_w->show(edition);
    m_w->fakes.openDialog.queue = {file};
    form->mnuOpen->trigger();

    QCOMPARE(m_w->fakes.openDialog.openings, 1);
    QVERIFY(form->engine().state().TestLoaded);
    // The count is held as a double, and QCOMPARE wants the same type on both sides.
    QCOMPARE(form->engine().state().QuestionCount.value(), double(questions));
    QVERIFY(!form->mnuOpen->isEnabled());
    for (QPushButton *option : form->Option1)
        QVERIFY(option->isHidden());
    QVERIFY(m_w->fakes.messages.shown.isEmpty());
    QVERIFY(m_w->pupil.TestFileName.isEmpty());
}

void TestForm1Open::failedOpenIsSilentAndOpenStaysEnabled_data()
{
    QTest::addColumn<QString>("file"); // "" stands for a cancelled dialog

    QTest::newRow("dialog cancelled") << QString();
    QTest::newRow("missing file") << "missing.txt";
    QTest::newRow("too short") << "short.txt";
}

void TestForm1Open::failedOpenIsSilentAndOpenStaysEnabled()
{
    QFETCH(QString, file);
    m_w->home.write("short.txt", testFileBytes({"50"}));
    Form1 *form = &m_w->show(Edition::Timed);
    // Two answers for two openings: the first is the row's failure, the second a good file. An
    // empty row becomes a null path, the fake's form of Cancel; missing.txt is never written, so
    // its path leads nowhere.
    m_w->fakes.openDialog.queue = {file.isEmpty() ? QString() : QDir(m_w->home.path()).filePath(file),
                                   sample("talmir2005_География.txt")};

    form->mnuOpen->trigger();
    QVERIFY(form->mnuOpen->isEnabled());
    QVERIFY(!form->engine().state().TestLoaded);
    QVERIFY(m_w->fakes.messages.shown.isEmpty());

    // Open is still of use: the next choice loads.
    form->mnuOpen->trigger();
    QVERIFY(form->engine().state().TestLoaded);
    QVERIFY(!form->mnuOpen->isEnabled());
    QCOMPARE(form->engine().state().LineCount, 46);
}

void TestForm1Open::trailerWarningGoesThroughTheMessageBox()
{
    Form1 *form = &m_w->show(Edition::Untimed);
    // The third closing line is a 0 followed by a blank. The warning does not stop the load: the
    // test counts as loaded and Open goes grey as usual.
    m_w->fakes.openDialog.queue = {
        m_w->home.write("t.txt", testFileBytes(testFileLines(2, {"50", "70", "0 "})))};
    form->mnuOpen->trigger();
    QCOMPARE(m_w->fakes.messages.shown, QStringList{QStringLiteral("Удалите пробелы в конце текста данных")});
    QVERIFY(form->engine().state().TestLoaded);
    QVERIFY(!form->mnuOpen->isEnabled());
}

void TestForm1Open::loadAfterRegistrationEnablesNext()
{
    Form1 *form = &m_w->show(Edition::Timed);
    // Stands in for the registration window's OK. It shows Next but leaves it disabled, as there
    // is no test to step through yet.
    form->registrationConfirmed();
    QVERIFY(!form->Command1->isHidden());
    QVERIFY(!form->Command1->isEnabled());

    m_w->fakes.openDialog.queue = {QString(), sample("talmir2005_Қазақ_тілі.txt")};
    form->mnuOpen->trigger(); // cancelled: Next stays unusable
    QVERIFY(!form->Command1->isEnabled());
    form->mnuOpen->trigger();
    QVERIFY(form->Command1->isEnabled());
}

void TestForm1Open::loadBeforeRegistrationLeavesNextHidden()
{
    Form1 *form = &m_w->show(Edition::Timed);
    m_w->fakes.openDialog.queue = {sample("talmir2005_География.txt")};
    form->mnuOpen->trigger();
    QVERIFY(form->engine().state().TestLoaded);
    QVERIFY(form->Command1->isHidden());
}

// The real dialog, inspected while it is open: its one filter shows only the description, it
// opens in the current folder, and it returns the full path of the file chosen.
void TestForm1Open::systemDialogPresets()
{
    const QString file = m_w->home.write("folder/test.txt", testFileBytes({"1"}));
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process. It is put back before the first QCOMPARE,
    // because a failing check returns at once and would leave later tests in this folder.
    QDir::setCurrent(QFileInfo(file).path());

    QStringList filters;
    QString directory;
    QString suffix;
    bool detailsHidden = false;
    // The lambda runs inside chooseFile, so it just copies the settings out; a failed check in
    // there would leave the lambda and not the test.
    answerOpenDialog(QStringLiteral("test.txt"), [&](QFileDialog &dialog) {
        filters = dialog.nameFilters();
        directory = dialog.directory().absolutePath();
        suffix = dialog.defaultSuffix();
        detailsHidden = dialog.testOption(QFileDialog::HideNameFilterDetails);
    });
    SystemOpenFileDialog dialog;
    const QString chosen = dialog.chooseFile(nullptr);
    QDir::setCurrent(previous);

    QCOMPARE(filters, QStringList{QStringLiteral("Текстовые файлы(*.txt) (*.txt*)")});
    QCOMPARE(directory, QFileInfo(file).absolutePath());
    QCOMPARE(suffix, QStringLiteral("txt"));
    QVERIFY(detailsHidden);
    // Canonical paths are compared so that a symbolic link on the way to the scratch folder does
    // not count as a difference.
    QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
}

void TestForm1Open::systemDialogCancelGivesNoPath()
{
    answerOpenDialog(QString());
    SystemOpenFileDialog dialog;
    QCOMPARE(dialog.chooseFile(nullptr), QString());
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestForm1Open)
#include "tst_form1_open.moc"
