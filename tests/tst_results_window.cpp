// The results window: filled while hidden, its OK ends the program at once (also by Enter or Space
// as soon as it opens), nothing else dismisses it, its value labels clip and its list scrolls.

#include "Form1.h"
#include "Resultat.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class TestResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filledWhileHiddenAndKeptWhenShown();
    void okEndsTheProgram_data();
    void okEndsTheProgram();
    void escEnterInListAndCloseDoNothing();
    void valueLabelsClipAndListScrolls();
    void startsWithoutResults();

private:
    std::unique_ptr<WindowFixture> m_w;
    Resultat &showResults();
};

void TestResultsWindow::init()
{
    m_w = std::make_unique<WindowFixture>(Edition::Untimed);
}

void TestResultsWindow::cleanup()
{
    m_w.reset();
}

Resultat &TestResultsWindow::showResults()
{
    Resultat &results = m_w->form->resultat();
    m_w->fakes.modal.showModal(results);
    // A modal window takes the keyboard as it opens; the headless platform needs telling.
    QApplication::setActiveWindow(&results);
    if (!QTest::qWaitForWindowActive(&results))
        qWarning("results window not active");
    return results;
}

void TestResultsWindow::filledWhileHiddenAndKeptWhenShown()
{
    QVERIFY(!m_w->form->hasResultat());
    // The engine writes through the main window's controls; the first write creates the window.
    m_w->form->appendWrongAnswerLine(QStringLiteral("3. Q3"));
    QVERIFY(m_w->form->hasResultat());
    Resultat &results = m_w->form->resultat();
    QVERIFY(!results.isVisible());
    m_w->form->appendWrongAnswerLine(QStringLiteral("   Жауап: А"));
    m_w->form->appendWrongAnswerLine(QStringLiteral("1. Q1"));
    m_w->form->setGradeText(QStringLiteral("4 "));

    showResults();
    QCOMPARE(results.List1->count(), 3);
    QCOMPARE(results.List1->item(0)->text(), QStringLiteral("3. Q3"));
    QCOMPARE(results.List1->item(1)->text(), QStringLiteral("   Жауап: А"));
    QCOMPARE(results.List1->item(2)->text(), QStringLiteral("1. Q1"));
    QCOMPARE(results.Label10->text(), QStringLiteral("4 "));
    QVERIFY(results.List1->isVisible());
}

void TestResultsWindow::okEndsTheProgram_data()
{
    QTest::addColumn<int>("key"); // 0: a mouse click
    QTest::newRow("click") << 0;
    QTest::newRow("Enter at once") << int(Qt::Key_Return);
    QTest::newRow("Space at once") << int(Qt::Key_Space);
}

void TestResultsWindow::okEndsTheProgram()
{
    QFETCH(int, key);
    Resultat &results = showResults();
    QCOMPARE(results.focusWidget(), results.OKButton);
    if (key == 0)
        QTest::mouseClick(results.OKButton, Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(m_w->fakes.endProgramCalls, 1);
}

void TestResultsWindow::escEnterInListAndCloseDoNothing()
{
    Resultat &results = showResults();
    QTest::keyClick(&results, Qt::Key_Escape);
    // OK is no default button: Enter in the list leaves it alone.
    results.List1->addItem(QStringLiteral("1. Q1"));
    results.List1->setFocus();
    QTest::keyClick(results.List1, Qt::Key_Return);
    QVERIFY(!results.close());
    QVERIFY(results.isVisible());
    QCOMPARE(m_w->fakes.endProgramCalls, 0);
    const Qt::WindowFlags flags = results.windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
}

void TestResultsWindow::valueLabelsClipAndListScrolls()
{
    Resultat &results = m_w->form->resultat();
    const QSize nameSize = results.Label6->size();
    results.Label6->setText(QStringLiteral("Ќуанышбаев Ерѓали Мўхтарўлы Ќуанышбаев Ерѓали Мўхтарўлы"));
    for (int i = 1; i <= 40; ++i)
        results.appendWrongAnswerLine(QStringLiteral("%1. a wrong answer").arg(i));
    showResults();
    QCOMPARE(results.Label6->size(), nameSize);
    QVERIFY(!results.Label6->wordWrap());
    QVERIFY(results.List1->verticalScrollBar()->maximum() > 0);
    QCOMPARE(results.List1->item(39)->text(), QStringLiteral("40. a wrong answer"));
}

void TestResultsWindow::startsWithoutResults()
{
    // Its captions in both languages are checked with the language commands.
    const Resultat &results = m_w->form->resultat();
    QVERIFY(results.Label10->text().isEmpty());
    QVERIFY(results.Label11->text().isEmpty());
    QVERIFY(results.List1->count() == 0);
}

QTEST_MAIN(TestResultsWindow)
#include "tst_results_window.moc"
