// The program's message box: modal, the text, one OK button, no icon, caption "Тальмир".

#include "MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Opens the box and inspects it from a timer callback, because show() does not return until the
// box is closed. The callback copies what it sees into local variables, then clicks OK, which lets
// show() return and the comparisons run.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void showsTextWithOneOkAndNoIcon();
};

void TestMessageBox::showsTextWithOneOkAndNoIcon()
{
    QString caption;
    QString text;
    int buttons = -1;
    // The starting values all differ from the expected ones, so a callback that never ran cannot
    // pass.
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        icon = box->icon();
        modal = box->isModal();
        // Clicked last, since it closes the box being read.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ModalMessageBox().show(nullptr, QStringLiteral("Ќазаќ шрифті жоќ"));
    QCOMPARE(caption, QStringLiteral("Тальмир"));
    QCOMPARE(text, QStringLiteral("Ќазаќ шрифті жоќ"));
    QCOMPARE(buttons, 1);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(modal);
}

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
