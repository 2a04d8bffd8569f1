/*
 * Writes a question bank as a test file: for each question the key, the question and a fixed
 * number of answer lines, then the thresholds and, in the timed edition, the minutes. Questions
 * that do not fit are skipped with a reason before any of their lines are added. Lines are
 * gathered first and encoded at the end, and only when no character was found lacking in the
 * chosen encoding.
 */
#include "TestFileWriter.h"

#include "ConvertTexts.h"
#include "Cp1251Text.h"
#include "KazakhPlacement.h"
#include "TestFileFormat.h"

#include <QStringList>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The program always shows the answers А, В and С; only D and E may be left out.
constexpr qsizetype FewestAnswers = TestFileFormat::FirstOmissibleOption;

// Gathers the file's lines and reports lacking characters straight into the WrittenTestFile it was
// given. It keeps references to that and to the options, so both must outlive it.
class TestFileLines
{
public:
    explicit TestFileLines(const TestFileOptions &options, WrittenTestFile &file)
        : m_options(options), m_file(file)
    {
    }

    void add(const SourceText &text)
    {
        if (m_options.encoding == TestFileEncoding::CodePage1251) {
            for (const char32_t character : charactersOutsideCodePage1251(text.text)) {
                // Only the last entry is compared: x, x in one line gives one entry, but x, y, x
                // gives three.
                const bool named = !m_file.lacking.isEmpty() && m_file.lacking.last().line == text.line &&
                                   m_file.lacking.last().character == character;
                if (!named) // once for a run of the same letter in one line
                    m_file.lacking.append({text.line, character});
            }
        }
        m_lines.append(text.text);
    }
    // For lines made up here, such as numbers and the mark for a missing answer; their characters
    // are not checked.
    void add(const QString &text) { m_lines.append(text); }

    QByteArray bytes() const
    {
        // The last line gets a line end too.
        const QString text = m_lines.join(u"\r\n"_s) + u"\r\n"_s;
        return m_options.encoding == TestFileEncoding::CodePage1251 ? toCodePage1251(text) : text.toUtf8();
    }

    // The lines as the program is to read them back: from code page 1251 the Kazakh letters come
    // back as their placement characters.
    QStringList meant() const
    {
        if (m_options.encoding == TestFileEncoding::Utf8)
            return m_lines;
        QStringList lines;
        lines.reserve(m_lines.size());
        for (const QString &line : m_lines)
            lines.append(toKazakhPlacement(line));
        return lines;
    }

private:
    const TestFileOptions &m_options;
    WrittenTestFile &m_file;
    QStringList m_lines;
};

// An answer D or E that reads "н", which the program takes for "no such answer" and never shows.
std::optional<qsizetype> answerReadAsNoAnswer(const Question &question)
{
    // Starts at D, because the same mark as answer А, В or С is shown like any other text.
    for (qsizetype i = TestFileFormat::FirstOmissibleOption; i < question.answers.size(); ++i) {
        if (question.answers[i].text == TestFileFormat::NoAnswerMark)
            return i;
    }
    return std::nullopt;
}

} // namespace

WrittenTestFile writeTestFile(const QuestionBank &bank, const TestFileOptions &options)
{
    WrittenTestFile file;
    TestFileLines lines(options, file);
    for (const Question &question : bank.questions) {
        const qsizetype answers = question.answers.size();
        if (answers < FewestAnswers || answers > TestFileFormat::OptionCount) {
            file.skipped.append(
                {question.question.line,
                 answers < FewestAnswers ? ConvertTexts::TooFewAnswers : ConvertTexts::TooManyAnswers,
                 {},
                 answers});
            continue;
        }
        // This has to come before the first add(), or a skipped question would leave part of a
        // record behind and shift all that follow.
        if (const std::optional<qsizetype> vanishing = answerReadAsNoAnswer(question)) {
            file.skipped.append({question.question.line, ConvertTexts::AnswerReadsAsNoAnswer,
                                 TestFileFormat::AnswerLetters[*vanishing].toString()});
            continue;
        }
        // One entry for each question written, in the order of the file's records.
        file.questionLines.append(question.question.line);
        // The key counts from 1 while `right` counts from 0, so a right answer В is written as 2.
        lines.add(QString::number(question.right + 1));
        lines.add(question.question);
        for (const SourceText &answer : question.answers)
            lines.add(answer);
        // Every record must have the same length, since the reader finds the next one by counting
        // lines. A question with three answers gets two marks.
        for (qsizetype missing = answers; missing < TestFileFormat::OptionCount; ++missing)
            lines.add(TestFileFormat::NoAnswerMark.toString());
    }
    for (const int threshold : options.trailer.thresholds)
        lines.add(QString::number(threshold));
    if (options.edition == Edition::Timed)
        lines.add(QString::number(options.trailer.minutes));
    // With even one lacking character, `bytes` and `lines` stay empty, while the remarks and
    // `questionLines` are still filled. In UTF-8 nothing is ever listed as lacking.
    if (file.lacking.isEmpty()) {
        file.bytes = lines.bytes();
        file.lines = lines.meant();
    }
    return file;
}
