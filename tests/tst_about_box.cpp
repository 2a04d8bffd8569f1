// The About box as the pupil meets it from the help menu: its captions in both editions and
// languages, its layout, the ways it closes, and that each opening builds it afresh.

#include "WindowFixture.h"
#include "frmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(Edition)

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void layout_data();
    void layout();
    void iconAndSeparator();
    void closing_data();
    void closing();
    void sysInfoButtonShowsTheMessageAndStaysOpen();

private:
    frmAbout *openAbout(Form1 &form);

    std::unique_ptr<WindowFixture> m_w;
};

void TestAboutBox::init()
{
    m_w = std::make_unique<WindowFixture>();
}

void TestAboutBox::cleanup()
{
    m_w.reset();
}

frmAbout *TestAboutBox::openAbout(Form1 &form)
{
    const int before = m_w->fakes.modal.count;
    form.mnuHelpAbout->trigger();
    if (m_w->fakes.modal.count != before + 1)
        qWarning("the box was not shown modally");
    const QList<frmAbout *> boxes = form.findChildren<frmAbout *>();
    if (boxes.size() != 1)
        return nullptr;
    frmAbout *box = boxes.first();
    box->activateWindow();
    // The platform window may report active before the application has moved the focus there.
    if (!QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }))
        return nullptr;
    return box;
}

void TestAboutBox::captions_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<bool>("russian");
    QTest::newRow("timed, Kazakh interface") << Edition::Timed << false;
    QTest::newRow("untimed, Kazakh interface") << Edition::Untimed << false;
    QTest::newRow("timed, after Рус: still English") << Edition::Timed << true;
}

void TestAboutBox::captions()
{
    QFETCH(Edition, edition);
    QFETCH(bool, russian);
    Form1 &form = m_w->show(edition);
    if (russian)
        form.mnuRus->trigger();
    frmAbout *box = openAbout(form);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("About Тальмир"));
    QCOMPARE(box->lblVersion->text(), QStringLiteral("Version 1.0.0"));
    QCOMPARE(box->lblTitle->text(), QStringLiteral("Тальмир"));
    QCOMPARE(box->cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(box->cmdSysInfo->text(), QStringLiteral("&System Info..."));
    // The dialog font is the one that stands for the Windows dialog font in every window, so the
    // button captions fit with the style's margins around them.
    QCOMPARE(box->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(box->font().pointSizeF(), 8.25);
    for (QPushButton *button : {box->cmdOK, box->cmdSysInfo})
        QVERIFY2(button->sizeHint().width() <= button->width(),
                 qPrintable(QStringLiteral("%1: %2 of %3 px")
                                .arg(button->objectName())
                                .arg(button->sizeHint().width())
                                .arg(button->width())));
    // The two fixed texts fit their labels whole.
    for (QLabel *label : {box->lblDescription, box->lblDisclaimer}) {
        QVERIFY(!label->text().isEmpty());
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->objectName()));
    }
    for (QLabel *label : {box->lblDescription, box->lblDisclaimer, box->lblTitle, box->lblVersion})
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    // OK is the default button; the keyboard moves from OK to System Info and nowhere else.
    QVERIFY(box->cmdOK->isDefault());
    QVERIFY(!box->cmdSysInfo->isDefault());
    QCOMPARE(QApplication::focusWidget(), box->cmdOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box->cmdSysInfo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box->cmdOK);
    // A fixed dialog frame with a close box and neither minimize nor maximize.
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(box->minimumSize(), box->maximumSize());
    box->cmdOK->click();
}

void TestAboutBox::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    const auto row = [](const char *name, int l, int t, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name)
                            << QRect((l + 7) / 15, (t + 7) / 15, (w + 7) / 15, (h + 7) / 15);
    };
    row("cmdOK", 4245, 2625, 1260, 345);
    row("cmdSysInfo", 4260, 3075, 1245, 345);
    row("lblDescription", 1050, 1125, 3885, 1170);
    row("lblDisclaimer", 255, 2625, 3870, 825);
    row("lblTitle", 1050, 240, 3885, 480);
    row("lblVersion", 1050, 780, 3885, 225);
    QTest::newRow("picIcon: sized to its 32 x 32 picture") << "picIcon" << QRect(16, 16, 32, 32);
    QTest::newRow("Line1(1): 90, 2445 to 5654, 2445") << "Line1(1)" << QRect(6, 163, 372, 1);
    QTest::newRow("Line1(0): 105, 2460 to 5654, 2460, 2 pixels") << "Line1(0)" << QRect(7, 164, 371, 2);
}

void TestAboutBox::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    Form1 &form = m_w->show(Edition::Timed);
    frmAbout *box = openAbout(form);
    QVERIFY(box);
    // The client area, 5730 x 3555 twips, opens at 2340, 1935.
    QCOMPARE(box->geometry(), QRect(156, 129, 382, 237));
    auto *control = box->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
    box->cmdOK->click();
}

void TestAboutBox::iconAndSeparator()
{
    Form1 &form = m_w->show(Edition::Untimed);
    frmAbout *box = openAbout(form);
    QVERIFY(box);
    const QImage icon = box->picIcon->pixmap().toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QVERIFY(colours.size() > 2);
    // The groove: grey above white.
    QCOMPARE(box->Line1[1]->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    QCOMPARE(box->Line1[0]->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));
    QVERIFY(box->Line1[0]->autoFillBackground() && box->Line1[1]->autoFillBackground());
    box->cmdOK->click();
}

void TestAboutBox::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("Alt+F4 / close box") << "close";
}

// However it is closed, the box is gone, and the next opening builds a new one with the same
// captions.
void TestAboutBox::closing()
{
    QFETCH(QString, how);
    Form1 &form = m_w->show(Edition::Timed);
    QPointer<frmAbout> box = openAbout(form);
    QVERIFY(box);
    if (how == u"click")
        QTest::mouseClick(box->cmdOK, Qt::LeftButton);
    else if (how == u"enter")
        QTest::keyClick(box, Qt::Key_Return);
    else if (how == u"escape")
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->close();
    QVERIFY(box.isNull() || !box->isVisible());
    QTRY_VERIFY(box.isNull());
    QVERIFY(form.isVisible());

    box = openAbout(form);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("About Тальмир"));
    QCOMPARE(box->lblVersion->text(), QStringLiteral("Version 1.0.0"));
    box->cmdOK->click();
}

void TestAboutBox::sysInfoButtonShowsTheMessageAndStaysOpen()
{
    Form1 &form = m_w->show(Edition::Timed);
    QPointer<frmAbout> box = openAbout(form);
    QVERIFY(box);
    // Alt+S presses the button; the empty registry names no tool.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // The button is drawn pressed for a moment before it acts.
    QTRY_COMPARE(m_w->fakes.messages.shown,
                 QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    QVERIFY(m_w->fakes.processes.started.isEmpty());

    // With a tool named, it starts, and the box stays open while it runs.
    m_w->fakes.registry.setText("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", "/usr/bin/sysinfo-tool");
    QTest::mouseClick(box->cmdSysInfo, Qt::LeftButton);
    QCOMPARE(m_w->fakes.processes.started.size(), 1);
    QCOMPARE(m_w->fakes.processes.started.first().program, QStringLiteral("/usr/bin/sysinfo-tool"));
    QCOMPARE(m_w->fakes.messages.shown.size(), 1);
    QTest::qWait(0);
    QVERIFY(box && box->isVisible());
    box->cmdOK->click();
}

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
