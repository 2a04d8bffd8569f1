/*
 * Builds the registration window, holds OK back until the school number has been edited, and
 * copies the four texts into the shared pupil record. The constructor creates labels and boxes
 * first, because applyTexts writes the labels and nameTextBoxes then reads them back. A click on
 * OK fills the record, calls back to the main window and hides this one, in that order.
 */
#include "Dialog.h"

#include "CommonTexts.h"
#include "KazakhPlacement.h"
#include "KazakhTexts.h"
#include "SingleLineValidator.h"
#include "SystemColors.h"
#include "Twips.h"
#include "Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A registration text goes into one line of the protocol record: the box never holds a line break.
QLineEdit *textBox(QWidget *parent, const QString &name, const QRect &place)
{
    auto *box = Widgets::placed(new QLineEdit(parent), name, place);
    box->setValidator(new SingleLineValidator(box));
    return box;
}

} // namespace

Dialog::Dialog(PupilRecord &pupil, std::function<void()> confirmed, QWidget *parent)
    : FixedDialogWindow(Twips::rect(2730, 2595, 5835, 1950), parent), m_pupil(pupil),
      m_confirmed(std::move(confirmed))
{
    setObjectName(QStringLiteral("Dialog"));
    Widgets::setWindowBackground(this, SystemColors::inactiveBorder());

    OKButton = new QPushButton(CommonTexts::Ok.toString(), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(Twips::rect(3000, 1320, 735, 375));
    // Neither Enter nor Esc may press OK: the pupil confirms with a deliberate click.
    OKButton->setAutoDefault(false);

    const QFont captionFont = Widgets::font(Widgets::SansSerifFace.toString(), 9.75);
    Label1[0] =
        Widgets::label(this, QStringLiteral("Label1(0)"), {}, Twips::rect(240, 120, 975, 375), captionFont);
    Label2 =
        Widgets::label(this, QStringLiteral("Label2"), {}, Twips::rect(240, 720, 1215, 375), captionFont);
    Label3 =
        Widgets::label(this, QStringLiteral("Label3"), {}, Twips::rect(240, 1320, 1215, 375), captionFont);
    Label1[1] = Widgets::label(this, QStringLiteral("Label1(1)"), CommonTexts::LetterLabel,
                               Twips::rect(2760, 120, 735, 375), captionFont);
    for (QLabel *caption : {Label1[0], Label1[1], Label2, Label3})
        Widgets::setColors(caption, QColor(), SystemColors::buttonFace());

    Text1[0] = textBox(this, QStringLiteral("Text1(0)"), Twips::rect(1560, 120, 855, 375));
    Text2 = textBox(this, QStringLiteral("Text2"), Twips::rect(1560, 720, 4095, 375));
    Text3 = textBox(this, QStringLiteral("Text3"), Twips::rect(1560, 1320, 975, 375));
    Text1[1] = textBox(this, QStringLiteral("Text1(1)"), Twips::rect(3720, 120, 615, 375));
    // The window starts in Kazakh. Label1[1] got its text above because applyTexts leaves it
    // alone, yet its box is named through this call too.
    applyTexts(KazakhTexts);

    // Tab places 0, 4 to 7: OK, class number, full name, school number, class letter.
    QWidget::setTabOrder(OKButton, Text1[0]);
    QWidget::setTabOrder(Text1[0], Text2);
    QWidget::setTabOrder(Text2, Text3);
    QWidget::setTabOrder(Text3, Text1[1]);
    // OK starts disabled, so the first enabled control in tab order takes the focus.
    Text1[0]->setFocus();

    connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    Dialog_Load();
}

void Dialog::applyTexts(const InterfaceTexts &texts)
{
    Label1[0]->setText(texts.classLabel.toString());
    Label2->setText(texts.nameLabel.toString());
    Label3->setText(texts.schoolNumberLabel.toString());
    setWindowTitle(texts.registrationCaption.toString());
    nameTextBoxes();
}

void Dialog::nameTextBoxes()
{
    // The names are taken from the labels, so this must follow each change of their texts;
    // otherwise a screen reader would go on speaking the former language.
    const std::pair<QLineEdit *, QLabel *> pairs[] = {
        {Text1[0], Label1[0]}, {Text1[1], Label1[1]}, {Text2, Label2}, {Text3, Label3}};
    for (const auto &[box, caption] : pairs)
        box->setAccessibleName(fromKazakhPlacement(caption->text()));
}

void Dialog::Dialog_Load()
{
    // Text3_Change lifts this at the first edit of the school number; the other three boxes have
    // no influence on it.
    OKButton->setEnabled(false);
}

void Dialog::Text3_Change()
{
    OKButton->setEnabled(true);
}

void Dialog::OKButton_Click()
{
    // The record is filled before the callback, so the main window's side of OK finds the new
    // values in it.
    m_pupil.PupilClass = Text1[0]->text();
    m_pupil.PupilLetter = Text1[1]->text();
    m_pupil.PupilName = Text2->text();
    m_pupil.PupilSchool = Text3->text();
    m_confirmed();
    // A close request would end in reject, which does nothing and leaves the window open, so it is
    // hidden directly.
    hide();
}
