#pragma once

#include "ConvertTexts.h"
#include "ToolText.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>
#include <utility>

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

// What a reader or writer says about a line of the question file: why the question that starts
// there was left out, or what in a text it kept needs the teacher's look. `text` takes as %1
// `detail` when it is not null, or the count of answers ("4 ответа") when there is one.
struct LineRemark
{
    LineRemark(int line, ToolText text, QString detail = {}, std::optional<qsizetype> answers = {})
        : line(line), text(text), detail(std::move(detail)), answers(answers)
    {
    }

    int line = 0;
    ToolText text;
    QString detail;
    std::optional<qsizetype> answers;

    QString in(ToolLanguage language) const
    {
        const QString words = text.in(language);
        if (answers)
            return words.arg(countText(*answers, ConvertTexts::Answers, language));
        return detail.isNull() ? words : words.arg(detail);
    }
};

// A part of a question file that the questions read from it do not hold, so that writing them
// back loses it.
struct LeftBehind
{
    enum class Kind
    {
        Category,    // a "$CATEGORY:" line
        Comment,     // a "//" line
        Title,       // a question's "::title::"
        Feedback,    // an answer's "#feedback"
        FormatMark,  // "[html]", "[markdown]" ... before a text
        MissingWord, // answers inside the question's text, which becomes "_____"
    };
    Kind kind = Kind::Comment;
    int line = 0;
};

struct QuestionBank
{
    QList<Question> questions;
    QList<LineRemark> skipped;    // questions left out
    QList<LineRemark> doubtful;   // in questions kept: a text that may not read as the teacher meant
    QList<LeftBehind> leftBehind; // of the questions kept, and the lines between them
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
