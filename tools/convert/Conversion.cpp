#include "Conversion.h"

#include "AikenReader.h"
#include "ConvertTexts.h"
#include "Cp1251Decoder.h"
#include "FileCheck.h"
#include "GiftReader.h"
#include "QuestionFileText.h"
#include "QuestionWriters.h"
#include "TerminalText.h"
#include "TestFileFormat.h"
#include "TestFileQuestions.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString codePoint(char32_t character)
{
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QChar(u'0')).toUpper();
}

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
        const QuestionFormat from = m_request.from ? *m_request.from : guessFormat(input, file.lines);
        switch (from) {
        case QuestionFormat::Aiken:
            m_bank = readAiken(file.lines);
            break;
        case QuestionFormat::Gift:
            m_bank = readGift(file.lines);
            break;
        case QuestionFormat::TestFile:
            if (!readTestFile(input))
                return;
            break;
        }
        m_skipped = m_bank.skipped;
        if (m_request.to == QuestionFormat::TestFile)
            writeTestFileResult();
        else
            writeQuestionFile(m_request.to == QuestionFormat::Aiken ? writeAiken(m_bank) : writeGift(m_bank));
    }

private:
    // A test file that loads without a remark is one, even when a question holds "{x = 1}"; else
    // an "ANSWER: X" line means Aiken, braces with "=" or "~" answers GIFT.
    QuestionFormat guessFormat(const QByteArray &input, const QList<QStringView> &lines) const
    {
        if (checkTestBytes(input, QString(), m_request.edition, m_request.language).exitStatus() == 0)
            return QuestionFormat::TestFile;
        if (std::any_of(lines.cbegin(), lines.cend(), isAikenKeyLine))
            return QuestionFormat::Aiken;
        if (holdsGiftAnswers(lines))
            return QuestionFormat::Gift;
        return QuestionFormat::TestFile;
    }

    QString text(const ToolText &text) const { return text.in(m_request.language); }
    void say(const QString &message) { m_result.messages.append(terminalText(message)); }

    // A file in the program's format counts only when the program loads it.
    bool readTestFile(const QByteArray &input)
    {
        const FileCheck check = checkTestBytes(input, QString(), m_request.edition, m_request.language);
        if (!check.loads) {
            say(text(ConvertTexts::InputDoesNotLoad));
            sayProblems(check, false);
            return fail();
        }
        TestFileQuestions questions = readTestFileQuestions(input, m_request.edition);
        m_bank = std::move(questions.bank);
        m_inputTrailer = questions.trailer;
        return true;
    }

    bool fail()
    {
        m_result.status = NothingWritten;
        m_result.output.clear();
        return false;
    }

    void sayProblems(const FileCheck &check, bool resultLines)
    {
        for (const CheckProblem &problem : check.problems) {
            if (problem.severity == CheckProblem::Severity::Note)
                continue;
            QString where;
            if (problem.line)
                where = resultLines ? resultLine(*problem.line)
                                    : text(ConvertTexts::LinePrefix).arg(*problem.line);
            say(where + problem.message);
        }
    }

    // Where a line of the result comes from: a question of the input, or the trailer.
    QString resultLine(int line) const
    {
        const qsizetype question = (line - 1) / TestFileFormat::LinesPerQuestion;
        if (question < m_questionLines.size())
            return text(ConvertTexts::ResultQuestionLinePrefix).arg(line).arg(m_questionLines[question]);
        return text(ConvertTexts::ResultLinePrefix).arg(line);
    }

    void saySkipped()
    {
        std::stable_sort(m_skipped.begin(), m_skipped.end(),
                         [](const SkippedQuestion &a, const SkippedQuestion &b) { return a.line < b.line; });
        for (const SkippedQuestion &skipped : m_skipped)
            say(text(ConvertTexts::LinePrefix).arg(skipped.line) + text(ConvertTexts::Skipped) +
                skipped.reasonText(m_request.language));
    }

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
        const TestFileOptions options{m_request.edition, trailer(), m_request.encoding};
        WrittenTestFile written = writeTestFile(m_bank, options);
        m_skipped += written.skipped;
        m_questionLines = written.questionLines;
        saySkipped();
        if (!written.lacking.isEmpty()) {
            for (const LackingCharacter &lacking : written.lacking)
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
        if (check.exitStatus() != 0) {
            say(text(ConvertTexts::ResultRefused).arg(m_questionLines.size()));
            sayProblems(check, true);
            fail();
            return;
        }
        if (m_request.encoding == TestFileEncoding::Utf8)
            say(text(ConvertTexts::WrittenAsUtf8));
        m_result.output = std::move(written.bytes);
        m_result.questions = m_questionLines.size();
        m_result.status = m_skipped.isEmpty() ? AllConverted : SomeSkipped;
    }

    void writeQuestionFile(WrittenQuestionFile written)
    {
        m_skipped += written.skipped;
        saySkipped();
        if (m_bank.questions.size() == written.skipped.size()) {
            say(text(ConvertTexts::NoQuestionLeft));
            fail();
            return;
        }
        m_result.output = std::move(written.bytes);
        m_result.questions = m_bank.questions.size() - written.skipped.size();
        m_result.status = m_skipped.isEmpty() ? AllConverted : SomeSkipped;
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
    QList<SkippedQuestion> m_skipped;
    QList<int> m_questionLines;
    std::optional<Trailer> m_inputTrailer;
};

} // namespace

Conversion convertQuestions(const QByteArray &input, const ConversionRequest &request)
{
    Conversion result;
    Converter(request, result).run(input);
    return result;
}
