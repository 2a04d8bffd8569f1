#pragma once

#include "TestControls.h"

// The main window's controls as the checker needs them: nothing is shown, and the only thing worth
// keeping is whether the load would show its trailer warning.
class RecordingControls final : public TestControls
{
public:
    bool trailerWarningShown = false;

    void setQuestionText(const QString &) override {}
    void setAnswerText(int, const QString &) override {}
    void setAnswerVisible(int, bool) override {}
    void setOptionVisible(int, bool) override {}
    bool isOptionSelected(int) const override { return false; }
    void deselectOption(int) override {}
    void setNextEnabled(bool) override {}
    void setHeadingVisible(bool) override {}
    void setHeadingText(const QString &) override {}
    void setPositionText(const QString &) override {}
    void setWindowCaption(const QString &) override {}
    void setFinishVisible(bool) override {}
    void setOpenEnabled(bool) override {}
    void setMinutesText(const QString &) override {}
    void setTimerEnabled(bool) override {}
    void appendWrongAnswerLine(const QString &) override {}
    void setGradeText(const QString &) override {}
    void showTrailerWarning() override { trailerWarningShown = true; }
    void showProtocolFailure(const QString &, const QString &) override {}
    void showResultsLogFailure(const QString &, const QString &) override {}
    void showTestCopyFailure(const QString &, const QString &) override {}
    void showTimeOver() override {}
};
