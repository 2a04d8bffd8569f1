#include "AikenReader.h"

#include "ConvertTexts.h"

#include <QRegularExpression>

#include <array>
#include <optional>

namespace {

// The Cyrillic look-alikes of A to E that teachers type for the program's buttons А, В, С, D, E.
constexpr std::array<char16_t, 5> CyrillicLetters{u'А', u'В', u'С', u'Д', u'Е'};

// The answer position a letter stands for: Latin A-Z, or a Cyrillic look-alike of A-E; either case.
std::optional<qsizetype> letterPosition(QChar letter)
{
    const QChar upper = letter.toUpper();
    if (upper >= u'A' && upper <= u'Z')
        return upper.unicode() - u'A';
    for (qsizetype i = 0; i < qsizetype(CyrillicLetters.size()); ++i) {
        if (upper == CyrillicLetters[i])
            return i;
    }
    return std::nullopt;
}

// "A) text", "A. text", "В) text": any capital letter, so that a wrong one is named, not taken
// for the next question.
const QRegularExpression AnswerLine(QStringLiteral(R"(^(\p{Lu})[.)](?:\s+(.*))?$)"));
// "ANSWER: B", or the Russian and Kazakh words for it that teachers here type.
const QRegularExpression KeyLine(QStringLiteral(R"(^(?:answer|ответ|жауап)\s*:\s*(\S)$)"),
                                 QRegularExpression::CaseInsensitiveOption);
const QRegularExpression QuestionNumber(QStringLiteral(R"(^\d{1,4}\s*[.)]\s+)"));

class AikenReader
{
public:
    void take(int lineNo, QStringView line)
    {
        const QString text = cleanText(line); // a line of control characters is a blank one
        if (text.isEmpty())
            return; // blank lines only part questions
        if (const QRegularExpressionMatch key = KeyLine.match(text); key.hasMatch()) {
            takeKey(lineNo, key.captured(1)[0]);
            return;
        }
        if (m_state != State::None) {
            if (const QRegularExpressionMatch answer = AnswerLine.match(text); answer.hasMatch()) {
                takeAnswer(lineNo, answer.captured(1)[0], answer.captured(2));
                return;
            }
        }
        if (m_state == State::QuestionText) {
            m_question.question.text += u' ' + text;
            return;
        }
        if (m_state == State::Answers)
            skip(ConvertTexts::NoKeyLine);
        startQuestion(lineNo, text);
    }

    QuestionBank finish()
    {
        if (m_state == State::QuestionText)
            skip(ConvertTexts::NoAnswers);
        else if (m_state == State::Answers)
            skip(ConvertTexts::NoKeyLine);
        return std::move(m_bank);
    }

private:
    enum class State
    {
        None,         // between questions
        QuestionText, // the question has begun, no answer yet
        Answers,      // answers are coming
        Skipping      // the question is refused; its lines are passed over up to its ANSWER line
    };

    void startQuestion(int lineNo, const QString &text)
    {
        m_question = Question{};
        m_question.question = {QString(text).remove(QuestionNumber).trimmed(), lineNo};
        m_state = State::QuestionText;
    }

    void takeAnswer(int lineNo, QChar letter, const QString &text)
    {
        if (m_state == State::Skipping)
            return;
        const qsizetype expected = m_question.answers.size();
        if (letterPosition(letter) != expected) {
            m_bank.skipped.append({lineNo, ConvertTexts::AnswerLetterOutOfOrder, QString(letter)});
            m_state = State::Skipping;
            return;
        }
        m_question.answers.append({cleanText(text), lineNo});
        m_state = State::Answers;
    }

    void takeKey(int lineNo, QChar letter)
    {
        switch (m_state) {
        case State::None:
            m_bank.skipped.append({lineNo, ConvertTexts::KeyWithoutQuestion, {}});
            break;
        case State::QuestionText:
            skip(ConvertTexts::NoAnswers);
            break;
        case State::Answers:
            if (const std::optional<qsizetype> position = letterPosition(letter);
                position && *position < m_question.answers.size()) {
                m_question.right = *position;
                m_bank.questions.append(std::move(m_question));
            } else {
                skip(ConvertTexts::KeyNamesNoAnswer, QString(letter));
            }
            break;
        case State::Skipping:
            break;
        }
        m_state = State::None;
    }

    void skip(const ToolText &reason, const QString &detail = {})
    {
        m_bank.skipped.append({m_question.question.line, reason, detail});
        m_state = State::None;
    }

    QuestionBank m_bank;
    Question m_question;
    State m_state = State::None;
};

} // namespace

bool startsWithQuestionNumber(QStringView text)
{
    return QuestionNumber.match(text).hasMatch();
}

bool holdsAikenAnswers(const QList<QStringView> &lines)
{
    std::optional<qsizetype> previous; // the position of the answer on the last line that held text
    for (const QStringView line : lines) {
        const QString text = cleanText(line);
        if (text.isEmpty())
            continue;
        const QRegularExpressionMatch answer = AnswerLine.match(text);
        const std::optional<qsizetype> position =
            answer.hasMatch() ? letterPosition(answer.captured(1)[0]) : std::nullopt;
        if (previous == 0 && position == 1)
            return true;
        previous = position;
    }
    return false;
}

bool isAikenKeyLine(QStringView line)
{
    return KeyLine.match(line.trimmed()).hasMatch();
}

QuestionBank readAiken(const QList<QStringView> &lines)
{
    AikenReader reader;
    for (qsizetype i = 0; i < lines.size(); ++i)
        reader.take(static_cast<int>(i + 1), lines[i]);
    return reader.finish();
}
