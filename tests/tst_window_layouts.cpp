// Where the registration and results windows open and how their controls are placed, sized,
// lettered and coloured (96 dpi: 15 twips to the pixel).

#include "Dialog.h"
#include "Form1.h"
#include "Resultat.h"
#include "SystemColors.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QTest>

// Data-driven Qt tests: the slot ending in _data fills a table once, then the slot without that
// ending runs once per row, with init() and cleanup() around every row. The tables are filled
// before init() has built a fixture, so they name windows and controls as strings, and the test
// slots look the widgets up later through m_w.
class TestWindowLayouts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowPlace_data();
    void windowPlace();
    void controls_data();
    void controls();

private:
    // Owned here, and set only between init() and cleanup(). It is null while the _data slots run,
    // so they must not touch it.
    std::unique_ptr<WindowFixture> m_w;
};

void TestWindowLayouts::init()
{
    // A new fixture per row keeps a window shown or changed by one row from affecting the next.
    m_w = std::make_unique<WindowFixture>(Edition::Timed);
}

void TestWindowLayouts::cleanup()
{
    // Destroys the windows before the next init(). Without this, the assignment there would build
    // the new fixture while the old one still existed.
    m_w.reset();
}

void TestWindowLayouts::windowPlace_data()
{
    // Column names and types must match the QFETCH lines of windowPlace(), as QFETCH looks a value
    // up by its variable's name.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QColor>("background");
    // The row name holds twips and the rectangle holds pixels: 5835 / 15 = 389 and 1950 / 15 = 130
    // for the size, 2730 / 15 = 182 and 2595 / 15 = 173 for the position.
    QTest::newRow("registration: 5835 x 1950 at 2730, 2595")
        << "Dialog" << QRect(182, 173, 389, 130) << SystemColors::inactiveBorder();
    // By the same division, 7545 and 6615 give 503 x 441, and 2670 and 2175 give 178, 145.
    QTest::newRow("results: 7545 x 6615 at 2670, 2175")
        << "Resultat" << QRect(178, 145, 503, 441) << SystemColors::buttonFace();
}

void TestWindowLayouts::windowPlace()
{
    QFETCH(QString, window);
    QFETCH(QRect, client);
    QFETCH(QColor, background);
    QWidget &w = m_w->window(window);
    w.show();
    // The window system may place or resize a window while mapping it, so the geometry is read
    // after the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // geometry() leaves out the title bar and borders, so the expected position is that of the
    // client area.
    QCOMPARE(w.geometry(), client);
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    QCOMPARE(w.minimumSize(), client.size());
    QCOMPARE(w.maximumSize(), client.size());
    QCOMPARE(w.palette().color(w.backgroundRole()), background);
}

void TestWindowLayouts::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");    // relative to its window or frame
    QTest::addColumn<QString>("family"); // empty: the default dialog font
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("text");       // invalid: not checked
    QTest::addColumn<QColor>("background"); // invalid: not checked

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString kz = QStringLiteral("KZ Times New Roman");
    // A default-constructed QColor is invalid, which controls() takes as "skip this colour".
    const QColor none;
    const QColor plain = SystemColors::windowText();
    const QColor blue(0x0000FF), red(0xFF0000), darkRed(0xC00000);
    // Text boxes keep the default colours whatever the colour of their window.
    const QPalette textBox = QApplication::palette("QLineEdit");
    // Read from the application's palette at run time, so the expected colours follow the
    // platform's style instead of being fixed numbers.
    const QColor boxText = textBox.color(QPalette::Text), boxBase = textBox.color(QPalette::Base);

    // With an empty family the 0.0 and false that follow are fillers: controls() compares the
    // whole font with the window's and ignores both.
    QTest::newRow("Dialog OK") << "Dialog"
                               << "OKButton" << QRect(200, 88, 49, 25) << QString() << 0.0 << false << none
                               << none;
    // The index in brackets is part of the object name, so "Label1(0)" and "Label1(1)" are two
    // separate widgets to findChild().
    QTest::newRow("Dialog class caption")
        << "Dialog"
        << "Label1(0)" << QRect(16, 8, 65, 25) << sans << 9.75 << false << none << SystemColors::buttonFace();
    QTest::newRow("Dialog letter caption") << "Dialog"
                                           << "Label1(1)" << QRect(184, 8, 49, 25) << sans << 9.75 << false
                                           << none << SystemColors::buttonFace();
    QTest::newRow("Dialog name caption")
        << "Dialog"
        << "Label2" << QRect(16, 48, 81, 25) << sans << 9.75 << false << none << SystemColors::buttonFace();
    QTest::newRow("Dialog school caption")
        << "Dialog"
        << "Label3" << QRect(16, 88, 81, 25) << sans << 9.75 << false << none << SystemColors::buttonFace();
    QTest::newRow("Dialog class number box")
        << "Dialog"
        << "Text1(0)" << QRect(104, 8, 57, 25) << QString() << 0.0 << false << boxText << boxBase;
    QTest::newRow("Dialog class letter box")
        << "Dialog"
        << "Text1(1)" << QRect(248, 8, 41, 25) << QString() << 0.0 << false << boxText << boxBase;
    QTest::newRow("Dialog name box") << "Dialog"
                                     << "Text2" << QRect(104, 48, 273, 25) << QString() << 0.0 << false
                                     << boxText << boxBase;
    QTest::newRow("Dialog school box")
        << "Dialog"
        << "Text3" << QRect(104, 88, 65, 25) << QString() << 0.0 << false << boxText << boxBase;

    QTest::newRow("Resultat OK") << "Resultat"
                                 << "OKButton" << QRect(416, 200, 41, 33) << QString() << 0.0 << false << none
                                 << none;
    // A named family brings the size and weight into the comparison too, so both must be real
    // values from here on wherever a family is given.
    QTest::newRow("Resultat pupil frame")
        << "Resultat"
        << "Frame1" << QRect(16, 8, 473, 121) << sans << 12.0 << true << blue << none;
    QTest::newRow("Resultat class caption")
        << "Resultat"
        << "Label1(0)" << QRect(8, 24, 65, 25) << sans << 12.0 << false << plain << none;
    QTest::newRow("Resultat name caption")
        << "Resultat"
        << "Label1(1)" << QRect(8, 56, 89, 25) << sans << 12.0 << false << plain << none;
    QTest::newRow("Resultat school caption")
        << "Resultat"
        << "Label1(2)" << QRect(8, 88, 89, 25) << sans << 12.0 << false << plain << none;
    QTest::newRow("Resultat class number")
        << "Resultat"
        << "Label5" << QRect(104, 24, 25, 25) << kz << 12.0 << false << red << none;
    QTest::newRow("Resultat class letter")
        << "Resultat"
        << "Label11" << QRect(128, 24, 25, 25) << kz << 12.0 << false << red << none;
    QTest::newRow("Resultat name") << "Resultat"
                                   << "Label6" << QRect(104, 56, 241, 25) << kz << 12.0 << false << red
                                   << none;
    QTest::newRow("Resultat school") << "Resultat"
                                     << "Label7" << QRect(104, 88, 41, 25) << kz << 12.0 << false << red
                                     << none;
    QTest::newRow("Resultat result frame")
        << "Resultat"
        << "Frame2" << QRect(16, 144, 385, 129) << sans << 12.0 << true << blue << none;
    QTest::newRow("Resultat question count caption")
        << "Resultat"
        << "Label2(0)" << QRect(16, 24, 201, 25) << sans << 12.0 << false << plain << none;
    QTest::newRow("Resultat correct count caption")
        << "Resultat"
        << "Label3" << QRect(16, 56, 185, 25) << sans << 12.0 << false << plain << none;
    QTest::newRow("Resultat grade caption")
        << "Resultat"
        << "Label4" << QRect(16, 88, 145, 25) << sans << 13.5 << true << darkRed << none;
    QTest::newRow("Resultat question count")
        << "Resultat"
        << "Label8" << QRect(216, 24, 41, 25) << kz << 12.0 << false << red << none;
    QTest::newRow("Resultat correct count")
        << "Resultat"
        << "Label9" << QRect(216, 56, 57, 25) << kz << 12.0 << false << red << none;
    // Text and background are both valid here, so both colour checks run. The background is a
    // system colour whose name speaks of text, but it is compared with the background role.
    QTest::newRow("Resultat grade") << "Resultat"
                                    << "Label10" << QRect(216, 80, 33, 33) << sans << 18.0 << true << darkRed
                                    << SystemColors::inactiveCaptionText();
    QTest::newRow("Resultat wrong answers frame")
        << "Resultat"
        << "Frame3" << QRect(16, 272, 473, 153) << kz << 14.25 << false << blue << none;
    // The place is relative to the parent, so sharing 8, 24 with "Label1(0)" does not mean that
    // the two overlap.
    QTest::newRow("Resultat wrong answers list") << "Resultat"
                                                 << "List1" << QRect(8, 24, 457, 116) << kz << 9.0 << false
                                                 << SystemColors::activeCaption() << QColor(0xFFFFC0);
}

void TestWindowLayouts::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(QColor, text);
    QFETCH(QColor, background);

    // findChild() searches the whole tree by object name, so controls inside frames are found as
    // well. It returns null for an unknown name, and QVERIFY then ends the row before the pointer
    // is used.
    QWidget *w = m_w->window(window).findChild<QWidget *>(control);
    QVERIFY(w);
    // This test does not call show() itself, so the places must already be set without relying on
    // it.
    QCOMPARE(w->geometry(), place);
    const QFont font = w->font();
    if (family.isEmpty()) {
        // Equality with the window's font shows that the control has no font of its own.
        QCOMPARE(font, m_w->window(window).font());
    } else {
        // family() returns the family that was asked for, not the one the system substituted, so
        // the row passes even where that font is not installed.
        QCOMPARE(font.family(), family);
        // Sizes such as 9.75 need pointSizeF(), as pointSize() is an integer. At 96 dpi, 9.75
        // points are 9.75 * 96 / 72 = 13 pixels.
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
    }
    // The widget is asked for its own role because different kinds of control may draw their text
    // with different palette roles.
    if (text.isValid())
        QCOMPARE(w->palette().color(w->foregroundRole()), text);
    if (background.isValid())
        QCOMPARE(w->palette().color(w->backgroundRole()), background);
}

// Creates the QApplication that widgets and palettes need. The moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestWindowLayouts)
#include "tst_window_layouts.moc"
