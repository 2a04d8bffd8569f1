/*
 * Turns a bank of questions into the bytes of a test file and translates between line numbers and
 * the fields they hold. writeTestFile drops the questions that the format cannot hold, gathers the
 * rest as records and hands them to encodeTestFile, which sends each line through one LineEncoder.
 * The encoder reports lacking characters by test file line, and writeTestFile leads them back to
 * lines of the question file. The order of lines in encodeTestFile is the layout that fieldOfLine,
 * lineOfField and that way back all count on, so they must change together.
 */
#include "TestFileWriter.h"

#include "ConvertTexts.h"
#include "Cp1251Text.h"
#include "KazakhPlacement.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace TestFileFormat;

namespace {

bool isKazakhLetter(QChar c)
{
    return std::any_of(KazakhPlacementTable.cbegin(), KazakhPlacementTable.cend(),
                       [c](const KazakhPlacementPair &pair) { return c == pair.letter; });
}

// Holds references to the content and the result, so both must outlive it.
class LineEncoder
{
public:
    explicit LineEncoder(const TestFileContent &content, EncodedTestFile &file)
        : m_content(content), m_file(file)
    {
    }

    // One call makes one line, so `text` must hold no line break: nothing here looks for one, and
    // it would shift the numbers of the lines after it.
    void add(const QString &text)
    {
        m_file.lines.append(text);
        if (m_content.encoding == TestFileEncoding::Utf8)
            m_file.bytes += text.toUtf8();
        else
            m_file.bytes += inCodePage(text);
        m_file.bytes += "\r\n";
    }

private:
    QByteArray inCodePage(const QString &text)
    {
        // add() has already appended the text, so the size is this line's number counted from 1.
        const int line = int(m_file.lines.size());
        QString written = text;
        if (!m_content.kazakhPlacement) {
            for (qsizetype i = 0; i < written.size(); ++i) {
                if (isKazakhLetter(written[i])) {
                    m_file.lacking.append({line, int(i), written[i].unicode()});
                    // One UTF-16 unit replaces one, so the positions found below still fit the
                    // original text. The "?" also keeps the letter from being reported a second
                    // time.
                    written[i] = u'?';
                }
            }
        }
        // The lacking characters come in their order in the text: each is found after the last.
        qsizetype from = 0;
        for (const char32_t character : charactersOutsideCodePage1251(written)) {
            const QString needle = QString::fromUcs4(&character, 1);
            const qsizetype at = written.indexOf(needle, from);
            m_file.lacking.append({line, int(at), character});
            // A character beyond U+FFFF takes two units in a QString, hence the needle's size and
            // not 1.
            from = at + needle.size();
        }
        return toCodePage1251(written);
    }

    const TestFileContent &m_content;
    EncodedTestFile &m_file;
};

// The program always shows the answers А, В and С; only D and E may be left out.
constexpr qsizetype FewestAnswers = FirstOmissibleOption;

// An answer D or E that reads "н", which the program takes for "no such answer" and never shows.
std::optional<qsizetype> answerReadAsNoAnswer(const Question &question)
{
    // With three answers the loop does not run. An "н" among the first three is let through, since
    // those are shown as text.
    for (qsizetype i = FirstOmissibleOption; i < question.answers.size(); ++i) {
        if (question.answers[i].text == NoAnswerMark)
            return i;
    }
    return std::nullopt;
}

} // namespace

TestFileField fieldOfLine(int line, int questions, Edition edition)
{
    const int questionLines = LinesPerQuestion * questions;
    if (line < 1)
        return {};
    if (line <= questionLines) {
        const int question = (line - 1) / LinesPerQuestion;
        const int offset = (line - 1) % LinesPerQuestion;
        if (offset == 0)
            return {TestFileField::Kind::Key, question};
        if (offset == QuestionOffset)
            return {TestFileField::Kind::Question, question};
        return {TestFileField::Kind::Answer, question, offset - FirstAnswerOffset};
    }
    const int trailerLine = line - questionLines - 1;
    if (trailerLine < ThresholdCount)
        return {TestFileField::Kind::Threshold, -1, trailerLine};
    if (trailerLine == ThresholdCount && edition == Edition::Timed)
        return {TestFileField::Kind::Minutes};
    return {};
}

// The reverse of fieldOfLine. It is not told the edition, so Minutes gets a line number even where
// the file has no such line.
int lineOfField(const TestFileField &field, int questions)
{
    const int questionLines = LinesPerQuestion * questions;
    // Meaningless when `question` is -1, but only the three kinds inside a record use it.
    const int recordStart = LinesPerQuestion * field.question + 1;
    switch (field.kind) {
    case TestFileField::Kind::Key:
        return recordStart;
    case TestFileField::Kind::Question:
        return recordStart + QuestionOffset;
    case TestFileField::Kind::Answer:
        return recordStart + FirstAnswerOffset + field.index;
    case TestFileField::Kind::Threshold:
        return questionLines + 1 + field.index;
    case TestFileField::Kind::Minutes:
        return questionLines + 1 + ThresholdCount;
    case TestFileField::Kind::Test:
        break;
    }
    return 0;
}

EncodedTestFile encodeTestFile(const TestFileContent &content)
{
    EncodedTestFile file;
    LineEncoder lines(content, file);
    for (const TestFileRecord &record : content.records) {
        // `right` counts from 0 and the file's key from 1, so answer C, 2, is written as "3".
        lines.add(QString::number(record.right + 1));
        lines.add(record.question);
        for (const std::optional<QString> &answer : record.answers)
            lines.add(answer.value_or(NoAnswerMark.toString()));
    }
    for (const int threshold : content.trailer.thresholds)
        lines.add(QString::number(threshold));
    if (content.edition == Edition::Timed)
        lines.add(QString::number(content.trailer.minutes));
    return file;
}

WrittenTestFile writeTestFile(const QuestionBank &bank, const TestFileOptions &options)
{
    WrittenTestFile file;
    // `kazakhPlacement` keeps its default, on, so Kazakh letters are not reported as lacking for
    // want of a placement.
    TestFileContent content{{}, options.edition, options.trailer, options.encoding};
    QList<int> sourceLines; // the question file's line of each line written
    for (const Question &question : bank.questions) {
        const qsizetype answers = question.answers.size();
        if (answers < FewestAnswers || answers > OptionCount) {
            file.skipped.append(
                {question.question.line,
                 answers < FewestAnswers ? ConvertTexts::TooFewAnswers : ConvertTexts::TooManyAnswers,
                 {},
                 answers});
            continue;
        }
        if (const std::optional<qsizetype> vanishing = answerReadAsNoAnswer(question)) {
            file.skipped.append({question.question.line, ConvertTexts::AnswerReadsAsNoAnswer,
                                 AnswerLetters[*vanishing].toString()});
            continue;
        }
        // Reached only by questions that passed both checks, so entry n belongs to record n.
        file.questionLines.append(question.question.line);
        TestFileRecord record{int(question.right), question.question.text, {}};
        // Two entries, for the key and the question text; the loop adds five more, matching the
        // seven lines of a record. A skipped question must add none, or later remarks would point
        // at wrong lines.
        sourceLines << question.question.line << question.question.line;
        for (qsizetype option = 0; option < OptionCount; ++option) {
            if (option < answers)
                record.answers[option] = question.answers[option].text;
            // An omitted answer has no line of its own, so its "н" borrows the question's.
            sourceLines.append(option < answers ? question.answers[option].line : question.question.line);
        }
        content.records.append(record);
    }
    EncodedTestFile encoded = encodeTestFile(content);
    for (const LackingCharacter &lacking : std::as_const(encoded.lacking)) {
        // Trailer lines have no entry here and need none: they are plain numbers, which the code
        // page holds.
        const int line = sourceLines[lacking.line - 1];
        const bool named = !file.lacking.isEmpty() && file.lacking.last().line == line &&
                           file.lacking.last().character == lacking.character;
        if (!named) // once for a run of the same letter in one line
            file.lacking.append({line, lacking.character});
    }
    // `bytes` and `lines` stay empty, while the skipped questions and the lacking characters still
    // reach the caller. In UTF-8 nothing is recorded as lacking, so this return is not taken.
    if (!file.lacking.isEmpty())
        return file;
    file.bytes = std::move(encoded.bytes);
    // From the code page the Kazakh letters come back as their placement characters.
    file.lines = std::move(encoded.lines);
    if (options.encoding == TestFileEncoding::CodePage1251)
        for (QString &line : file.lines)
            line = toKazakhPlacement(std::move(line));
    return file;
}
