/*
 * Builds the main test window and wires its controls to their handlers. The constructor makes the
 * menus, then the controls, puts the Kazakh captions on them, connects the signals through the
 * guard, and ends with Form1_Load, which hides what the pupil may not use yet. From then on a
 * click runs a short handler that passes the work to the engine, a modal window or updateNext.
 * Next depends on two things that arrive in either order: a loaded test, and a registration, whose
 * mark is that Command1 is no longer hidden.
 */
#include "Form1.h"

#include "Clock.h"
#include "CommonTexts.h"
#include "Dialog.h"
#include "KazakhTexts.h"
#include "ModalShower.h"
#include "Resultat.h"
#include "SystemColors.h"
#include "Twips.h"
#include "Widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor Cyan(0x00, 0xFF, 0xFF);
const QColor DarkCyan(0x00, 0xC0, 0xC0);
const QString KazakhFont = Widgets::KazakhDisplayFace.toString();
const QString SansSerif = Widgets::SansSerifFace.toString();
const QString Arial = Widgets::ArialFace.toString();

// One answer line: a letter button and the text beside it share the same top. Numbers are twips,
// 1440 to the inch.
struct AnswerRow
{
    int optionTop;
    int labelWidth;
    QColor letterColor;
    bool highlightText; // D and E are drawn in the system Highlight colour
};

// A button is 375 twips wide, so it ends at 1440 + 375 = 1815 and leaves 225 twips before the text
// at 2040.
constexpr int OptionLeft = 1440;
constexpr int LabelLeft = 2040;
// The position in this array is the option index used throughout: for the letter, the button group
// id, Option1 and Label1. Tops step by 720 twips, so a row taller than that would run into the
// next one.
const std::array<AnswerRow, TestFileFormat::OptionCount> AnswerRows{{
    {1440, 7005, QColor(0x80, 0x40, 0x00), false},
    {2160, 6975, QColor(0x80, 0x00, 0x00), false},
    {2880, 6975, QColor(0x80, 0x00, 0x00), false},
    {3600, 7095, QColor(0x80, 0x00, 0x00), true},
    {4320, 7095, QColor(0x80, 0x00, 0x00), true},
}};

// Its caption comes from applyTexts.
QPushButton *graphicalButton(QWidget *parent, const char *name, const QRect &place, const QFont &font)
{
    QPushButton *button = Widgets::placed(new QPushButton(parent), QLatin1String(name), place);
    button->setFont(font);
    button->setAutoDefault(false);
    Widgets::setColors(button, QColor(), DarkCyan);
    return button;
}

// The label starts empty; its text comes later from applyTexts or from the engine through
// TestControls.
QLabel *label(QWidget *parent, const QString &name, const QRect &place, const QFont &font, const QColor &text,
              const QColor &background)
{
    QLabel *l = Widgets::label(parent, name, QStringView(), place, font);
    Widgets::setColors(l, text, background);
    return l;
}

} // namespace

// The pictures live in a resource of this static library; register them before the first use.
static void registerPictures()
{
    // The macro declares a function of the global namespace, so it must be expanded outside any
    // namespace. That is why this helper stands after the unnamed one.
    Q_INIT_RESOURCE(pictures);
}

// The engine takes its references from m_services, not from the parameter, which has been moved
// from by then; this relies on m_services being declared before m_engine. The engine also receives
// *this while the control pointers are still null, so its constructor must not set controls. The
// pupil record is held by reference and must outlive the window.
Form1::Form1(Edition edition, PupilRecord &pupil, Services services, QWidget *parent)
    : QMainWindow(parent), m_services(std::move(services)), m_pupil(pupil),
      m_engine(edition, pupil, *this, m_services.clock, m_services.results, m_services.random)
{
    registerPictures();
    Widgets::substituteMissingFaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(CommonTexts::MainCaption.toString());
    setFont(Widgets::font(Arial, 8.25));
    // The menus keep the system menu font: the window's own font would otherwise pass down to them.
    menuBar()->setFont(QApplication::font(menuBar()));
    // The menus come first because createControls asks the menu bar for its height, which depends
    // on its entries.
    createMenus();
    createControls();
    applyTexts(KazakhTexts);
    setTabOrder();
    connectHandlers();
    Form1_Load();
}

// Defined here because the header merely forward-declares Dialog and Resultat, and unique_ptr
// needs the complete types to delete them.
Form1::~Form1() = default;

// The menu bar owns the menus and these own their actions. applyTexts does not touch these
// captions, so they stay the same in both interface languages.
void Form1::createMenus()
{
    mnuFile = menuBar()->addMenu(CommonTexts::MenuFile.toString());
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpen = mnuFile->addAction(CommonTexts::MenuOpen.toString());
    mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
    mnuExit = mnuFile->addAction(CommonTexts::MenuExit.toString());
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    mnuIazik = menuBar()->addMenu(CommonTexts::MenuLanguage.toString());
    mnuIazik->setObjectName(QStringLiteral("mnuIazik"));
    mnuRus = mnuIazik->addAction(CommonTexts::MenuRussian.toString());
    mnuRus->setObjectName(QStringLiteral("mnuRus"));
    mnuKaz = mnuIazik->addAction(CommonTexts::MenuKazakh.toString());
    mnuKaz->setObjectName(QStringLiteral("mnuKaz"));

    mnuShrift = menuBar()->addMenu(CommonTexts::MenuFont.toString());
    mnuShrift->setObjectName(QStringLiteral("mnuShrift"));
    mnuUstanov = mnuShrift->addAction(CommonTexts::MenuInstallFont.toString());
    mnuUstanov->setObjectName(QStringLiteral("mnuUstanov"));

    mnuHelp = menuBar()->addMenu(CommonTexts::MenuHelp.toString());
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpAbout = mnuHelp->addAction(CommonTexts::MenuAbout.toString());
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
}

// Controls of the other edition stay null: Label4 and Timer2 without a time limit, Picture1 with
// one. Code shared by both editions has to test for that, as setMinutesText and setTimerEnabled
// do.
void Form1::createControls()
{
    const bool timed = edition() == Edition::Timed;
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    Widgets::setColors(client, QColor(), Cyan);
    const QSize clientSize = timed ? Twips::size(10005, 6255) : Twips::size(10065, 6330);
    // The main window now owns this widget and sizes it to the space below the menu bar. The
    // controls are placed relative to it, so the menu height does not shift them.
    setCentralWidget(client);

    Label2 = label(client, QStringLiteral("Label2"), Twips::rect(1800, 120, 855, 255),
                   Widgets::font(KazakhFont, 12, true), QColor(0x00, 0x00, 0xC0), Cyan);
    Label3 = label(client, QStringLiteral("Label3"), Twips::rect(2760, 120, 375, 255),
                   Widgets::font(Arial, 12, true), QColor(0x00, 0x00, 0xFF), Cyan);

    Text1 = new QPlainTextEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::rect(1440, 500, 8535, 720));
    Text1->setFont(Widgets::font(KazakhFont, 11.25, true));
    // Without this, Tab would type a tab character and the keyboard could not move on from the
    // question box.
    Text1->setTabChangesFocus(true);
    Widgets::setColors(Text1, QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0xFF));

    m_optionGroup = new QButtonGroup(this);
    m_optionGroup->setExclusive(true);
    for (int i = 0; i < TestFileFormat::OptionCount; ++i) {
        const AnswerRow &row = AnswerRows[i];
        auto *option = new QPushButton(TestFileFormat::AnswerLetters[i].toString(), client);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        option->setGeometry(Twips::rect(OptionLeft, row.optionTop, 375, 375));
        option->setFont(Widgets::font(SansSerif, 8.25, true));
        option->setCheckable(true);
        option->setAutoDefault(false);
        Widgets::setColors(option, row.letterColor, DarkCyan);
        // The group enforces a single choice but does not own the buttons; the client widget does.
        m_optionGroup->addButton(option, i);
        Option1[i] = option;

        auto *answer =
            label(client, QStringLiteral("Label1(%1)").arg(i),
                  Twips::rect(LabelLeft, row.optionTop, row.labelWidth, 225), Widgets::font(KazakhFont, 9.75),
                  row.highlightText ? SystemColors::highlight() : QColor(0x00, 0x00, 0x80), Cyan);
        // The height of 225 is just a start: setAnswerText grows the label to its wrapped text.
        // Unwrapped, a long answer would be cut off at the label's width.
        answer->setWordWrap(true);
        Label1[i] = answer;
    }

    Command1 = graphicalButton(client, "Command1", Twips::rect(1440, 4920, 2055, 495),
                               Widgets::font(KazakhFont, 12, true));

    if (timed) {
        Image1 = new QLabel(client);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setGeometry(Twips::rect(120, 4920, 1095, 1020));
        Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/Image1.bmp"), "BMP"));

        Label4 =
            label(client, QStringLiteral("Label4"), Twips::rect(240, 5040, 375, 495),
                  Widgets::font(Arial, 14.25, true), SystemColors::windowFrame(), QColor(0xFF, 0xFF, 0x80));
        Label4->setFrameStyle(QFrame::Box | QFrame::Plain);
        Label4->setLineWidth(1);
        Label4->setIndent(0); // a framed label would otherwise indent by half an "x", cutting off "10" and up
        Label4->raise();      // it stands in front of the picture

        // Created stopped; it runs once setTimerEnabled(true) is called.
        Timer2 = new QTimer(this);
        Timer2->setObjectName(QStringLiteral("Timer2"));
        Timer2->setInterval(1000);
    } else {
        Picture1 = new QLabel(client);
        Picture1->setObjectName(QStringLiteral("Picture1"));
        Picture1->setGeometry(Twips::rect(0, 4800, 1350, 1140));
        Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Widgets::setColors(Picture1, QColor(), Cyan);
        // The first frame only: nothing animates the picture.
        Picture1->setPixmap(QPixmap(QStringLiteral(":/pictures/Picture1.gif"), "GIF"));
    }

    Command3 = graphicalButton(client, "Command3", Twips::rect(1440, 5520, 2055, 495),
                               Widgets::font(SansSerif, 9.75, true));
    Command2 = graphicalButton(client, "Command2", Twips::rect(7920, 5520, 1215, 495),
                               Widgets::font(KazakhFont, 12, true));

    // The client area opens at its place on the screen, below the menu bar. The window's layout gives
    // the menu bar its height for the window's width, which holds the space some styles (Windows')
    // keep below it and its size hint leaves out.
    const int menuHeight = menuBar()->heightForWidth(clientSize.width());
    const QPoint clientTopLeft = timed ? QPoint(Twips::toPixels(1155), Twips::toPixels(1005))
                                       : QPoint(Twips::toPixels(1155), Twips::toPixels(885));
    // The window moves up and grows by the menu height, so the client area lands where it should.
    // At 15 twips a pixel, the timed client is 667 x 417 at (77, 67); with a 22-pixel menu bar the
    // window becomes 667 x 439 at (77, 45).
    setGeometry(QRect(clientTopLeft - QPoint(0, menuHeight), clientSize + QSize(0, menuHeight)));
}

void Form1::setTabOrder()
{
    // Tab places 0 to 13: question box, В, С, D, E, Next, Finish, А, Registration.
    const QList<QWidget *> order = {Text1,    Option1[1], Option1[2], Option1[3], Option1[4],
                                    Command1, Command2,   Option1[0], Command3};
    // Links neighbours, so nine widgets need eight calls, made in list order. The class name is
    // required, since this method hides QWidget's static function of the same name.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Must run once, after the controls exist; a second run would make a click call its handler twice.
// The guarded wrappers take no arguments, so Qt drops those the signals carry.
void Form1::connectHandlers()
{
    // buttonClicked does not fire for setChecked, so deselectOption does not come back here and
    // enable Next.
    connect(m_optionGroup, &QButtonGroup::buttonClicked, this, guarded(&Form1::Option1_Click));
    connect(Command1, &QPushButton::clicked, this, guarded(&Form1::Command1_Click));
    connect(Command2, &QPushButton::clicked, this, guarded(&Form1::Command2_Click));
    connect(Command3, &QPushButton::clicked, this, guarded(&Form1::Command3_Click));
    connect(mnuOpen, &QAction::triggered, this, guarded(&Form1::mnuOpen_Click));
    connect(mnuExit, &QAction::triggered, this, guarded(&Form1::mnuExit_Click));
    connect(mnuRus, &QAction::triggered, this, guarded(&Form1::mnuRus_Click));
    connect(mnuKaz, &QAction::triggered, this, guarded(&Form1::mnuKaz_Click));
    connect(mnuUstanov, &QAction::triggered, this, guarded(&Form1::mnuUstanov_Click));
    connect(mnuHelpAbout, &QAction::triggered, this, guarded(&Form1::mnuHelpAbout_Click));
    if (Timer2)
        connect(Timer2, &QTimer::timeout, this, guarded(&Form1::Timer2_Timer));
}

// Later calls return the same window, so texts applied before it opens are kept. The callback is
// guarded too, as it runs from the dialog's OK.
Dialog &Form1::dialog()
{
    if (!m_dialog)
        m_dialog = std::make_unique<Dialog>(m_pupil, guarded(&Form1::registrationConfirmed), this);
    return *m_dialog;
}

// Wrong answers are appended here during the test, possibly long before Finish, so they must all
// reach one instance.
Resultat &Form1::resultat()
{
    if (!m_resultat)
        m_resultat = std::make_unique<Resultat>(m_services.endProgram, this);
    return *m_resultat;
}

void Form1::Form1_Load()
{
    if (edition() == Edition::Timed)
        m_engine.startCountdown();
    // The start is the moment the window loads, before a test is opened or the pupil registers.
    m_pupil.StartTime = m_services.clock.timeOfDayText();
    m_pupil.Started = m_services.clock.currentDateTime();
    Label2->hide();
    // Either command of the language menu shows this button again, so registration is reached
    // through that choice.
    Command3->hide();
    // updateNext reads this hidden state as "not registered"; showing the button anywhere but in
    // registrationConfirmed would break that rule.
    Command1->hide();
    Command2->hide();
    for (QPushButton *option : Option1)
        option->hide();
}

void Form1::Option1_Click()
{
    updateNext(true);
}

void Form1::Command1_Click()
{
    m_engine.pressNext();
}

void Form1::Command3_Click()
{
    m_services.modal.showModal(dialog());
}

void Form1::registrationConfirmed()
{
    // Must come before updateNext, which refuses while the button is hidden. If no test has loaded
    // yet, Next appears disabled and waits for a later setNextEnabled(true).
    Command1->show();
    updateNext(true);
    // Disabling lasts where hiding would not, because the language commands call show() on this
    // button.
    Command3->setEnabled(false);
}

void Form1::mnuExit_Click()
{
    m_services.endProgram();
}

// Closing the main window ends the whole program, as Exit does, without asking.
void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_services.endProgram();
}
