#include "Resultat.h"

#include "CommonTexts.h"
#include "KazakhTexts.h"
#include "SystemColors.h"
#include "Twips.h"
#include "Widgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QColor FrameBlue(0x00, 0x00, 0xFF);
const QColor ValueRed(0xFF, 0x00, 0x00);
const QColor GradeRed(0xC0, 0x00, 0x00);

// Frames and captions get their texts from applyTexts.
QGroupBox *frame(QWidget *parent, const QString &name, const QRect &place, const QFont &font)
{
    QGroupBox *box = Widgets::placed(new QGroupBox(parent), name, place);
    box->setFont(font);
    Widgets::setColors(box, FrameBlue);
    return box;
}

// Captions in a frame keep the default text colour, not the frame's blue.
QLabel *caption(QWidget *frame, const QString &name, const QRect &place, const QFont &font)
{
    QLabel *label = Widgets::label(frame, name, {}, place, font);
    Widgets::setColors(label, SystemColors::windowText());
    return label;
}

// Value labels show what the main window writes into them, in red in the Kazakh display font.
QLabel *value(QWidget *frame, const QString &name, QStringView placeholder, const QRect &place)
{
    QLabel *label = Widgets::label(frame, name, placeholder, place,
                                   Widgets::font(Widgets::KazakhDisplayFace.toString(), 12));
    Widgets::setColors(label, ValueRed);
    return label;
}

} // namespace

Resultat::Resultat(std::function<void()> endProgram, QWidget *parent)
    : FixedDialogWindow(Twips::rect(2670, 2175, 7545, 6615), parent), m_endProgram(std::move(endProgram))
{
    setObjectName(QStringLiteral("Resultat"));

    const QString sansSerif = Widgets::SansSerifFace.toString();
    const QString kazakh = Widgets::KazakhDisplayFace.toString();
    const QFont frameFont = Widgets::font(sansSerif, 12, true);
    const QFont captionFont = Widgets::font(sansSerif, 12);

    OKButton = new QPushButton(CommonTexts::Ok.toString(), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(Twips::rect(6240, 3000, 615, 495));
    // Not a default button: Qt would make an auto-default button the dialog's default for good once
    // it had the focus, and Enter in the list would then end the program. keyPressEvent lets Enter
    // press OK only while OK has the focus.
    OKButton->setAutoDefault(false);

    Frame1 = frame(this, QStringLiteral("Frame1"), Twips::rect(240, 120, 7095, 1815), frameFont);
    Label1[0] = caption(Frame1, QStringLiteral("Label1(0)"), Twips::rect(120, 360, 975, 375), captionFont);
    Label1[1] = caption(Frame1, QStringLiteral("Label1(1)"), Twips::rect(120, 840, 1335, 375), captionFont);
    Label1[2] = caption(Frame1, QStringLiteral("Label1(2)"), Twips::rect(120, 1320, 1335, 375), captionFont);
    // The placeholders "Label5" to "Label9" are always replaced before the window shows.
    Label5 = value(Frame1, QStringLiteral("Label5"), u"Label5", Twips::rect(1560, 360, 375, 375));
    Label11 = value(Frame1, QStringLiteral("Label11"), u"", Twips::rect(1920, 360, 375, 375));
    Label6 = value(Frame1, QStringLiteral("Label6"), u"Label6", Twips::rect(1560, 840, 3615, 375));
    Label7 = value(Frame1, QStringLiteral("Label7"), u"Label7", Twips::rect(1560, 1320, 615, 375));

    Frame2 = frame(this, QStringLiteral("Frame2"), Twips::rect(240, 2160, 5775, 1935), frameFont);
    Label2[0] = caption(Frame2, QStringLiteral("Label2(0)"), Twips::rect(240, 360, 3015, 375), captionFont);
    Label3 = caption(Frame2, QStringLiteral("Label3"), Twips::rect(240, 840, 2775, 375), captionFont);
    Label4 = caption(Frame2, QStringLiteral("Label4"), Twips::rect(240, 1320, 2175, 375),
                     Widgets::font(sansSerif, 13.5, true));
    Widgets::setColors(Label4, GradeRed);
    Label8 = value(Frame2, QStringLiteral("Label8"), u"Label8", Twips::rect(3240, 360, 615, 375));
    Label9 = value(Frame2, QStringLiteral("Label9"), u"Label9", Twips::rect(3240, 840, 855, 375));
    Label10 = Widgets::label(Frame2, QStringLiteral("Label10"), u"", Twips::rect(3240, 1200, 495, 495),
                             Widgets::font(sansSerif, 18, true));
    Widgets::setColors(Label10, GradeRed, SystemColors::inactiveCaptionText());

    Frame3 = frame(this, QStringLiteral("Frame3"), Twips::rect(240, 4080, 7095, 2295),
                   Widgets::font(kazakh, 14.25));
    List1 = new QListWidget(Frame3);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(Twips::rect(120, 360, 6855, 1740));
    List1->setFont(Widgets::font(kazakh, 9));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Widgets::setColors(List1, SystemColors::activeCaption(), QColor(0xFF, 0xFF, 0xC0));

    // Only OK and the list take the focus; OK holds it when the window opens, so Enter or Space
    // presses it at once.
    QWidget::setTabOrder(OKButton, List1);
    OKButton->setFocus();

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    applyTexts(KazakhTexts);
}

void Resultat::applyTexts(const InterfaceTexts &texts)
{
    Label1[0]->setText(texts.classLabel.toString());
    Label1[1]->setText(texts.nameLabel.toString());
    Label1[2]->setText(texts.schoolLabel.toString());
    Label2[0]->setText(texts.questionCountLabel.toString());
    Label3->setText(texts.correctCountLabel.toString());
    Label4->setText(texts.gradeLabel.toString());
    Frame1->setTitle(texts.pupilFrame.toString());
    Frame2->setTitle(texts.resultFrame.toString());
    setWindowTitle(texts.resultsCaption.toString());
    Frame3->setTitle(texts.wrongAnswersFrame.toString());
}

void Resultat::showPupilAndCounts(const PupilRecord &pupil, const TestState &state)
{
    Label5->setText(pupil.PupilClass);
    Label11->setText(pupil.PupilLetter);
    Label6->setText(pupil.PupilName);
    Label7->setText(pupil.PupilSchool);
    Label8->setText(state.QuestionCount.text());
    Label9->setText(state.CorrectCount.text());
}

void Resultat::appendWrongAnswerLine(const QString &line)
{
    List1->addItem(line);
}

void Resultat::setGradeText(const QString &grade)
{
    Label10->setText(grade);
}

void Resultat::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && OKButton->hasFocus())
        OKButton->click();
    else
        FixedDialogWindow::keyPressEvent(event);
}

void Resultat::OKButton_Click()
{
    m_endProgram();
}
