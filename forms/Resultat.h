#pragma once

#include "FixedDialogWindow.h"
#include "InterfaceTexts.h"
#include "PupilRecord.h"
#include "TestState.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// Resultat: the results window. It has no logic of its own: while it is hidden the engine adds the
// wrong answers and the grade, and Finish hands it the pupil's data and the counts before showing
// it. Its OK ends the program.
class Resultat : public FixedDialogWindow
{
    Q_OBJECT

public:
    Resultat(std::function<void()> endProgram, QWidget *parent);

    // Controls, under the names the handlers use.
    QPushButton *OKButton = nullptr;
    QGroupBox *Frame1 = nullptr;      // about the pupil
    std::array<QLabel *, 3> Label1{}; // captions: class, full name, school
    QLabel *Label5 = nullptr;         // class number
    QLabel *Label11 = nullptr;        // class letter, right of the number
    QLabel *Label6 = nullptr;         // full name
    QLabel *Label7 = nullptr;         // school number
    QGroupBox *Frame2 = nullptr;      // result of the test
    std::array<QLabel *, 1> Label2{}; // caption: number of questions
    QLabel *Label3 = nullptr;         // caption: correct answers
    QLabel *Label4 = nullptr;         // caption: grade
    QLabel *Label8 = nullptr;         // number of questions
    QLabel *Label9 = nullptr;         // number of correct answers
    QLabel *Label10 = nullptr;        // grade
    QGroupBox *Frame3 = nullptr;      // questions answered wrongly
    QListWidget *List1 = nullptr;     // wrong-answer lines, in the order they were added

    // Sets the caption, the frames' titles and the captions of `texts`.
    void applyTexts(const InterfaceTexts &texts);
    // The pupil's class, name and school, and the test's question and correct-answer counts.
    void showPupilAndCounts(const PupilRecord &pupil, const TestState &state);
    void appendWrongAnswerLine(const QString &line);
    void setGradeText(const QString &grade);

    // Handlers
    void OKButton_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_endProgram;
};
