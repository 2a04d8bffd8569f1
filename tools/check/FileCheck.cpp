/*
 * Loads a test file into a fresh engine and turns what the loader left behind into a list of
 * problems. Both entry points go through checkLoad, which runs the load, keeps a thrown
 * std::exception instead of passing it on, and copies the counts, thresholds and minutes into the
 * report. Only then does Inspector read the same engine state and append its findings to that
 * report through a reference. The decoding notes follow, and a final sort puts the problems in
 * file order.
 */
#include "FileCheck.h"

#include "CheckTexts.h"
#include "Cp1251Decoder.h"
#include "LoadErrors.h"
#include "LoadingEngine.h"
#include "NumericValue.h"
#include "ReadFailureText.h"
#include "TestFileFormat.h"
#include "TestFileText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

using Severity = CheckProblem::Severity;
using namespace TestFileFormat;

// Fifteen significant digits hide the binary rounding of a double: 0.1 prints as "0.1", where
// seventeen digits would give "0.10000000000000001". A whole number such as 50 prints without a
// decimal point.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// Looks over what the program's loader left in its state, line by line.
class Inspector
{
public:
    // Keeps references to the report and the state, so both must outlive the inspector.
    Inspector(FileCheck &report, const TestState &state, ToolLanguage language)
        : m_report(report), m_state(state), m_language(language)
    {
    }

    void add(std::optional<int> line, Severity severity, const QString &message)
    {
        m_report.problems.append({line, severity, message});
    }
    QString text(const ToolText &text) const { return text.in(m_language); }

    // Works after a failed load too, on whatever records were stored by then.
    void inspectRecords()
    {
        // Lines are numbered from 1, so slot 0 holds no line and is left out before dividing. The
        // division drops an incomplete last record, which keeps every index used in inspectRecord
        // within the table.
        const int storedRecords = static_cast<int>(m_state.Lines.slotCount() - 1) / LinesPerQuestion;
        // The question count can exceed what the line table holds, so the smaller of the two
        // limits the loop.
        const int records = std::min(static_cast<int>(m_state.QuestionCount.value()), storedRecords);
        for (int k = 1; k <= records; ++k)
            inspectRecord(LinesPerQuestion * (k - 1) + 1);
    }

    void inspectTrailer(Edition edition)
    {
        if (!m_state.Threshold5.isSet())
            return; // the load ended before the trailer was read
        const int length = trailerLength(edition);
        const int first = m_state.LineCount - length + 1;
        const std::array<double, ThresholdCount> thresholds{m_state.Threshold3, m_state.Threshold4,
                                                            m_state.Threshold5};

        // The lines after the thresholds are compared with the minutes, the other value read from
        // the trailer.
        for (int i = 0; i < length; ++i)
            inspectTrailerLineLength(first + i,
                                     i < ThresholdCount ? thresholds[i] : m_state.MinutesLeft.value());
        for (int i = 0; i < ThresholdCount; ++i) {
            if (thresholds[i] < 0 || thresholds[i] > 99)
                add(lineOrNone(first + i), Severity::Warning,
                    text(CheckTexts::ThresholdOutOfRange).arg(numberText(thresholds[i])));
        }
        // Equal neighbours pass: 50, 50, 80 is accepted, while 60, 50, 80 is reported. One warning
        // names all three values, since any of them may be the mistyped one.
        if (thresholds[0] > thresholds[1] || thresholds[1] > thresholds[2])
            add(lineOrNone(first), Severity::Warning,
                text(CheckTexts::ThresholdsOutOfOrder)
                    .arg(numberText(thresholds[0]), numberText(thresholds[1]), numberText(thresholds[2])));
        // Relies on checkLoad having copied the flag into the report before the inspection starts.
        if (m_report.warning)
            add(lineOrNone(first + 2), Severity::Warning, text(CheckTexts::TrailerWarning));
        // Only the timed trailer has a fourth line, at first + 3. Here 45 passes, 0 gets its own
        // message, and both -5 and 0.5 fall to the second one, 0.5 because its floor is 0.
        if (edition == Edition::Timed) {
            const double minutes = m_state.MinutesLeft.value();
            if (minutes == 0)
                add(lineOrNone(first + 3), Severity::Warning, text(CheckTexts::NoMinutes));
            else if (minutes < 0 || minutes != std::floor(minutes))
                add(lineOrNone(first + 3), Severity::Warning,
                    text(CheckTexts::MinutesBelowOneStep).arg(numberText(minutes)));
        }
        inspectTrailerPlace(length);
    }

private:
    // A computed line number below 1 stands for no line, so the problem is then reported against
    // the whole file.
    std::optional<int> lineOrNone(int line) const
    {
        return line >= 1 ? std::optional<int>(line) : std::nullopt;
    }

    // `keyLine` is the record's first line, and the other lines are found by fixed offsets from
    // it. The caller must make sure that the whole record is within the table.
    void inspectRecord(int keyLine)
    {
        const QString &key = m_state.Lines[keyLine];
        const double value = numericValue(key);
        // `keyed` counts options from 0, so it serves directly as an offset to the answer line and
        // as an index into AnswerLetters. It stays in scope in the else branch, where it is known
        // to hold a value.
        if (const std::optional<int> keyed = keyedOption(value); !keyed) {
            add(keyLine, Severity::Warning, text(CheckTexts::KeyNotOneToFive).arg(key, numberText(value)));
        } else if (!isShown(*keyed, m_state.Lines[keyLine + FirstAnswerOffset + *keyed])) {
            add(keyLine, Severity::Warning,
                text(CheckTexts::KeyPointsAtMissingAnswer).arg(numberText(value), AnswerLetters[*keyed]));
        }

        if (m_state.Lines[keyLine + QuestionOffset].trimmed().isEmpty())
            add(keyLine + QuestionOffset, Severity::Warning, text(CheckTexts::EmptyQuestion));
        for (int answer = 0; answer < OptionCount; ++answer) {
            const int line = keyLine + FirstAnswerOffset + answer;
            const QString &answerText = m_state.Lines[line];
            if (answerText.trimmed().isEmpty())
                add(line, Severity::Warning, text(CheckTexts::EmptyAnswer).arg(AnswerLetters[answer]));
            else if (answer >= FirstOmissibleOption && answerText != NoAnswerMark &&
                     looksLikeNoAnswerMark(answerText))
                add(line, Severity::Warning, text(CheckTexts::NoAnswerVariant).arg(answerText));
        }
    }

    // "н" with blanks around it, a capital Н, or the Latin look-alike H.
    static bool looksLikeNoAnswerMark(const QString &answer)
    {
        const QString bare = answer.trimmed();
        return bare == u"н" || bare == u"Н" || bare == u"H" || bare == u"h";
    }

    // Only the first two characters of a trailer line count, so "100" reads as 10.
    void inspectTrailerLineLength(int line, double value)
    {
        // The lower bound is tested first because `line` may be zero or negative in a short file,
        // and must not be used as an index then.
        if (line < 1 || m_state.Lines[line].size() <= TrailerValueWidth)
            return;
        const QString &whole = m_state.Lines[line];
        add(line, Severity::Warning,
            text(CheckTexts::TrailerLineTooLong)
                .arg(whole, whole.left(TrailerValueWidth), numberText(value)));
    }

    // Lines past the trailer push it down: empty lines at the end, or records and trailer that
    // do not add up.
    void inspectTrailerPlace(int length)
    {
        const int lineCount = m_state.LineCount;
        const int wholeRecordLines = LinesPerQuestion * static_cast<int>(m_state.QuestionCount.value());
        const int rest = lineCount - wholeRecordLines;
        if (rest == length)
            return; // an empty last line is then the trailer's own, and reads as 0
        // When no line follows the records there is none to point at, so 0 is passed and
        // lineOrNone turns it into no line.
        add(lineOrNone(wholeRecordLines + 1 <= lineCount ? wholeRecordLines + 1 : 0), Severity::Warning,
            text(CheckTexts::TrailerMisplaced)
                .arg(countText(rest, CheckTexts::Lines, m_language),
                     countText(length, CheckTexts::Lines, m_language)));
        // Walks up from the last line and stops at the first one with text, so blank lines further
        // up are not reported here.
        for (int line = lineCount; line >= 1 && m_state.Lines[line].trimmed().isEmpty(); --line)
            add(line, Severity::Warning, text(CheckTexts::LineAfterTrailer));
    }

    FileCheck &m_report;
    const TestState &m_state;
    ToolLanguage m_language;
};

// Why the loader stopped, from the error it raised and the state it left.
QString failureReason(const std::exception_ptr &failure, const TestState &state, ToolLanguage language)
{
    try {
        std::rethrow_exception(failure);
    } catch (const FileOpenError &error) {
        if (error.failure() == OrdinaryFile::Failure::TooLarge)
            return CheckTexts::TooLarge.in(language).arg(MaxTestFileBytes / (1024 * 1024));
        return CheckTexts::CannotOpen.in(language).arg(
            readFailureText(error.failure(), error.reason(), MaxTestFileBytes, language));
    } catch (const DecodingError &) {
        return CheckTexts::CannotDecode.in(language);
    } catch (const OverflowError &) {
        return CheckTexts::TooManyLines.in(language).arg(state.LineCounter.value());
    } catch (const RefusedTestError &error) {
        if (error.reason() == RefusedTestError::Reason::NoQuestion)
            return CheckTexts::NoQuestion.in(language);
        // The count comes from the error, not from `state`, because a refused file has stored
        // nothing there.
        return CheckTexts::TooManyQuestions.in(language).arg(error.lineCount() / LinesPerQuestion);
    } catch (const IndexError &) {
        // A file long enough to hold a trailer fails only where the question-start table runs out.
        return CheckTexts::TooManyQuestions.in(language).arg(numberText(state.QuestionCount));
    } catch (const std::exception &error) {
        return CheckTexts::CannotOpen.in(language).arg(QString::fromLocal8Bit(error.what()));
    }
}

// The line-end and encoding mends that the loader applied, as notes, and a UTF-8 file it could not
// mend.
void addDecodingNotes(FileCheck &report, const TestEngine &engine, ToolLanguage language)
{
    const TestFileMends &mends = engine.fileMends();
    // With a single line there is no line end between lines to remark on, so the note is left out.
    if (mends.endsLinesAtLineFeed && engine.state().LineCounter > 1)
        report.problems.append({std::nullopt, Severity::Note, CheckTexts::LineFeedsOnly.in(language)});
    if (mends.decodedAsUtf8)
        report.problems.append({std::nullopt, Severity::Note, CheckTexts::Utf8.in(language)});
    // Not a mend but its failure: the pupil would see garbled Cyrillic.
    if (mends.brokenUtf8Line > 0)
        report.problems.append(
            {mends.brokenUtf8Line, Severity::Warning, CheckTexts::BrokenUtf8.in(language)});
}

int sortKey(const CheckProblem &problem)
{
    if (problem.line)
        return *problem.line;
    return problem.severity == Severity::Note ? std::numeric_limits<int>::max() : 0;
}

} // namespace

ToolExit FileCheck::exitStatus() const
{
    if (!loads)
        return ToolExit::Failed;
    // Notes alone do not count as remarks, so a file that loads with only a UTF-8 note still ends
    // as Done.
    for (const CheckProblem &problem : problems) {
        if (problem.severity != Severity::Note)
            return ToolExit::Remarks;
    }
    return ToolExit::Done;
}

namespace {

// Looks over what `load` leaves in a fresh engine.
FileCheck checkLoad(const QString &file, Edition edition, ToolLanguage language,
                    const std::function<void(TestEngine &)> &load)
{
    FileCheck report;
    report.file = file;
    report.edition = edition;

    // A new engine for each check, so that no state carries over from one file to the next.
    LoadingEngine loading(edition);
    TestEngine &engine = loading.engine;
    std::exception_ptr failure;
    std::optional<int> refusedLineCount; // a refused file is turned away before any of it is stored
    try {
        load(engine);
        report.loads = true;
    } catch (const RefusedTestError &refused) {
        // The line count must be taken here, while the exception still has its own type; `failure`
        // keeps it only as a std::exception_ptr.
        refusedLineCount = refused.lineCount();
        failure = std::current_exception();
    } catch (const std::exception &) {
        failure = std::current_exception();
    }

    const TestState &state = engine.state();
    // A file too long for a line count has none: the count is where reading stopped.
    const bool overflowed = state.LineCounter > MaxLineCount;
    // Three sources in order: the refusal's own count, the counter where an overlong file stopped
    // the reading, and otherwise LineCount.
    report.lines =
        refusedLineCount.value_or(overflowed ? int(state.LineCounter.value()) : int(state.LineCount));
    report.questions = refusedLineCount ? *refusedLineCount / LinesPerQuestion
                                        : static_cast<int>(state.QuestionCount.value());
    report.threshold3 = state.Threshold3;
    report.threshold4 = state.Threshold4;
    report.threshold5 = state.Threshold5;
    report.minutes = state.MinutesLeft;
    report.warning = loading.controls.trailerWarningShown;

    Inspector inspector(report, state, language);
    if (failure)
        inspector.add(std::nullopt, Severity::Error, failureReason(failure, state, language));
    inspector.inspectRecords();
    inspector.inspectTrailer(edition);
    // The sort is stable, so problems on the same line keep the order in which they were added.
    // The load error is added first and therefore leads the problems without a line.
    addDecodingNotes(report, engine, language);
    // In the order of the file: what concerns the whole file first, the notes last.
    std::stable_sort(report.problems.begin(), report.problems.end(),
                     [](const CheckProblem &a, const CheckProblem &b) { return sortKey(a) < sortKey(b); });
    return report;
}

} // namespace

FileCheck checkTestFile(const QString &file, Edition edition, ToolLanguage language)
{
    // `load` is called before checkLoad returns, so the captured references are still valid.
    return checkLoad(file, edition, language, [&](TestEngine &engine) { engine.loadTestFileOrThrow(file); });
}

FileCheck checkTestBytes(const QByteArray &bytes, const QString &name, Edition edition, ToolLanguage language)
{
    return checkLoad(name, edition, language,
                     [&](TestEngine &engine) { engine.loadTestBytesOrThrow(bytes, name); });
}
