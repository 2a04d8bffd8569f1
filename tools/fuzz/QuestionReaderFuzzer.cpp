// libFuzzer targets for the readers of Moodle's Aiken and GIFT formats (one executable each,
// chosen by TALMIR_FUZZ_GIFT): any bytes as a question file. Every question read is sound and
// points into the file, writing the questions back in the same format and reading them again
// gives the same questions, and a conversion into a test file that is written loads without a
// warning but the one it named itself (broken UTF-8 in the input); nothing crashes or hangs.

#include "CheckTexts.h"
#include "Conversion.h"
#include "FileCheck.h"
#include "QuestionFileText.h"
#include "QuestionWriters.h"

#include <QSet>

#ifdef TALMIR_FUZZ_GIFT
#include "GiftReader.h"
#else
#include "AikenReader.h"
#endif

#include <cstdint>
#include <cstdlib>

namespace {

#ifdef TALMIR_FUZZ_GIFT
constexpr QuestionFormat Format = QuestionFormat::Gift;
QuestionBank read(const QList<QStringView> &lines)
{
    return readGift(lines);
}
WrittenQuestionFile write(const QuestionBank &bank)
{
    return writeGift(bank);
}
#else
constexpr QuestionFormat Format = QuestionFormat::Aiken;
QuestionBank read(const QList<QStringView> &lines)
{
    return readAiken(lines);
}
WrittenQuestionFile write(const QuestionBank &bank)
{
    return writeAiken(bank);
}
#endif

void checkSound(const QuestionBank &bank, qsizetype lines)
{
    const auto inFile = [lines](int line) { return line >= 1 && line <= lines; };
    for (const Question &question : bank.questions) {
        if (question.right < 0 || question.right >= question.answers.size() ||
            !inFile(question.question.line))
            std::abort();
        for (const SourceText &answer : question.answers) {
            if (!inFile(answer.line) || answer.text != answer.text.trimmed())
                std::abort();
        }
    }
    for (const LineRemark &skipped : bank.skipped) {
        if (!inFile(skipped.line))
            std::abort();
    }
}

bool sameQuestion(const Question &a, const Question &b)
{
    if (a.question.text != b.question.text || a.right != b.right || a.answers.size() != b.answers.size())
        return false;
    for (qsizetype i = 0; i < a.answers.size(); ++i) {
        if (a.answers[i].text != b.answers[i].text)
            return false;
    }
    return true;
}

void checkRoundTrip(const QuestionBank &bank)
{
    QuestionBank kept;
    kept.questions = bank.questions;
    const WrittenQuestionFile written = write(kept);
    const QuestionFileText file = splitQuestionFile(written.bytes);
    const QuestionBank again = read(file.lines);
    if (!again.skipped.isEmpty() || again.questions.size() + written.skipped.size() != kept.questions.size())
        std::abort();
    QSet<int> skippedLines;
    for (const LineRemark &skipped : written.skipped)
        skippedLines.insert(skipped.line);
    qsizetype next = 0;
    for (const Question &question : kept.questions) {
        if (skippedLines.contains(question.question.line))
            continue;
        if (!sameQuestion(question, again.questions[next++]))
            std::abort();
    }
}

// A test file that was written loads, and talmir-check finds nothing wrong with it but what the
// conversion said: broken UTF-8 in the input stays broken in the result.
void checkWrittenTestFile(const Conversion &conversion)
{
    const QString brokenUtf8 = CheckTexts::BrokenUtf8.in(ToolLanguage::English);
    const bool toldBroken = std::any_of(conversion.messages.cbegin(), conversion.messages.cend(),
                                        [&](const QString &message) { return message.endsWith(brokenUtf8); });
    const FileCheck check = checkTestBytes(conversion.output, {}, Edition::Timed, ToolLanguage::English);
    if (!check.loads)
        std::abort();
    for (const CheckProblem &problem : check.problems) {
        if (problem.severity != CheckProblem::Severity::Note &&
            !(toldBroken && problem.message == brokenUtf8))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QuestionFileText file = splitQuestionFile(bytes);
    const QuestionBank bank = read(file.lines);
    checkSound(bank, file.lines.size());
    checkRoundTrip(bank);

    ConversionRequest request;
    request.from = Format;
    request.thresholds = std::array<int, 3>{50, 70, 85};
    request.minutes = 30;
    request.language = ToolLanguage::English;
    const Conversion conversion = convertQuestions(bytes, request);
    if (conversion.status != ToolExit::Failed)
        checkWrittenTestFile(conversion);
    return 0;
}
