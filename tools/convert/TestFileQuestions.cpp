/*
 * Reads a test file back into a question bank by loading it into the program's engine and walking
 * the loaded lines. Each record yields either a question or a skipped remark, and the trailer's
 * numbers are taken from the engine's state. Both public functions load the bytes afresh and look
 * at the state only once loading has succeeded.
 */
#include "TestFileQuestions.h"

#include "ConvertTexts.h"
#include "KazakhPlacement.h"
#include "LoadingEngine.h"
#include "NumericValue.h"
#include "TestFileFormat.h"

namespace {

using namespace TestFileFormat;

QString textOf(const TestState &state, int line)
{
    return cleanText(fromKazakhPlacement(state.Lines[line]));
}

// `keyLine` is the record's first line, and the question and answers are found at fixed distances
// from it. Options count from 0 here, as in AnswerLetters.
void readRecord(const TestState &state, int keyLine, QuestionBank &bank)
{
    const QString keyText = state.Lines[keyLine];
    const std::optional<int> keyed = keyedOption(numericValue(keyText));
    const auto isAnswer = [&](int option) {
        return isShown(option, state.Lines[keyLine + FirstAnswerOffset + option]);
    };
    if (!keyed) {
        bank.skipped.append({keyLine, ConvertTexts::KeyNotOneToFive, cleanText(keyText)});
        return;
    }
    const int rightOption = *keyed;
    // Checked before the question is built, so that `right` below is sure to be set from an answer
    // that is kept.
    if (!isAnswer(rightOption)) {
        bank.skipped.append(
            {keyLine, ConvertTexts::KeyPointsAtNoAnswer, AnswerLetters[rightOption].toString()});
        return;
    }
    Question question;
    question.question = {textOf(state, keyLine + QuestionOffset), keyLine + QuestionOffset};
    for (int option = 0; option < OptionCount; ++option) {
        if (!isAnswer(option))
            continue;
        // Left-out options shift the index. If D is left out and the key points at E, option 4,
        // three answers are already stored and `right` becomes 3.
        if (option == rightOption)
            question.right = question.answers.size();
        const int line = keyLine + FirstAnswerOffset + option;
        question.answers.append({textOf(state, line), line});
    }
    bank.questions.append(std::move(question));
}

} // namespace

namespace {

// The program's engine, with the test's bytes loaded as a pupil's Open would load them.
class LoadedTest
{
public:
    // A standard exception from the loader is not passed on; it only leaves loaded() false. The
    // flag is set after the call returns, so a load broken off halfway does not count.
    LoadedTest(const QByteArray &bytes, Edition edition) : m_loading(edition)
    {
        try {
            m_loading.engine.loadTestBytesOrThrow(bytes, QString());
            m_loaded = true;
        } catch (const std::exception &) {
        }
    }

    bool loaded() const { return m_loaded; }
    const TestState &state() const { return m_loading.engine.state(); }

private:
    LoadingEngine m_loading;
    bool m_loaded = false;
};

} // namespace

TestFileQuestions readTestFileQuestions(const QByteArray &bytes, Edition edition)
{
    TestFileQuestions file;
    const LoadedTest test(bytes, edition);
    if (!test.loaded())
        return file;
    const TestState &state = test.state();
    for (int k = 0; k < static_cast<int>(state.QuestionCount.value()); ++k)
        readRecord(state, LinesPerQuestion * k + 1, file.bank);
    // The engine's values are rounded to the nearest whole number, not cut off.
    file.trailer.thresholds = {static_cast<int>(std::lround(state.Threshold3.value())),
                               static_cast<int>(std::lround(state.Threshold4.value())),
                               static_cast<int>(std::lround(state.Threshold5.value()))};
    file.trailer.minutes = static_cast<int>(std::lround(state.MinutesLeft.value()));
    return file;
}

std::optional<QStringList> loadedTestFileLines(const QByteArray &bytes, Edition edition)
{
    const LoadedTest test(bytes, edition);
    if (!test.loaded())
        return std::nullopt;
    QStringList lines;
    for (int line = 1; line <= test.state().LineCount; ++line)
        lines.append(test.state().Lines[line]);
    return lines;
}
