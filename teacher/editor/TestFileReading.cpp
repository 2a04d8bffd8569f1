/*
 * Reads a file from disk and turns its bytes into a test for the editor. The format is guessed
 * first: Aiken and GIFT files go through their bank readers and takeQuestions(), while a test file
 * is decoded and cut into records of equal length followed by a trailer. Failures to decode and
 * files with too many lines give no test but a reason. Whether placement characters mean Kazakh
 * letters is decided from the text as a whole, and for a test file this must happen before a
 * question is read.
 */
#include "TestFileReading.h"

#include "AikenReader.h"
#include "Cp1251Decoder.h"
#include "EditionByName.h"
#include "EditorTexts.h"
#include "GiftReader.h"
#include "KazakhPlacement.h"
#include "NumericValue.h"
#include "OrdinaryFile.h"
#include "QuestionFileText.h"
#include "SystemErrorWords.h"
#include "TestFileComposer.h"
#include "TestFileText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

using namespace TestFileFormat;

namespace {

// The edition a file's name is for, else the one whose trailer its length fits.
Edition editionOf(const QString &fileName, qsizetype lineCount)
{
    // A file name that tells the edition wins over the length. Otherwise the lines left after
    // whole records are compared with the untimed trailer; a remainder that fits neither trailer
    // counts as timed.
    return editionByFileName(fileName).value_or(
        lineCount % LinesPerQuestion == trailerLength(Edition::Untimed) ? Edition::Untimed : Edition::Timed);
}

// Writes straight into the caller's OpenedTest: m_test is a reference to opened.test, and m_lines
// to the decoded file's list, so both must outlive the reader.
class TestFileReader
{
public:
    TestFileReader(const TestFileText &file, ToolLanguage language, OpenedTest &opened)
        : m_lines(file.lines), m_decodedAsUtf8(file.decodedAsUtf8), m_language(language), m_opened(opened),
          m_test(opened.test)
    {
    }

    void read(const QString &fileName)
    {
        const qsizetype count = m_lines.size();
        m_test.edition = editionOf(fileName, count);
        // Saved again as it was read: a UTF-8 test stays UTF-8.
        m_test.encoding = m_decodedAsUtf8 ? TestFileEncoding::Utf8 : TestFileEncoding::CodePage1251;
        // Set before the records are read, because shown() converts every question and answer by
        // this flag.
        m_test.kazakhPlacement = placementMeansKazakh(fileText());
        // The questions are the whole records before the trailer.
        const int trailer = firstTrailerLine(int(count), m_test.edition);
        // The max gives no records, rather than a negative count, when the file is shorter than
        // its trailer. The division drops an incomplete record, and the note below names the first
        // of its lines.
        const int records = std::max(trailer - 1, 0) / LinesPerQuestion;
        for (int k = 0; k < records; ++k)
            readRecord(LinesPerQuestion * k);
        if (trailer - 1 > records * LinesPerQuestion)
            note(records * LinesPerQuestion + 1, EditorTexts::LinesLeftOut.in(m_language));
        readTrailer(trailer);
    }

private:
    QString fileText() const
    {
        QString text;
        for (const QStringView line : m_lines)
            text += line;
        return text;
    }
    QString shown(int index) const { return shownText(m_lines[index], m_test.kazakhPlacement); }
    void note(int line, const QString &text)
    {
        m_opened.notes.append(EditorTexts::AtLine.in(m_language).arg(line) + text);
    }

    void readRecord(int first)
    {
        EditorQuestion question;
        // A key line that names no option leaves -1 as the right answer, and the note quotes the
        // line as it stands in the file, without the Kazakh conversion.
        const std::optional<int> keyed = keyedOption(numericValue(m_lines[first]));
        question.right = keyed.value_or(-1);
        if (!keyed)
            note(first + 1, EditorTexts::KeyNamesNoAnswer.in(m_language).arg(m_lines[first].toString()));
        question.text = shown(first + QuestionOffset);
        for (int option = 0; option < OptionCount; ++option) {
            const int index = first + FirstAnswerOffset + option;
            // The raw line decides whether the option is present; for an absent one the text is
            // dropped, so the editor does not offer it as an answer.
            question.present[option] = isShown(option, m_lines[index]);
            question.answers[option] = question.present[option] ? shown(index) : QString();
        }
        m_test.questions.append(question);
    }

    // The value of trailer line `line` (from 1) as the program reads it, in the editor's range; a
    // line before the file's first reads as 0, as in the program.
    int trailerLineValue(int line, int lowest) const
    {
        // Rounded to the nearest whole number and then held in range: 2.5 gives 3, 120 gives 99,
        // and 0 stays 0 for a threshold but becomes 1 for the minutes, whose lowest value is 1.
        const double value = line >= 1 ? trailerValue(m_lines[line - 1]) : 0;
        return std::clamp(int(std::lround(value)), lowest, 99);
    }

    void readTrailer(int first)
    {
        for (int i = 0; i < ThresholdCount; ++i)
            m_test.thresholds[i] = trailerLineValue(first + i, 0);
        // The minutes follow the thresholds in the timed trailer. An untimed test has no such line
        // and keeps the minutes that EditorTest starts with.
        if (m_test.edition == Edition::Timed)
            m_test.minutes = trailerLineValue(first + ThresholdCount, 1);
    }

    const QList<QStringView> &m_lines;
    bool m_decodedAsUtf8;
    ToolLanguage m_language;
    OpenedTest &m_opened;
    EditorTest &m_test;
};

// Aiken and GIFT questions with three to five answers; the others are listed and left out.
void takeQuestions(const QuestionBank &bank, ToolLanguage language, OpenedTest &opened)
{
    // Collects the texts of the questions taken over, for the placement decision at the end; a
    // question left out has no say in it.
    QString text;
    for (const Question &question : bank.questions) {
        const qsizetype answers = question.answers.size();
        // FirstOmissibleOption counts from 0, so it is also the number of answers a question must
        // have.
        if (answers < FirstOmissibleOption || answers > OptionCount) {
            opened.notes.append(EditorTexts::AtLine.in(language).arg(question.question.line) +
                                EditorTexts::AnswerCountLeftOut.in(language).arg(answers));
            opened.losses.skippedQuestions.append(question.question.line);
            continue;
        }
        EditorQuestion edited;
        edited.text = question.question.text;
        text += edited.text;
        for (qsizetype i = 0; i < OptionCount; ++i) {
            edited.present[i] = i < answers;
            if (i < answers)
                edited.answers[i] = question.answers[i].text;
            text += edited.answers[i];
        }
        edited.right = int(question.right);
        opened.test.questions.append(edited);
    }
    // Skipped questions come from two places, the answer count above and the bank reader, so their
    // lines are sorted into file order once both are in. Doubtful remarks become notes below but
    // do not count as skipped questions.
    for (const LineRemark &skipped : bank.skipped)
        opened.losses.skippedQuestions.append(skipped.line);
    std::sort(opened.losses.skippedQuestions.begin(), opened.losses.skippedQuestions.end());
    opened.losses.leftBehind = bank.leftBehind;
    for (const QList<LineRemark> *remarks : {&bank.skipped, &bank.doubtful})
        for (const LineRemark &remark : *remarks)
            opened.notes.append(EditorTexts::AtLine.in(language).arg(remark.line) + remark.in(language));
    opened.test.kazakhPlacement = placementMeansKazakh(text);
    opened.test.encoding = TestFileEncoding::Utf8; // as the banks are written
}

} // namespace

// A character that settles the matter returns at once, while a symbol is just remembered, since a
// Kazakh letter may still follow. So "5 ± 1" alone gives false, "± ќ" gives true, and a text with
// none of these characters gives true as well.
bool placementMeansKazakh(QStringView text)
{
    static constexpr QStringView OnlyKazakh = u"ѓќЌњіІ";
    static constexpr QStringView AlsoSymbols = u"±µ‰є";
    bool symbols = false;
    for (const QChar c : text) {
        if (OnlyKazakh.contains(c))
            return true;
        for (const KazakhPlacementPair &pair : KazakhPlacementTable)
            if (c == pair.letter)
                return true;
        symbols = symbols || AlsoSymbols.contains(c);
    }
    return !symbols;
}

std::optional<OpenedTest> readTestForEditor(const QByteArray &bytes, const QString &fileName,
                                            ToolLanguage language, QString &reason)
{
    OpenedTest opened;
    // One handler covers splitting, the bank readers and the decoding, so a DecodingError from
    // whichever step ends in the same reason.
    try {
        const QuestionFileText questions = splitQuestionFile(bytes);
        opened.format =
            guessQuestionFormat(bytes, questions.lines, editionOf(fileName, questions.lines.size()));
        if (opened.format == QuestionFormat::Aiken)
            takeQuestions(readAiken(questions.lines), language, opened);
        else if (opened.format == QuestionFormat::Gift)
            takeQuestions(readGift(questions.lines), language, opened);
        if (opened.format != QuestionFormat::TestFile)
            return opened;
        // One line more than the limit is asked for, so that a file over the limit can be told
        // from one that just reaches it.
        const TestFileText file = decodeTestFile(bytes, MaxLineCount + 1);
        if (file.lines.size() > MaxLineCount) {
            reason = EditorTexts::TooManyLines.in(language);
            return std::nullopt;
        }
        TestFileReader(file, language, opened).read(fileName);
    } catch (const DecodingError &) {
        reason = EditorTexts::CannotDecode.in(language);
        return std::nullopt;
    }
    return opened;
}

std::optional<QByteArray> readFileForEditor(const QString &path, ToolLanguage language, QString &reason)
{
    // Opened as the system has it, without waiting on a pipe: a device (Windows' NUL is in no
    // folder) is no file to open, not a missing one.
    OrdinaryFileContents contents = readOrdinaryFile(path, MaxTestFileBytes);
    switch (contents.failure) {
    case OrdinaryFile::Failure::None:
        return std::move(contents.bytes);
    case OrdinaryFile::Failure::CannotOpen:
        // The failure carries its cause as words, not as an error number, so a missing file is
        // recognised by comparing those words with the system's own for ENOENT. Any other cause is
        // shown as the system words it.
        reason = contents.reason == systemErrorWords(ENOENT) ? EditorTexts::NoSuchFile.in(language)
                                                             : contents.reason;
        break;
    case OrdinaryFile::Failure::NotOrdinary:
        reason = EditorTexts::NotAFile.in(language);
        break;
    case OrdinaryFile::Failure::TooLarge:
        reason = EditorTexts::FileTooLarge.in(language).arg(MaxTestFileBytes / (1024 * 1024));
        break;
    case OrdinaryFile::Failure::ReadFailed:
        reason = contents.reason;
        break;
    }
    // Reached by each failure case once its reason is set; success has returned from inside the
    // switch.
    return std::nullopt;
}
