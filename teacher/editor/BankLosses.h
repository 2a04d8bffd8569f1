#pragma once

#include "QuestionBank.h"
#include "ToolText.h"

#include <QList>
#include <QString>

// What a question bank (Aiken or GIFT) opened into the editor holds beyond the questions the editor
// shows: writing the test back into that file would lose it.
struct BankLosses
{
    QList<LeftBehind> leftBehind;
    QList<int> skippedQuestions; // the line each starts on

    bool isEmpty() const { return leftBehind.isEmpty() && skippedQuestions.isEmpty(); }
};

// The losses in the teacher's words, one line a kind with its count and first lines.
QString lossesText(const BankLosses &losses, ToolLanguage language);
