#pragma once

#include "ToolText.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>

// A text read from a question file and the line (from 1) it starts on, so that a message can
// point the teacher at it.
struct SourceText
{
    QString text;
    int line = 0;
};

// One multiple-choice question as a reader found it. The texts are Unicode as the teacher typed
// them, Kazakh letters included; each writer puts them into its own format.
struct Question
{
    SourceText question;
    QList<SourceText> answers;
    qsizetype right = 0; // index of the right answer in `answers`
};

// A question that was left out: the line it starts on and why. `reason` takes `detail` as %1
// when `detail` is not null.
struct SkippedQuestion
{
    int line = 0;
    ToolText reason;
    QString detail;

    QString reasonText(ToolLanguage language) const
    {
        const QString text = reason.in(language);
        return detail.isNull() ? text : text.arg(detail);
    }
};

struct QuestionBank
{
    QList<Question> questions;
    QList<SkippedQuestion> skipped;
};

// A question or answer text as the writers take it: one line, without control characters
// (a tab, say) and without blanks around it. A byte-order mark inside the text (where files were
// joined) is dropped.
inline QString cleanText(QStringView text)
{
    QString clean = text.toString();
    clean.remove(QChar::ByteOrderMark);
    std::replace_if(
        clean.begin(), clean.end(), [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
    return clean.trimmed();
}
