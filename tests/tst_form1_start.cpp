// The main window as it opens, in both editions: which controls show, their places, fonts and
// colours, the menus, the timer, and the few handlers that belong to the window itself.

#include "WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

// Shows Form1 in one edition through the fixture and compares its widgets with fixed tables of
// texts, pixels, fonts and colours. Functions ending in _data supply the rows, and the test of the
// same name fetches them before it shows the window. The remaining tests click buttons or trigger
// menu items and read the outcome from the form, the engine state or the fakes. Anything that
// affects loading, such as the application style or the fake clock, has to be set before show is
// called.
Q_DECLARE_METATYPE(Edition)

class TestForm1Start : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState_data();
    void startState();
    void menus();
    void windowAndClientSize_data();
    void windowAndClientSize();
    void controlGeometry_data();
    void controlGeometry();
    void fontsAndColours_data();
    void fontsAndColours();
    void timerOnlyInTimedEdition();
    void optionClickEnablesNext();
    void optionsAreOneExclusiveGroup();
    void exitAndCloseEndTheProgram();
    void tabOrder_data();
    void tabOrder();
    void resizeLeavesControlsInPlace_data();
    void resizeLeavesControlsInPlace();
    void startTimeIsTakenAtLoad();

private:
    // Holds the window, the fakes, the pupil record and the scratch folder of the running test; it
    // is null between cleanup and the next init.
    std::unique_ptr<WindowFixture> m_w;
};

void TestForm1Start::init()
{
    m_w = std::make_unique<WindowFixture>();
}

void TestForm1Start::cleanup()
{
    m_w.reset();
}

// Also called by tabOrder_data, so a row added here runs in both tests.
void TestForm1Start::startState_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::newRow("timed edition") << Edition::Timed;
    QTest::newRow("untimed edition") << Edition::Untimed;
}

void TestForm1Start::startState()
{
    QFETCH(Edition, edition);
    Form1 *form = &m_w->show(edition);

    QCOMPARE(form->windowTitle(), QStringLiteral("Тест"));
    // Later stages and the answer buttons are hidden.
    QVERIFY(!form->Label2->isVisible());
    // isVisible is false for any child of a window that is not shown. These checks therefore lean
    // on the ones below, where Label3 and Text1 must be visible.
    QVERIFY(!form->Command1->isVisible());
    QVERIFY(!form->Command2->isVisible());
    QVERIFY(!form->Command3->isVisible());
    for (QPushButton *option : form->Option1)
        QVERIFY(!option->isVisible());
    // What the window shows at once.
    QVERIFY(form->Label3->isVisible());
    QVERIFY(form->Label3->text().isEmpty());
    QVERIFY(form->Text1->isVisible());
    QVERIFY(form->Text1->toPlainText().isEmpty());
    QVERIFY(!form->Text1->isReadOnly());
    for (QLabel *answer : form->Label1) {
        QVERIFY(answer->isVisible());
        QVERIFY(answer->text().isEmpty());
    }
    QVERIFY(form->mnuOpen->isEnabled());
    // The answer letters: А, В and С Cyrillic, D and E Latin. The captions of both languages are
    // checked with the language commands.
    const QStringList letters = {QStringLiteral("\u0410"), QStringLiteral("\u0412"), QStringLiteral("\u0421"),
                                 QStringLiteral("D"), QStringLiteral("E")};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(form->Option1[i]->text(), letters[i]);
    // No button is pressed by Enter or Esc.
    for (QPushButton *button : {form->Command1, form->Command2, form->Command3})
        QVERIFY(!button->isDefault() && !button->autoDefault());
    // The registration and results windows wait for their first touch.
    QVERIFY(!form->hasDialog());
    QVERIFY(!form->hasResultat());
    // Picture and minutes box by edition.
    const bool timed = edition == Edition::Timed;
    // A control that the edition lacks is a null pointer, not a hidden widget. Code that touches
    // Image1, Label4 or Picture1 has to know the edition first, as the choice of picture below
    // does.
    QCOMPARE(form->Image1 != nullptr, timed);
    QCOMPARE(form->Label4 != nullptr, timed);
    QCOMPARE(form->Picture1 != nullptr, !timed);
    QLabel *picture = timed ? form->Image1 : form->Picture1;
    QVERIFY(picture->isVisible());
    // The pixmaps have exactly the size of their controls in controlGeometry_data: 1095 by 1020
    // gives 73 by 68, and 1350 by 1140 gives 90 by 76.
    QCOMPARE(picture->pixmap().size(), timed ? QSize(73, 68) : QSize(90, 76));
    if (timed) {
        QVERIFY(form->Label4->isVisible());
        QVERIFY(form->Label4->text().isEmpty());
        // The minutes box stands in front of the picture.
        const QObjectList siblings = form->centralWidget()->children();
        // Qt paints later siblings over earlier ones. The two overlap, with Image1 starting at 8,
        // 328 and Label4 at 16, 336, so creating them in the other order would hide the minutes.
        QVERIFY(siblings.indexOf(form->Label4) > siblings.indexOf(form->Image1));
    }
    // Searches by object name as well, so that a label created in the untimed edition but not
    // stored in the pointer would still be found.
    QCOMPARE(form->findChildren<QLabel *>(QStringLiteral("Label4")).isEmpty(), !timed);
}

void TestForm1Start::menus()
{
    Form1 *form = &m_w->show(Edition::Timed);
    QStringList captions;
    // Flattens the menu tree into one list: a title stands as it is and its items follow with two
    // leading spaces, so a single comparison covers captions, nesting and order.
    for (QAction *menu : form->menuBar()->actions()) {
        captions << menu->text();
        for (QAction *item : menu->menu()->actions()) {
            captions << QStringLiteral("  ") + item->text();
            QVERIFY(item->isEnabled());
            QVERIFY(!item->isCheckable());
            QVERIFY(item->shortcut().isEmpty());
        }
    }
    const QStringList expected = {
        QStringLiteral("Файл"),
        QStringLiteral("  АШУ/Открыть"),
        QStringLiteral("  ШЫ\u0046У/Выход"),
        QStringLiteral("Язык"),
        QStringLiteral("  Рус"),
        QStringLiteral("  Каз"),
        QStringLiteral("Шрифт"),
        QStringLiteral("  Орнату"),
        QStringLiteral("?"),
        QStringLiteral("  БА\u0046ДАРЛАМА"),
    };
    QCOMPARE(captions, expected);
    // Menus are drawn in the system menu font, not in the window's Arial.
    QCOMPARE(form->menuBar()->font(), QApplication::font("QMenuBar"));
}

// Row names give the size and place in units of a fifteenth of a pixel, the columns in pixels:
// 10005 / 15 = 667 and 6255 / 15 = 417, at 1155 / 15 = 77 and 1005 / 15 = 67. An empty style keeps
// the one the program started with.
void TestForm1Start::windowAndClientSize_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("clientTopLeft");
    QTest::addColumn<QString>("style");
    QTest::newRow("timed: 10005 x 6255 at 1155, 1005")
        << Edition::Timed << QSize(667, 417) << QPoint(77, 67) << QString();
    QTest::newRow("untimed: 10065 x 6330 at 1155, 885")
        << Edition::Untimed << QSize(671, 422) << QPoint(77, 59) << QString();
    // Windows' style keeps a pixel below the menu bar that the bar's size hint leaves out.
    QTest::newRow("timed, Windows style")
        << Edition::Timed << QSize(667, 417) << QPoint(77, 67) << QStringLiteral("Windows");
}

void TestForm1Start::windowAndClientSize()
{
    QFETCH(Edition, edition);
    QFETCH(QSize, client);
    QFETCH(QPoint, clientTopLeft);
    QFETCH(QString, style);
    const QString ownStyle = QApplication::style()->name();
    // The style belongs to the whole application, so it is restored by a guard, which also runs
    // when a failing check returns early. ownStyle is declared before the guard because the guard
    // refers to it.
    const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(ownStyle); });
    if (!style.isEmpty())
        QVERIFY(QApplication::setStyle(style));
    Form1 *form = &m_w->show(edition);
    QWidget *area = form->centralWidget();
    QCOMPARE(area->size(), client);
    // The design size is that of the area below the menu bar, so the bar's height comes on top. A
    // spare pixel left between bar and area would break this sum or the position checked next.
    QCOMPARE(form->size(), client + QSize(0, form->menuBar()->height()));
    QCOMPARE(area->mapToGlobal(QPoint(0, 0)), clientTopLeft);
    QCOMPARE(area->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0xFF));
}

void TestForm1Start::controlGeometry_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Turns design units into pixels, rounding to the nearest: the top of Text1, 500, gives 507 /
    // 15 = 33. A remainder of 8 or more rounds up, and an exact half cannot occur with whole
    // numbers. This holds for values from zero up, as integer division cuts towards zero.
    const auto row = [](const char *tag, Edition edition, const char *name, int l, int t, int w, int h) {
        QTest::newRow(tag) << edition << QString::fromLatin1(name)
                           << QRect((l + 7) / 15, (t + 7) / 15, (w + 7) / 15, (h + 7) / 15);
    };
    row("Label2", Edition::Timed, "Label2", 1800, 120, 855, 255);
    row("Label3", Edition::Timed, "Label3", 2760, 120, 375, 255);
    row("Text1", Edition::Timed, "Text1", 1440, 500, 8535, 720);
    row("Option1(0)", Edition::Timed, "Option1(0)", 1440, 1440, 375, 375);
    row("Option1(4)", Edition::Untimed, "Option1(4)", 1440, 4320, 375, 375);
    row("Label1(0)", Edition::Timed, "Label1(0)", 2040, 1440, 7005, 225);
    row("Label1(3)", Edition::Timed, "Label1(3)", 2040, 3600, 7095, 225);
    row("Command1", Edition::Timed, "Command1", 1440, 4920, 2055, 495);
    row("Command3", Edition::Untimed, "Command3", 1440, 5520, 2055, 495);
    row("Command2", Edition::Timed, "Command2", 7920, 5520, 1215, 495);
    // Image1 and Label4 need a timed row and Picture1 an untimed one; in the other edition
    // findChild would return null and the row would fail.
    row("Image1", Edition::Timed, "Image1", 120, 4920, 1095, 1020);
    row("Label4", Edition::Timed, "Label4", 240, 5040, 375, 495);
    row("Picture1", Edition::Untimed, "Picture1", 0, 4800, 1350, 1140);
}

void TestForm1Start::controlGeometry()
{
    QFETCH(Edition, edition);
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    Form1 *form = &m_w->show(edition);
    // Finds the control by object name. Members of an array carry their index in brackets, as in
    // Option1(0), and these names must match the tables exactly.
    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
}

void TestForm1Start::fontsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("backgroundRole");
    // QTest insists that a value has the exact type of its column, so the palette roles are turned
    // into int here. For the same reason the sizes are written 12.0 and not 12.
    const int window = QPalette::Window;
    const int button = QPalette::Button;
    // Colours read as red, green, blue: 0x00FFFF is the cyan that windowAndClientSize expects of
    // the client area. An invalid QColor() in the text column means that the text colour is not
    // checked.
    QTest::newRow("Label2 heading") << "Label2"
                                    << "KZ Times New Roman" << 12.0 << true << QColor(0x0000C0)
                                    << QColor(0x00FFFF) << window;
    QTest::newRow("Label3 position") << "Label3"
                                     << "Arial" << 12.0 << true << QColor(0x0000FF) << QColor(0x00FFFF)
                                     << window;
    QTest::newRow("Text1 question") << "Text1"
                                    << "KZ Times New Roman" << 11.25 << true << QColor(0xFF0000)
                                    << QColor(0xFFFFFF) << int(QPalette::Base);
    QTest::newRow("Option1(0) letter A")
        << "Option1(0)"
        << "MS Sans Serif" << 8.25 << true << QColor(0x804000) << QColor(0x00C0C0) << button;
    QTest::newRow("Option1(2) letter C")
        << "Option1(2)"
        << "MS Sans Serif" << 8.25 << true << QColor(0x800000) << QColor(0x00C0C0) << button;
    QTest::newRow("Label1(1) answer B")
        << "Label1(1)"
        << "KZ Times New Roman" << 9.75 << false << QColor(0x000080) << QColor(0x00FFFF) << window;
    // Drawn in the Highlight stand-in, the dark blue of the others, not the desktop's light blue.
    QTest::newRow("Label1(3) answer D")
        << "Label1(3)"
        << "KZ Times New Roman" << 9.75 << false << QColor(0x000080) << QColor(0x00FFFF) << window;
    QTest::newRow("Label1(4) answer E")
        << "Label1(4)"
        << "KZ Times New Roman" << 9.75 << false << QColor(0x000080) << QColor(0x00FFFF) << window;
    QTest::newRow("Command1 next") << "Command1"
                                   << "KZ Times New Roman" << 12.0 << true << QColor() << QColor(0x00C0C0)
                                   << button;
    QTest::newRow("Command3 registration")
        << "Command3"
        << "MS Sans Serif" << 9.75 << true << QColor() << QColor(0x00C0C0) << button;
    QTest::newRow("Label4 minutes") << "Label4"
                                    << "Arial" << 14.25 << true << QColor() << QColor(0xFFFF80) << window;
}

void TestForm1Start::fontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(int, backgroundRole);
    // The timed edition is needed because the table has a row for Label4.
    Form1 *form = &m_w->show(Edition::Timed);
    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // QFont reports the family that was asked for, not the one found on the machine, so the test
    // passes where KZ Times New Roman is not installed.
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().bold(), bold);
    if (text.isValid())
        QCOMPARE(widget->palette().color(QPalette::WindowText), text);
    // The role differs with the kind of widget: Window for labels, Button for buttons and Base for
    // the question box.
    QCOMPARE(widget->palette().color(QPalette::ColorRole(backgroundRole)), background);
}

void TestForm1Start::timerOnlyInTimedEdition()
{
    Form1 *timed = &m_w->show(Edition::Timed);
    QVERIFY(timed->Timer2);
    QVERIFY(timed->Timer2->isActive());
    QCOMPARE(timed->Timer2->interval(), 1000);
    // Asked before the value is read, so that a count that was not set cannot pass for zero. The
    // timed window sets it to 0 at load; the untimed one leaves it unset.
    QVERIFY(timed->engine().state().SecondCount.isSet());
    QCOMPARE(int(timed->engine().state().SecondCount), 0);

    Form1 *untimed = &m_w->show(Edition::Untimed);
    QVERIFY(!untimed->Timer2);
    QVERIFY(untimed->findChildren<QTimer *>(QStringLiteral("Timer2")).isEmpty());
    QVERIFY(!untimed->engine().state().SecondCount.isSet());
}

void TestForm1Start::optionClickEnablesNext()
{
    Form1 *form = &m_w->show(Edition::Untimed);
    // Three closing lines are enough for the untimed edition; the timed one reads its minutes from
    // a fourth.
    m_w->fakes.openDialog.queue << m_w->home.write(QStringLiteral("t.txt"),
                                                   testFileBytes(testFileLines(2, {"50", "70", "85"})));
    form->mnuOpen->trigger();
    form->registrationConfirmed();
    QTest::mouseClick(form->Command1, Qt::LeftButton); // the first question, Next waits for an answer
    QVERIFY(!form->Command1->isEnabled());
    QTest::mouseClick(form->Option1[2], Qt::LeftButton);
    QVERIFY(form->Command1->isEnabled());
    // Clicking the option already chosen enables Next all the same.
    form->Command1->setEnabled(false);
    // The option is already checked, so this click changes no state and a handler tied to the
    // toggled signal would not run. Enabling Next has to hang on the click itself.
    QTest::mouseClick(form->Option1[2], Qt::LeftButton);
    QVERIFY(form->Option1[2]->isChecked());
    QVERIFY(form->Command1->isEnabled());
}

void TestForm1Start::optionsAreOneExclusiveGroup()
{
    Form1 *form = &m_w->show(Edition::Timed);
    // The options start hidden, and simulated clicks need visible widgets. No test is loaded here,
    // since the grouping does not depend on one.
    for (QPushButton *option : form->Option1)
        option->show();
    QTest::mouseClick(form->Option1[0], Qt::LeftButton);
    QTest::mouseClick(form->Option1[4], Qt::LeftButton);
    QVERIFY(!form->isOptionSelected(0));
    QVERIFY(form->isOptionSelected(4));
    // Qt's exclusive groups ignore setChecked(false) on their checked button, so going back to no
    // choice at all takes a method of its own.
    form->deselectOption(4);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!form->isOptionSelected(i));
}

void TestForm1Start::exitAndCloseEndTheProgram()
{
    Form1 *form = &m_w->show(Edition::Timed);
    form->mnuExit->trigger();
    // The fake just counts the request, so the form lives on and can be closed next. Exit must ask
    // once: a handler that also closed the window would already give 2 here.
    QCOMPARE(m_w->fakes.endProgramCalls, 1);
    form->close();
    QCOMPARE(m_w->fakes.endProgramCalls, 2);
}

void TestForm1Start::tabOrder_data()
{
    startState_data();
}

// Tab places 0 to 13: question box, В, С, D, E, Next, Finish, А, Registration; the labels and the
// pictures take no focus.
void TestForm1Start::tabOrder()
{
    QFETCH(Edition, edition);
    Form1 &form = m_w->show(edition);
    const QList<QWidget *> expected = {form.Text1,      form.Option1[1], form.Option1[2],
                                       form.Option1[3], form.Option1[4], form.Command1,
                                       form.Command2,   form.Option1[0], form.Command3};
    QList<QWidget *> chain;
    QWidget *w = form.Text1;
    // The focus chain is a ring that includes hidden widgets, so one round from Text1 back to
    // Text1 meets them all. Widgets that are not in the expected list are passed over, except a
    // label that accepts focus, which fails the test.
    do {
        if (expected.contains(w))
            chain.append(w);
        else if (w->focusPolicy() != Qt::NoFocus && qobject_cast<QLabel *>(w))
            QFAIL(qPrintable(w->objectName() + QStringLiteral(" takes the focus")));
        w = w->nextInFocusChain();
    } while (w != form.Text1);
    QCOMPARE(chain, expected);
}

void TestForm1Start::resizeLeavesControlsInPlace_data()
{
    QTest::addColumn<QSize>("change");
    QTest::newRow("larger") << QSize(200, 150);
    // Brings the client area from 667 by 417 down to 267 by 167, so Command2, at 528, 368, ends up
    // outside it and must still keep its place.
    QTest::newRow("smaller than the design size") << QSize(-400, -250);
}

// An ordinary sizable frame: the window grows and shrinks, and the controls keep their places.
void TestForm1Start::resizeLeavesControlsInPlace()
{
    QFETCH(QSize, change);
    Form1 *form = &m_w->show(Edition::Timed);
    const QRect before = form->Command2->geometry();
    const QSize wanted = form->size() + change;
    form->resize(wanted);
    // Proves that no minimum or fixed size holds the window back.
    QCOMPARE(form->size(), wanted);
    QCOMPARE(form->Command2->geometry(), before);
    // Compared with absolute pixels, so a shift that had happened before the resize would show as
    // well: 2760, 120, 375, 255 divided by 15.
    QCOMPARE(form->Label3->geometry(), QRect(184, 8, 25, 17));
}

void TestForm1Start::startTimeIsTakenAtLoad()
{
    // Set before show, because the window reads the clock while it loads. The single digits check
    // that hours, minutes and seconds are padded to two places.
    m_w->fakes.clock.time = QTime(8, 5, 9);
    m_w->show(Edition::Untimed);
    QCOMPARE(m_w->pupil.StartTime, QStringLiteral("08:05:09"));
}

QTEST_MAIN(TestForm1Start)
#include "tst_form1_start.moc"
