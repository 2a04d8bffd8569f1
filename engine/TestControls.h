#pragma once

#include <QString>

// The controls that the engine's procedures set: those of the main window, the two of the results
// window that fill during the test, and the program's messages. The main window implements it with
// its widgets; tests and the file checker implement it with plain records.
class TestControls
{
public:
    virtual ~TestControls() = default;

    virtual void setQuestionText(const QString &text) = 0;          // Text1
    virtual void setAnswerText(int index, const QString &text) = 0; // Label1(index)
    virtual void setAnswerVisible(int index, bool visible) = 0;     // Label1(index)
    virtual void setOptionVisible(int index, bool visible) = 0;     // Option1(index)
    virtual bool isOptionSelected(int index) const = 0;             // Option1(index)
    virtual void deselectOption(int index) = 0;                     // Option1(index)
    virtual void setNextEnabled(bool enabled) = 0;                  // Command1
    virtual void setHeadingVisible(bool visible) = 0;               // Label2
    virtual void setHeadingText(const QString &text) = 0;           // Label2
    virtual void setPositionText(const QString &text) = 0;          // Label3
    virtual void setWindowCaption(const QString &text) = 0;         // Form1
    virtual void setFinishVisible(bool visible) = 0;                // Command2
    virtual void setOpenEnabled(bool enabled) = 0;                  // mnuOpen
    virtual void setMinutesText(const QString &text) = 0;           // Label4 (timed edition)
    virtual void setTimerEnabled(bool enabled) = 0;                 // Timer2 (timed edition)
    virtual void appendWrongAnswerLine(const QString &line) = 0;    // Resultat.List1
    virtual void setGradeText(const QString &grade) = 0;            // Resultat.Label10

    // "Удалите пробелы в конце текста данных", shown modally; returns after OK.
    virtual void showTrailerWarning() = 0;
    // The protocol record could not be written for `reason`; `path` is the protocol file, or the
    // folder for it that could not be made. Shown modally in the interface language.
    virtual void showProtocolFailure(const QString &path, const QString &reason) = 0;
    // The same for the results log.
    virtual void showResultsLogFailure(const QString &path, const QString &reason) = 0;
    // The line is in the results log, but the copy of the test that belongs beside it could not be
    // stored; `path` is the copy or its folder.
    virtual void showTestCopyFailure(const QString &path, const QString &reason) = 0;
    // The test ended by itself because its time ran out (timed edition); returns after OK.
    virtual void showTimeOver() = 0;
};
