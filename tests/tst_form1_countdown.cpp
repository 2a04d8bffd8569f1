// The minutes box of the timed window, driven through its timer: what the pupil sees tick by
// tick, a test that ends by itself when its time runs out, with its message (on the last question
// too), the box frozen afterwards, and ticks that go on behind a modal window.

#include "WindowFixture.h"
#include "frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestForm1Countdown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void minutesBoxBeforeAnyTest();
    void timeRunningOutEndsTheTest();
    void timeRunningOutOnTheLastQuestionSaysSo();
    void twoDigitMinutesFitTheBox();
    void ticksGoOnBehindAModalWindow();

private:
    void tick(Form1 &form, int times);

    std::unique_ptr<WindowFixture> m_w;
};

void TestForm1Countdown::init()
{
    m_w = std::make_unique<WindowFixture>();
}

void TestForm1Countdown::cleanup()
{
    m_w.reset();
}

// The timer's own signal, as a second passing would raise it.
void TestForm1Countdown::tick(Form1 &form, int times)
{
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(form.Timer2, "timeout");
}

void TestForm1Countdown::minutesBoxBeforeAnyTest()
{
    Form1 *form = &m_w->show(Edition::Timed);
    QVERIFY(form->Timer2->isActive());
    tick(*form, 59);
    QCOMPARE(form->Label4->text(), QString());
    tick(*form, 1);
    QCOMPARE(form->Label4->text(), QStringLiteral("-1"));
    tick(*form, 60);
    QCOMPARE(form->Label4->text(), QStringLiteral("-2"));
}

// Two minutes for three questions; the pupil is on question 2, with option А chosen, when the
// minutes run out: the test ends by itself at that second, says so, and the minutes freeze.
void TestForm1Countdown::timeRunningOutEndsTheTest()
{
    Form1 *form = &m_w->show(Edition::Timed);
    tick(*form, 25);
    m_w->fakes.openDialog.queue << m_w->home.write(
        QStringLiteral("t.txt"),
        testFileBytes(testFileLines(
            3, {QStringLiteral("50"), QStringLiteral("70"), QStringLiteral("85"), QStringLiteral("2")})));
    form->mnuOpen->trigger();
    form->mnuKaz->trigger();
    form->registrationConfirmed();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTest::mouseClick(form->Option1[0], Qt::LeftButton);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Label3->text(), QStringLiteral(" 2"));
    tick(*form, 1);
    QCOMPARE(form->Label4->text(), QStringLiteral("2"));
    tick(*form, 34);
    QCOMPARE(form->Label4->text(), QStringLiteral("1")); // 60 ticks after the window's load
    QTest::mouseClick(form->Option1[0], Qt::LeftButton);
    const qsizetype messagesBefore = m_w->fakes.messages.shown.size();
    tick(*form, 59);
    QVERIFY(!form->Command2->isVisible());

    tick(*form, 1);
    QCOMPARE(form->Label4->text(), QStringLiteral("0"));
    // In real Kazakh letters: a message box is drawn in the system font.
    QCOMPARE(m_w->fakes.messages.shown.mid(messagesBefore), QStringList{QStringLiteral("Уақыт бітті")});
    QVERIFY(form->Command2->isVisible());
    QVERIFY(!form->Command1->isEnabled());
    QVERIFY(!form->Option1[0]->isVisible());
    QCOMPARE(form->Label3->text(), QStringLiteral(" 3"));
    QCOMPARE(form->engine().state().CorrectCount.value(), 2);
    QCOMPARE(m_w->pupil.Grade, QStringLiteral("3 "));

    // The timer is off for good: even a fast one would leave the minutes as they are.
    QVERIFY(!form->Timer2->isActive());
    form->Timer2->setInterval(1);
    QTest::qWait(30);
    QCOMPARE(form->Label4->text(), QStringLiteral("0"));
    QCOMPARE(form->Label3->text(), QStringLiteral(" 3"));
    QCOMPARE(m_w->fakes.messages.shown.size(), messagesBefore + 1);
}

// One minute for two questions, the last one on screen with its right option chosen when the
// minute runs out: the message comes there too, once, and the chosen option counts.
void TestForm1Countdown::timeRunningOutOnTheLastQuestionSaysSo()
{
    Form1 *form = &m_w->show(Edition::Timed);
    m_w->fakes.openDialog.queue << m_w->home.write(
        QStringLiteral("t.txt"),
        testFileBytes(testFileLines(
            2, {QStringLiteral("50"), QStringLiteral("70"), QStringLiteral("85"), QStringLiteral("1")})));
    form->mnuOpen->trigger();
    form->mnuRus->trigger();
    form->registrationConfirmed();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTest::mouseClick(form->Option1[0], Qt::LeftButton);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Label3->text(), QStringLiteral(" 2"));
    QTest::mouseClick(form->Option1[0], Qt::LeftButton);
    const qsizetype messagesBefore = m_w->fakes.messages.shown.size();

    tick(*form, 60);
    QCOMPARE(form->Label4->text(), QStringLiteral("0"));
    QCOMPARE(m_w->fakes.messages.shown.mid(messagesBefore), QStringList{QStringLiteral("Время вышло")});
    QVERIFY(form->Command2->isVisible());
    QCOMPARE(form->engine().state().CorrectCount.value(), 2);

    tick(*form, 120);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(m_w->fakes.messages.shown.size(), messagesBefore + 1);
}

// The box is laid out for two characters; its frame must not push the second one out of sight.
void TestForm1Countdown::twoDigitMinutesFitTheBox()
{
    Form1 *form = &m_w->show(Edition::Timed);
    m_w->fakes.openDialog.queue << m_w->home.write(
        QStringLiteral("t.txt"),
        testFileBytes(testFileLines(
            1, {QStringLiteral("50"), QStringLiteral("70"), QStringLiteral("85"), QStringLiteral("99")})));
    form->mnuOpen->trigger();
    tick(*form, 1);
    QCOMPARE(form->Label4->text(), QStringLiteral("99"));
    QVERIFY2(form->Label4->sizeHint().width() <= form->Label4->width(),
             qPrintable(QStringLiteral("needs %1 px of %2")
                            .arg(form->Label4->sizeHint().width())
                            .arg(form->Label4->width())));
}

// The About box shown by the real, blocking modal loop; the timer, made fast, ticks meanwhile.
void TestForm1Countdown::ticksGoOnBehindAModalWindow()
{
    BlockingModalShower blocking;
    const Services fakes = m_w->fakes.services();
    Form1 *form = &m_w->show(Edition::Timed,
                             Services{fakes.clock, fakes.results, fakes.random, fakes.messages, blocking,
                                      fakes.openDialog, fakes.processes, fakes.endProgram, fakes.registry});
    form->Timer2->setInterval(1);
    QPointer<frmAbout> shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!shown)
            shown = form->findChild<frmAbout *>();
        if (shown && form->engine().state().SecondCount >= 5)
            shown->cmdOK->click();
    });
    closer.start(5);
    const int before = form->engine().state().SecondCount;
    form->mnuHelpAbout->trigger(); // returns once the box is closed
    closer.stop();
    QVERIFY(shown);
    QVERIFY(form->engine().state().SecondCount >= before + 5);
    QTRY_VERIFY(shown.isNull()); // unloaded by its OK
}

QTEST_MAIN(TestForm1Countdown)
#include "tst_form1_countdown.moc"
