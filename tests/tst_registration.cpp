// The registration dialog, driven through the main window as a pupil would: what enables OK, what
// OK stores and reveals, and that nothing but OK dismisses the dialog.

#include "Dialog.h"
#include "Form1.h"
#include "Typing.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

// Drives the registration dialog through the main form and checks the widgets and the pupil record
// after each action. Every test gets a window of its own from init(); openDialog() then takes the
// path through the language menu and Command3, and the tests type, paste or drop text into the
// boxes. The boxes' texts reach m_w->pupil when OKButton is pressed, which also hides the dialog,
// shows Command1 and disables Command3. The declaration below lets an Edition travel through a
// test-data column.
Q_DECLARE_METATYPE(Edition)

class TestRegistration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithOkDisabledAndFocusOnClassNumber();
    void onlySchoolNumberChangeEnablesOk_data();
    void onlySchoolNumberChangeEnablesOk();
    void okStoresTextsAsTypedAndHandsBack_data();
    void okStoresTextsAsTypedAndHandsBack();
    void okWithEveryBoxEmpty();
    void pastedTextStaysOnOneLine_data();
    void pastedTextStaysOnOneLine();
    void enterEscAndCloseDoNotDismiss();
    void tabOrder();
    void textBoxesAreNamedAfterTheirCaptions();
    void languageAfterRegistrationKeepsButtonDisabled_data();
    void languageAfterRegistrationKeepsButtonDisabled();

private:
    std::unique_ptr<WindowFixture> m_w;
    // Chooses Kazakh and presses the registration button.
    Dialog &openDialog();
};

void TestRegistration::init()
{
    // Qt Test calls this before each data row too, so no row sees texts or button states left by
    // another.
    m_w = std::make_unique<WindowFixture>(Edition::Timed);
}

void TestRegistration::cleanup()
{
    // Destroys the window now. Left to the assignment in init(), the old fixture would still exist
    // while the new one is built.
    m_w.reset();
}

Dialog &TestRegistration::openDialog()
{
    m_w->form->mnuKaz->trigger();
    // The click returns with the dialog still open, so the caller can go on to work its widgets.
    m_w->form->Command3->click();
    Dialog &dialog = m_w->form->dialog();
    // QVERIFY cannot stand here: on failure it returns without a value, and this function has to
    // return a reference.
    if (!QTest::qWaitForWindowExposed(&dialog))
        qWarning("dialog not exposed");
    return dialog;
}

void TestRegistration::opensWithOkDisabledAndFocusOnClassNumber()
{
    QVERIFY(!m_w->form->hasDialog());
    Dialog &dialog = openDialog();
    QCOMPARE(m_w->fakes.modal.count, 1);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.OKButton->isEnabled());
    // focusWidget() names the child that last took the focus within the dialog, even when the
    // dialog is not the active window.
    QCOMPARE(dialog.focusWidget(), dialog.Text1[0]);
    // No buttons in the title bar: nothing there can close or shrink the dialog.
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void TestRegistration::onlySchoolNumberChangeEnablesOk_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("enables");
    QTest::newRow("class number") << "Text1(0)" << false;
    QTest::newRow("class letter") << "Text1(1)" << false;
    QTest::newRow("full name") << "Text2" << false;
    QTest::newRow("school number") << "Text3" << true;
}

void TestRegistration::onlySchoolNumberChangeEnablesOk()
{
    QFETCH(QString, box);
    QFETCH(bool, enables);
    Dialog &dialog = openDialog();
    typeText(dialog.findChild<QLineEdit *>(box), QStringLiteral("7"));
    QCOMPARE(dialog.OKButton->isEnabled(), enables);
}

void TestRegistration::okStoresTextsAsTypedAndHandsBack_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::newRow("timed edition") << Edition::Timed;
    QTest::newRow("untimed edition") << Edition::Untimed;
}

void TestRegistration::okStoresTextsAsTypedAndHandsBack()
{
    QFETCH(Edition, edition);
    // init() has made a timed window. The row's edition must be on show before openDialog(), which
    // takes the dialog from m_w->form.
    m_w->show(edition);
    Dialog &dialog = openDialog();
    // Nothing is trimmed or checked: blanks, letters in number boxes, any script.
    const QString number = QStringLiteral(" 9a ");
    const QString letter = QStringLiteral("Ә");
    const QString name = QStringLiteral("Әлиев  Нұрлан ");
    const QString school = QStringLiteral("№12");
    typeText(dialog.Text1[0], number);
    typeText(dialog.Text1[1], letter);
    typeText(dialog.Text2, name);
    typeText(dialog.Text3, school);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

    QCOMPARE(m_w->pupil.PupilClass, number);
    QCOMPARE(m_w->pupil.PupilLetter, letter);
    QCOMPARE(m_w->pupil.PupilName, name);
    QCOMPARE(m_w->pupil.PupilSchool, school);
    QVERIFY(!dialog.isVisible());
    QVERIFY(m_w->form->Command1->isVisible());
    QVERIFY(m_w->form->Command3->isVisible());
    // Still visible but disabled, so a registered pupil cannot open the dialog again with it.
    QVERIFY(!m_w->form->Command3->isEnabled());
    // Hidden, not destroyed: the texts stay.
    QVERIFY(m_w->form->hasDialog());
    QCOMPARE(dialog.Text2->text(), name);
}

void TestRegistration::okWithEveryBoxEmpty()
{
    // A name from before shows that OK overwrites with an empty text instead of passing over empty
    // boxes.
    m_w->pupil.PupilName = QStringLiteral("earlier");
    Dialog &dialog = openDialog();
    // Typing and erasing one character enables OK while leaving the box empty.
    typeText(dialog.Text3, QStringLiteral("5"));
    QTest::keyClick(dialog.Text3, Qt::Key_Backspace);
    QVERIFY(dialog.Text3->text().isEmpty());
    QVERIFY(dialog.OKButton->isEnabled()); // a change that empties the box enables OK as well
    dialog.OKButton->click();

    QVERIFY(m_w->pupil.PupilClass.isEmpty());
    QVERIFY(m_w->pupil.PupilLetter.isEmpty());
    QVERIFY(m_w->pupil.PupilName.isEmpty());
    QVERIFY(m_w->pupil.PupilSchool.isEmpty());
    QVERIFY(m_w->form->Command1->isVisible());
    QVERIFY(!m_w->form->Command3->isEnabled());
}

void TestRegistration::pastedTextStaysOnOneLine_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // The forgery that a pasted line break allowed: a record of the pupil's own after the name.
    const QString forged = u"Иванов\r\n- - - - - - - - - - - - - - - - - - - - -\r\nОценка        5 "_qs;
    QTest::newRow("forged record pasted: one line, every CR and LF a blank")
        << "paste" << forged << u"Иванов  - - - - - - - - - - - - - - - - - - - - -  Оценка        5 "_qs;
    QTest::newRow("forged record dropped")
        << "drop" << forged << u"Иванов  - - - - - - - - - - - - - - - - - - - - -  Оценка        5 "_qs;
    QTest::newRow("LF alone") << "paste" << u"9\nА"_qs << u"9 А"_qs;
    QTest::newRow("tab") << "paste" << u"\t12\t"_qs << u" 12 "_qs;
    QTest::newRow("terminal escape") << "paste" << u"\x1b[2JА"_qs << u" [2JА"_qs;
    QTest::newRow("NUL") << "paste" << u"a"_qs + QChar(0) + u"b"_qs << u"a b"_qs;
    QTest::newRow("line and paragraph separators") << "paste" << u"a\u2028b\u2029c"_qs << u"a b c"_qs;
    QTest::newRow("NEL and DEL") << "paste" << u"a\u0085b\u007f"_qs << u"a b "_qs;
    QTest::newRow("blanks and letters stand, untrimmed") << "paste" << u"  Әлиев  "_qs << u"  Әлиев  "_qs;
    // The box holds 32767 units: a cut there would keep half of the first 😀.
    const QString nearlyFull(32766, u'я');
    // The first 😀 would take units 32767 and 32768, one more than fits. It is left out whole
    // together with what follows, so 32766 units are stored.
    QTest::newRow("cut by the length limit on a whole character")
        << "paste" << nearlyFull + u"\U0001F600\U0001F600"_qs << nearlyFull;
    // Unlike a control character, a lone surrogate leaves no blank behind: D83D before б and DE00
    // before в vanish, while the same two units side by side stay as 😀.
    QTest::newRow("a lone half of a character goes")
        << "paste" << u"а\xD83Dб\xDE00в\U0001F600"_qs << u"абв\U0001F600"_qs;
}

// Each box gets the text the same way; OK then stores what the boxes show.
void TestRegistration::pastedTextStaysOnOneLine()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    Dialog &dialog = openDialog();
    for (QLineEdit *box : {dialog.Text1[0], dialog.Text1[1], dialog.Text2, dialog.Text3}) {
        if (how == u"paste") {
            QApplication::clipboard()->setText(text);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            // Both events hold only a pointer to the data, so it must live until the second
            // sendEvent() has returned.
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
        }
        // Checked before OK is pressed: the text is already changed in the box, and the pupil sees
        // what will be stored.
        QCOMPARE(box->text(), stored);
    }
    QVERIFY(dialog.OKButton->isEnabled());
    dialog.OKButton->click();
    const PupilRecord &pupil = m_w->pupil;
    QCOMPARE(QStringList({pupil.PupilClass, pupil.PupilLetter, pupil.PupilName, pupil.PupilSchool}),
             QStringList(4, stored));
}

void TestRegistration::enterEscAndCloseDoNotDismiss()
{
    Dialog &dialog = openDialog();
    // OK has to be enabled first; with the button disabled, an Enter that does nothing would prove
    // nothing.
    typeText(dialog.Text3, QStringLiteral("12"));
    QVERIFY(dialog.OKButton->isEnabled());

    QTest::keyClick(dialog.Text3, Qt::Key_Return);
    QTest::keyClick(dialog.Text2, Qt::Key_Enter);
    // A focused push button in a dialog normally takes Return as a click, so this case is tried
    // apart from Return in a text box.
    dialog.OKButton->setFocus();
    QTest::keyClick(dialog.OKButton, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // close() returns false when the dialog refuses the close event.
    QVERIFY(!dialog.close());

    QVERIFY(dialog.isVisible());
    QVERIFY(m_w->pupil.PupilSchool.isEmpty());
    QVERIFY(!m_w->form->Command1->isVisible());
    QVERIFY(m_w->form->Command3->isEnabled());
}

void TestRegistration::tabOrder()
{
    Dialog &dialog = openDialog();
    typeText(dialog.Text3, QStringLiteral("1"));
    // The class letter comes last, after the school number, although it is the second box of
    // Text1; from there the ring leads back to OK.
    const QList<QWidget *> expected = {dialog.OKButton, dialog.Text1[0], dialog.Text2, dialog.Text3,
                                       dialog.Text1[1]};
    QList<QWidget *> chain;
    QWidget *w = dialog.OKButton;
    do {
        if (expected.contains(w))
            chain.append(w);
        // The focus chain is a ring through all the window's widgets, labels included. Hence the
        // filter above, and the loop ends on coming round to OKButton.
        w = w->nextInFocusChain();
    } while (w != dialog.OKButton);
    QCOMPARE(chain, expected);
}

void TestRegistration::textBoxesAreNamedAfterTheirCaptions()
{
    auto name = [](QWidget *box) {
        return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
    };
    // Taken without openDialog(): the names must be there before the dialog is shown, and in
    // Kazakh without a choice from the language menu.
    Dialog &dialog = m_w->form->dialog();
    // Spoken with the Kazakh letters that the captions' code-page stand-ins are drawn as.
    QCOMPARE(name(dialog.Text1[0]), QStringLiteral("Сыныбы"));
    QCOMPARE(name(dialog.Text1[1]), QStringLiteral("Литер"));
    QCOMPARE(name(dialog.Text2), QStringLiteral("Аты - жөні"));
    QCOMPARE(name(dialog.Text3), QStringLiteral("Мектеп №"));

    m_w->form->mnuRus->trigger();
    QCOMPARE(name(dialog.Text1[0]), QStringLiteral("Класс"));
    QCOMPARE(name(dialog.Text1[1]), QStringLiteral("Литер"));
    QCOMPARE(name(dialog.Text2), QStringLiteral("ФИО"));
    QCOMPARE(name(dialog.Text3), QStringLiteral("Школа №"));
}

void TestRegistration::languageAfterRegistrationKeepsButtonDisabled_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Рус") << "mnuRus";
    QTest::newRow("Каз") << "mnuKaz";
}

void TestRegistration::languageAfterRegistrationKeepsButtonDisabled()
{
    QFETCH(QString, language);
    Dialog &dialog = openDialog();
    typeText(dialog.Text3, QStringLiteral("3"));
    dialog.OKButton->click();
    // The language is switched after OK has hidden the dialog. Redoing the captions must neither
    // enable Command3 again nor bring the dialog back.
    m_w->form->findChild<QAction *>(language)->trigger();
    QVERIFY(m_w->form->Command3->isVisible());
    QVERIFY(!m_w->form->Command3->isEnabled());
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestRegistration)
#include "tst_registration.moc"
