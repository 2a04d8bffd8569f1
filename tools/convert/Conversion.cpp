/*
 * Turns the bytes of a question file into another format, with messages and an exit status. A run
 * splits the input into lines, settles its format, and has the matching reader fill one question
 * bank, from which a writer makes the output. Refused questions and doubtful lines gather in
 * shared lists along the way and are said in file order once the writer has added its own. A
 * result in the program's own format is then checked and loaded back, and is handed over only if
 * it reads as it was meant to.
 */
#include "Conversion.h"

#include "AikenReader.h"
#include "CheckTexts.h"
#include "ConvertTexts.h"
#include "Cp1251Decoder.h"
#include "FileCheck.h"
#include "GiftReader.h"
#include "KazakhPlacement.h"
#include "QuestionFileText.h"
#include "QuestionWriters.h"
#include "TerminalText.h"
#include "TestFileFormat.h"
#include "TestFileQuestions.h"

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The code in at least four hexadecimal digits: 0x4D9 gives "U+04D9", 0x1F600 gives "U+1F600".
QString codePoint(char32_t character)
{
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QChar(u'0')).toUpper();
}

// Serves one run: the lists only grow, so a second run would repeat the first one's remarks. The
// request and the result are held by reference and must outlive it.
class Converter
{
public:
    Converter(const ConversionRequest &request, Conversion &result) : m_request(request), m_result(result) {}

    void run(const QByteArray &input)
    {
        QuestionFileText file;
        try {
            file = splitQuestionFile(input);
        } catch (const DecodingError &) {
            say(text(ConvertTexts::CannotDecode));
            fail();
            return;
        }
        // Lines count from 1, so 0 means that no broken line was found. The flag is kept because
        // the check of the result would report the same damage again.
        m_brokenUtf8Input = file.brokenUtf8Line > 0;
        if (m_brokenUtf8Input)
            remark(file.brokenUtf8Line, text(CheckTexts::BrokenUtf8));
        const QuestionFormat from =
            m_request.from ? *m_request.from : guessQuestionFormat(input, file.lines, m_request.edition);
        switch (from) {
        case QuestionFormat::Aiken:
            m_bank = readAiken(file.lines);
            break;
        case QuestionFormat::Gift:
            m_bank = readGift(file.lines);
            break;
        case QuestionFormat::TestFile:
            // The reason and the failed status are already set by then.
            if (!readTestFile(input))
                return;
            break;
        }
        // Starts with the reader's refusals; the writer's are appended before anything is said.
        m_skipped = m_bank.skipped;
        for (const LineRemark &doubtful : std::as_const(m_bank.doubtful))
            remark(doubtful.line, doubtful.in(m_request.language));
        if (m_request.to == QuestionFormat::TestFile)
            writeTestFileResult();
        else
            writeQuestionFile(m_request.to == QuestionFormat::Aiken ? writeAiken(m_bank) : writeGift(m_bank));
    }

private:
    QString text(const ToolText &text) const { return text.in(m_request.language); }
    void say(const QString &message) { m_result.messages.append(terminalText(message)); }

    // A file in the program's format counts only when the program loads it.
    bool readTestFile(const QByteArray &input)
    {
        const FileCheck check = checkTestBytes(input, QString(), m_request.edition, m_request.language);
        if (!check.loads) {
            say(text(ConvertTexts::InputDoesNotLoad));
            sayProblems(remarks(check), false);
            return fail();
        }
        TestFileQuestions questions = readTestFileQuestions(input, m_request.edition);
        m_bank = std::move(questions.bank);
        // Kept apart from the bank, so that a test file converted to a test file keeps its
        // thresholds and minutes unless the request gives others.
        m_inputTrailer = questions.trailer;
        return true;
    }

    // Drops any output, so a failed conversion carries only messages. Returns false to let a bool
    // method end with it.
    bool fail()
    {
        m_result.status = ToolExit::Failed;
        m_result.output.clear();
        return false;
    }

    void sayProblems(const QList<CheckProblem> &problems, bool resultLines)
    {
        for (const CheckProblem &problem : problems) {
            QString where;
            // A problem that concerns no single line is said without a prefix.
            if (problem.line)
                where = resultLines ? resultLine(*problem.line)
                                    : text(ConvertTexts::LinePrefix).arg(*problem.line);
            say(where + problem.message);
        }
    }

    // What the checker says beyond its notes.
    static QList<CheckProblem> remarks(const FileCheck &check)
    {
        QList<CheckProblem> problems = check.problems;
        problems.removeIf(
            [](const CheckProblem &problem) { return problem.severity == CheckProblem::Severity::Note; });
        return problems;
    }

    // Where a line of the result comes from: a question of the input, or the trailer.
    QString resultLine(int line) const
    {
        const qsizetype question = (line - 1) / TestFileFormat::LinesPerQuestion;
        if (question < m_questionLines.size())
            return text(ConvertTexts::ResultQuestionLinePrefix).arg(line).arg(m_questionLines[question]);
        return text(ConvertTexts::ResultLinePrefix).arg(line);
    }

    // Something that needs a look in what is written: it is written, and the exit status says so.
    void remark(int line, const QString &message)
    {
        m_remarks.append({line, text(ConvertTexts::LinePrefix).arg(line) + message});
    }

    // The skipped questions and the remarks, in the order of the file.
    void sayRemarks()
    {
        QList<std::pair<int, QString>> remarks = m_remarks;
        for (const LineRemark &skipped : std::as_const(m_skipped))
            remarks.append({skipped.line, text(ConvertTexts::LinePrefix).arg(skipped.line) +
                                              text(ConvertTexts::Skipped) + skipped.in(m_request.language)});
        // Stable, so messages on the same line keep their order, remarks before skips.
        std::stable_sort(remarks.begin(), remarks.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[line, message] : std::as_const(remarks))
            say(message);
    }

    void succeed(QByteArray output, qsizetype questions)
    {
        m_result.output = std::move(output);
        m_result.questions = questions;
        // Only skips and remarks count here; a plain message, such as thresholds taken by default,
        // leaves the status at Done.
        m_result.status = m_skipped.isEmpty() && m_remarks.isEmpty() ? ToolExit::Done : ToolExit::Remarks;
    }

    // The first line that the program would read otherwise than meant: code page bytes that happen
    // to form UTF-8 ("Вө" is C2 B5, UTF-8 for "µ") make the loader read the whole file as UTF-8.
    bool readsAsMeant(const WrittenTestFile &written)
    {
        const std::optional<QStringList> loaded = loadedTestFileLines(written.bytes, m_request.edition);
        if (loaded && *loaded == written.lines)
            return true;
        // Nothing loaded counts as no lines, so the first line is then reported. Where one list is
        // merely longer, the loop stops at the shorter one's end and the lacking side is shown
        // empty.
        const qsizetype lines = std::min(loaded ? loaded->size() : 0, written.lines.size());
        qsizetype line = 0;
        while (line < lines && loaded->at(line) == written.lines[line])
            ++line;
        const QString read = loaded && line < loaded->size() ? loaded->at(line) : QString();
        const QString meant = line < written.lines.size() ? written.lines[line] : QString();
        say(resultLine(int(line + 1)) +
            text(ConvertTexts::ResultReadsOtherwise).arg(read, fromKazakhPlacement(meant)));
        return fail();
    }

    // The request's value goes first, then the input file's, then the default. A value that the
    // request didn't give is announced with its source.
    Trailer trailer()
    {
        Trailer trailer = m_inputTrailer.value_or(Trailer{});
        const ToolText &source = m_inputTrailer ? ConvertTexts::FromInputFile : ConvertTexts::ByDefault;
        if (m_request.thresholds) {
            trailer.thresholds = *m_request.thresholds;
        } else {
            const auto &[t3, t4, t5] = trailer.thresholds;
            say(text(ConvertTexts::ThresholdsTaken).arg(t3).arg(t4).arg(t5).arg(text(source)));
        }
        if (m_request.edition == Edition::Untimed)
            return trailer;
        if (m_request.minutes)
            trailer.minutes = *m_request.minutes;
        else
            say(text(ConvertTexts::MinutesTaken).arg(trailer.minutes).arg(text(source)));
        return trailer;
    }

    void writeTestFileResult()
    {
        // trailer() speaks as it is called, so its messages come before the remarks.
        const TestFileOptions options{m_request.edition, trailer(), m_request.encoding};
        WrittenTestFile written = writeTestFile(m_bank, options);
        m_skipped += written.skipped;
        m_questionLines = written.questionLines;
        sayRemarks();
        // One lacking character refuses the whole file, but each is named first, so that they can
        // be mended in one go.
        if (!written.lacking.isEmpty()) {
            for (const LackingInQuestionFile &lacking : written.lacking)
                say(text(ConvertTexts::LinePrefix).arg(lacking.line) +
                    text(ConvertTexts::LackingCharacter)
                        .arg(shown(lacking.character), codePoint(lacking.character)));
            say(text(ConvertTexts::LackingRefused));
            fail();
            return;
        }
        if (m_questionLines.isEmpty()) {
            say(text(ConvertTexts::NoQuestionLeft));
            fail();
            return;
        }
        const FileCheck check =
            checkTestBytes(written.bytes, QString(), m_request.edition, m_request.language);
        // Broken UTF-8 in the result is the input's, already said at the input's line.
        QList<CheckProblem> problems = remarks(check);
        // Compared by message text, which works because the check was asked for the same language.
        // This clears only the complaint: a result that does not load is still refused below.
        if (m_brokenUtf8Input)
            problems.removeIf(
                [&](const CheckProblem &problem) { return problem.message == text(CheckTexts::BrokenUtf8); });
        if (!check.loads || !problems.isEmpty()) {
            say(text(ConvertTexts::ResultRefused)
                    .arg(countText(m_questionLines.size(), ConvertTexts::Questions, m_request.language)));
            sayProblems(problems, true);
            fail();
            return;
        }
        if (!readsAsMeant(written))
            return;
        if (m_request.encoding == TestFileEncoding::Utf8)
            say(text(ConvertTexts::WrittenAsUtf8));
        succeed(std::move(written.bytes), m_questionLines.size());
    }

    void writeQuestionFile(WrittenQuestionFile written)
    {
        m_skipped += written.skipped;
        sayRemarks();
        // Also true of an empty bank, 0 and 0. Otherwise the difference is what was written: 10
        // questions with 3 refused leave 7. This relies on the writer listing a refused question
        // once.
        if (m_bank.questions.size() == written.skipped.size()) {
            say(text(ConvertTexts::NoQuestionLeft));
            fail();
            return;
        }
        succeed(std::move(written.bytes), m_bank.questions.size() - written.skipped.size());
    }

    // A character as a message may show it: a printable one itself, else only its code.
    static QString shown(char32_t character)
    {
        const QString text = QString::fromUcs4(&character, 1);
        return QChar::isPrint(character) ? u"«"_s + text + u"» "_s : QString();
    }

    const ConversionRequest &m_request;
    Conversion &m_result;
    QuestionBank m_bank;
    QList<LineRemark> m_skipped;
    bool m_brokenUtf8Input = false;
    QList<std::pair<int, QString>> m_remarks; // the line and the message
    // The input line of each written question, by its place in the result.
    QList<int> m_questionLines;
    std::optional<Trailer> m_inputTrailer;
};

} // namespace

// The order matters: a file that passes the program's own check without remarks is taken as such,
// then a key line decides, and lettered answers are tried only after GIFT. The fallback is the
// program's format, so that its checker can say what is wrong. The language given to the check has
// no effect, as only the status is used.
QuestionFormat guessQuestionFormat(const QByteArray &input, const QList<QStringView> &lines, Edition edition)
{
    if (checkTestBytes(input, QString(), edition, ToolLanguage::English).exitStatus() == ToolExit::Done)
        return QuestionFormat::TestFile;
    if (std::any_of(lines.cbegin(), lines.cend(), isAikenKeyLine))
        return QuestionFormat::Aiken;
    if (holdsGiftAnswers(lines))
        return QuestionFormat::Gift;
    if (holdsAikenAnswers(lines))
        return QuestionFormat::Aiken;
    return QuestionFormat::TestFile;
}

Conversion convertQuestions(const QByteArray &input, const ConversionRequest &request)
{
    Conversion result;
    Converter(request, result).run(input);
    return result;
}
