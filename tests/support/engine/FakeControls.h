/*
 * Keeps whatever the engine sets on its controls in public fields, which a test reads back after
 * each step. Control also runs the other way: choose() sets the selection that the engine then
 * asks for through isOptionSelected(). Messages are counted or listed instead of shown, so nothing
 * waits for a click.
 */
#pragma once

#include "TestControls.h"

#include <QString>
#include <QStringList>

#include <array>

// The controls of the main window as plain values, for engine tests without a window. Starts as
// the main window is after its Load: Next, Finish, heading and answer buttons hidden.
class FakeControls final : public TestControls
{
public:
    QString questionText;
    std::array<QString, 5> answerText;
    // The answer texts start visible while the option buttons start hidden, so the two arrays must
    // be set and checked apart.
    std::array<bool, 5> answerVisible{true, true, true, true, true};
    std::array<bool, 5> optionVisible{};
    std::array<bool, 5> optionSelected{};
    bool nextEnabled = true;
    bool headingVisible = false;
    QString headingText = QStringLiteral("С±раќ");
    QString positionText;
    QString windowCaption = QStringLiteral("Тест");
    bool finishVisible = false;
    bool openEnabled = true;
    QString minutesText;
    // Just a flag: no timer runs behind it, so a test has to make the minutes pass itself.
    bool timerEnabled = false;
    QStringList wrongAnswerLines;
    QString gradeText;
    int trailerWarnings = 0;
    QStringList protocolFailures;   // "path|reason"
    QStringList resultsLogFailures; // "path|reason"
    QStringList testCopyFailures;   // "path|reason"
    int timeOverMessages = 0;
    // Counts each write, even of the same text, so a test can tell a question shown again from one
    // left alone.
    int questionTextWrites = 0;

    // Chooses option `index`, as a click would.
    void choose(int index)
    {
        // Clearing the others first keeps at most one option selected, as with radio buttons. The
        // index must be 0 to 4, since it is not checked here; EngineFixture::answer() leaves this
        // call out for -1.
        optionSelected.fill(false);
        optionSelected[index] = true;
        nextEnabled = true;
    }

    void setQuestionText(const QString &text) override
    {
        questionText = text;
        ++questionTextWrites;
    }
    // The setters by index use at(), so an index outside 0 to 4 throws std::out_of_range instead
    // of writing past the array.
    void setAnswerText(int index, const QString &text) override { answerText.at(index) = text; }
    void setAnswerVisible(int index, bool visible) override { answerVisible.at(index) = visible; }
    void setOptionVisible(int index, bool visible) override { optionVisible.at(index) = visible; }
    bool isOptionSelected(int index) const override { return optionSelected.at(index); }
    // Clears this one option and leaves nextEnabled as it was; the engine has to disable Next by a
    // call of its own.
    void deselectOption(int index) override { optionSelected.at(index) = false; }
    void setNextEnabled(bool enabled) override { nextEnabled = enabled; }
    void setHeadingVisible(bool visible) override { headingVisible = visible; }
    void setHeadingText(const QString &text) override { headingText = text; }
    void setPositionText(const QString &text) override { positionText = text; }
    void setWindowCaption(const QString &text) override { windowCaption = text; }
    void setFinishVisible(bool visible) override { finishVisible = visible; }
    void setOpenEnabled(bool enabled) override { openEnabled = enabled; }
    void setMinutesText(const QString &text) override { minutesText = text; }
    void setTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void appendWrongAnswerLine(const QString &line) override { wrongAnswerLines.append(line); }
    void setGradeText(const QString &grade) override { gradeText = grade; }
    void showTrailerWarning() override { ++trailerWarnings; }
    void showProtocolFailure(const QString &path, const QString &reason) override
    {
        protocolFailures.append(path + u'|' + reason);
    }
    void showResultsLogFailure(const QString &path, const QString &reason) override
    {
        resultsLogFailures.append(path + u'|' + reason);
    }
    void showTestCopyFailure(const QString &path, const QString &reason) override
    {
        testCopyFailures.append(path + u'|' + reason);
    }
    void showTimeOver() override { ++timeOverMessages; }
};
