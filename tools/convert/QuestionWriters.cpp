#include "QuestionWriters.h"

#include "AikenReader.h"
#include "ConvertTexts.h"
#include "GiftReader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype AikenLetters = 26;

QString giftEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (GiftEscapable.contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

// GIFT has no escape for what a text's start can mean: a format prefix ("[html]"), a weight
// ("%50%") before an answer, a comment or a category line before a question. A "[plain]" prefix in
// front is read as the text's format, so the rest reads back as it was.
QString guarded(QString escaped, bool question)
{
    const bool readsAsMore =
        escaped.startsWith(u'[') || escaped.startsWith(u'%') ||
        (question && (escaped.startsWith(u"//") || escaped.startsWith(u"$CATEGORY", Qt::CaseInsensitive)));
    if (readsAsMore)
        escaped.prepend(u"[plain]");
    return escaped;
}

} // namespace

WrittenQuestionFile writeAiken(const QuestionBank &bank)
{
    WrittenQuestionFile file;
    QString text;
    int number = 0;
    for (const Question &question : bank.questions) {
        if (question.answers.size() > AikenLetters) {
            file.skipped.append(
                {question.question.line, ConvertTexts::TooManyForAiken, {}, question.answers.size()});
            continue;
        }
        if (question.question.text.isEmpty()) { // a blank line only parts questions in Aiken
            file.skipped.append({question.question.line, ConvertTexts::EmptyQuestion, {}});
            continue;
        }
        ++number;
        if (startsWithQuestionNumber(question.question.text) || isAikenKeyLine(question.question.text))
            text += QString::number(number) + u". "_s;
        text += question.question.text + u"\r\n"_s;
        for (qsizetype i = 0; i < question.answers.size(); ++i)
            text += QChar(char16_t(u'A' + i)) + u". "_s + question.answers[i].text + u"\r\n"_s;
        text += u"ANSWER: "_s + QChar(char16_t(u'A' + question.right)) + u"\r\n\r\n"_s;
    }
    file.bytes = text.toUtf8();
    return file;
}

WrittenQuestionFile writeGift(const QuestionBank &bank)
{
    WrittenQuestionFile file;
    QString text;
    for (const Question &question : bank.questions) {
        text += guarded(giftEscaped(question.question.text), true) + u" {\r\n"_s;
        for (qsizetype i = 0; i < question.answers.size(); ++i)
            text += (i == question.right ? u"\t="_s : u"\t~"_s) +
                    guarded(giftEscaped(question.answers[i].text), false) + u"\r\n"_s;
        text += u"}\r\n\r\n";
    }
    file.bytes = text.toUtf8();
    return file;
}
