/*
 * Turns a test into the lines and bytes of its file, and maps between line numbers and fields.
 * composeTestFile() feeds one line after another to a Composer, which appends the text to the
 * lines, its encoded form to the bytes, and what the code page cannot hold to the unsavable list.
 * fieldOfLine() and lineOfField() repeat the order in which composeTestFile() writes, so a change
 * of that order has to be made in all three.
 */
#include "TestFileComposer.h"

#include "Cp1251Text.h"
#include "KazakhPlacement.h"

#include <algorithm>

using namespace TestFileFormat;

namespace {

bool isKazakhLetter(QChar c)
{
    return std::any_of(KazakhPlacementTable.cbegin(), KazakhPlacementTable.cend(),
                       [c](const KazakhPlacementPair &pair) { return c == pair.letter; });
}

class Composer
{
public:
    explicit Composer(const EditorTest &test, ComposedTestFile &file) : m_test(test), m_file(file) {}

    void add(const QString &text, const TestField &field)
    {
        // The text goes in as meant, before any "?" is put in, so that a later reading of the
        // bytes can be compared with it.
        m_file.lines.append(text);
        // UTF-8 skips the search for lacking characters, so unsavable stays empty for such a test.
        if (m_test.encoding == TestEncoding::Utf8) {
            m_file.bytes += text.toUtf8();
        } else {
            encodeInCodePage(text, field);
        }
        m_file.bytes += "\r\n";
    }

private:
    void encodeInCodePage(const QString &text, const TestField &field)
    {
        // Without the placement a Kazakh letter has no place in the code page.
        QString written = text;
        if (!m_test.kazakhPlacement) {
            for (qsizetype i = 0; i < written.size(); ++i) {
                if (isKazakhLetter(written[i])) {
                    // Replacing one unit by one keeps the length, so positions found later in
                    // `written` still hold for the field's text. The "?" also keeps the letter
                    // from being reported a second time below.
                    m_file.unsavable.append({field, int(i), written[i].unicode()});
                    written[i] = u'?';
                }
            }
        }
        const QList<char32_t> lacking = charactersOutsideCodePage1251(written);
        if (!lacking.isEmpty())
            markLacking(written, lacking, field);
        m_file.bytes += toCodePage1251(written);
    }

    // Finds the lacking characters in the text, in their order, to say where each stands.
    void markLacking(const QString &text, const QList<char32_t> &lacking, const TestField &field)
    {
        // Works on `lacking` being in the order of the text, since each search starts after the
        // character before it. Two arrows in "a→b→" are found at 1 and 3. Positions count UTF-16
        // units: a character outside the basic plane takes two, and the search moves on by both.
        qsizetype from = 0;
        for (const char32_t character : lacking) {
            const QString needle = QString::fromUcs4(&character, 1);
            const qsizetype at = text.indexOf(needle, from);
            m_file.unsavable.append({field, int(at), character});
            from = at + needle.size();
        }
    }

    const EditorTest &m_test;
    ComposedTestFile &m_file;
};

} // namespace

ComposedTestFile composeTestFile(const EditorTest &test)
{
    ComposedTestFile file;
    Composer composer(test, file);
    for (int q = 0; q < test.questions.size(); ++q) {
        const EditorQuestion &question = test.questions[q];
        // `right` counts from 0 and the file from 1. A question without a right answer has -1 and
        // is written as key 0.
        composer.add(QString::number(question.right + 1), {TestField::Kind::Key, q});
        composer.add(question.text, {TestField::Kind::Question, q});
        for (int option = 0; option < OptionCount; ++option) {
            // The options before FirstOmissibleOption are written with their text whatever
            // `present` says; the mark can stand for the later ones alone.
            const bool present = option < FirstOmissibleOption || question.present[option];
            composer.add(present ? question.answers[option] : NoAnswerMark.toString(),
                         {TestField::Kind::Answer, q, option});
        }
    }
    for (int i = 0; i < ThresholdCount; ++i)
        composer.add(QString::number(test.thresholds[i]), {TestField::Kind::Threshold, -1, i});
    if (test.edition == Edition::Timed)
        composer.add(QString::number(test.minutes), {TestField::Kind::Minutes});
    return file;
}

TestField fieldOfLine(const EditorTest &test, int line)
{
    const int questionLines = LinesPerQuestion * int(test.questions.size());
    if (line < 1)
        return {};
    if (line <= questionLines) {
        const int question = (line - 1) / LinesPerQuestion;
        const int offset = (line - 1) % LinesPerQuestion;
        if (offset == 0)
            return {TestField::Kind::Key, question};
        if (offset == QuestionOffset)
            return {TestField::Kind::Question, question};
        return {TestField::Kind::Answer, question, offset - FirstAnswerOffset};
    }
    const int trailerLine = line - questionLines - 1;
    if (trailerLine < ThresholdCount)
        return {TestField::Kind::Threshold, -1, trailerLine};
    if (trailerLine == ThresholdCount && test.edition == Edition::Timed)
        return {TestField::Kind::Minutes};
    return {};
}

int lineOfField(const EditorTest &test, const TestField &field)
{
    const int questionLines = LinesPerQuestion * int(test.questions.size());
    // Of use for the three kinds that belong to a question; the trailer kinds count from
    // questionLines instead.
    const int recordStart = LinesPerQuestion * field.question + 1;
    switch (field.kind) {
    case TestField::Kind::Key:
        return recordStart;
    case TestField::Kind::Question:
        return recordStart + QuestionOffset;
    case TestField::Kind::Answer:
        return recordStart + FirstAnswerOffset + field.index;
    case TestField::Kind::Threshold:
        return questionLines + 1 + field.index;
    case TestField::Kind::Minutes:
        return questionLines + 1 + ThresholdCount;
    case TestField::Kind::Test:
        break;
    }
    return 0;
}

QString shownText(QStringView line, bool kazakhPlacement)
{
    return kazakhPlacement ? fromKazakhPlacement(line.toString()) : line.toString();
}
