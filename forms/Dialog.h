#pragma once

#include "FixedDialogWindow.h"
#include "InterfaceTexts.h"
#include "PupilRecord.h"

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Dialog: the registration window. Takes the pupil's class number and letter, full name and school
// number, and stores them as typed. Created hidden on first touch; shown modally by Form1's
// registration button and hidden again by its OK, the only way out of it.
class Dialog : public FixedDialogWindow
{
    Q_OBJECT

public:
    // `confirmed` does the main window's side of OK once the record is stored.
    Dialog(PupilRecord &pupil, std::function<void()> confirmed, QWidget *parent);

    // Controls, under the names the handlers use.
    QPushButton *OKButton = nullptr;
    std::array<QLabel *, 2> Label1{};   // captions: class number, class letter
    QLabel *Label2 = nullptr;           // caption: full name
    QLabel *Label3 = nullptr;           // caption: school number
    std::array<QLineEdit *, 2> Text1{}; // class number, class letter
    QLineEdit *Text2 = nullptr;         // full name
    QLineEdit *Text3 = nullptr;         // school number

    // Sets the caption and the labels of `texts`, and names each text box after its label.
    void applyTexts(const InterfaceTexts &texts);

    // Handlers
    void Dialog_Load();
    void Text3_Change();
    void OKButton_Click();

private:
    // Gives each text box the caption beside it as the name a screen reader speaks, with the
    // Kazakh letters that the display font draws in place of their code-page stand-ins.
    void nameTextBoxes();

    PupilRecord &m_pupil;
    std::function<void()> m_confirmed;
};
