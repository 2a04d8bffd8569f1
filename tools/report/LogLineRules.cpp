/*
 * Checks a results log line's hash, times, answers and totals, and copies its texts into a run.
 * The functions keep no state between calls and hand failures back as values: an invalid date, the
 * place of an answer, or a fault with its key. Order matters for the answers: totalsFault counts
 * the correct ones without looking at question numbers, so misplacedAnswer has to pass first.
 */
#include "LogLineRules.h"

#include "GradeRule.h"
#include "ResultsLogFormat.h"

#include <QTime>

#include <algorithm>
#include <cmath>

using namespace ResultsLogFormat;

namespace {

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Two to four digits at `text[at]` as a number, or -1.
int digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

namespace LogLineRules {

bool isSha256(std::string_view text)
{
    return text.size() == Sha256Digits && std::all_of(text.begin(), text.end(), isHex);
}

LocalTime isoLocalTime(std::string_view text)
{
    // False past the end of the text, so a short text fails the separator checks instead of being
    // read out of bounds.
    const auto is = [&](std::size_t at, char c) { return at < text.size() && text[at] == c; };
    if (!is(4, '-') || !is(7, '-') || !is(10, 'T') || !is(13, ':') || !is(16, ':'))
        return {};
    const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    // The seconds end at index 18, so a fraction, an offset or the end of the text comes next.
    std::size_t at = 19;
    if (is(at, '.')) {
        do
            ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9');
        // Still at 20 means that no digit followed the dot, as in "12:30:05.".
        if (at == 20)
            return {};
    }
    if (at == text.size())
        return {date, time};
    if (is(at, 'Z'))
        return at + 1 == text.size() ? LocalTime{date, time} : LocalTime{};
    // The offset is checked but not applied, as the clock time is what is wanted. QTime serves as
    // the range check: "+02:00" passes, "+24:00" does not.
    if ((is(at, '+') || is(at, '-')) && at + 6 == text.size() && is(at + 3, ':') &&
        QTime(digitsAt(text, at + 1, 2), digitsAt(text, at + 4, 2)).isValid())
        return {date, time};
    return {};
}

void setRunTexts(LoggedRun &run, const LineTexts &line, RunTexts texts)
{
    // The runs of a log are mostly of one test: its hash is made once.
    if (QByteArrayView(run.sha256) != QByteArrayView(line.sha256.data(), qsizetype(line.sha256.size())))
        run.sha256 = QByteArray(line.sha256.data(), static_cast<qsizetype>(line.sha256.size())).toLower();
    run.texts = texts;
    // This branch leaves the QStrings as they were, so in a reused run they may belong to an
    // earlier line; `run.texts` tells which set was filled.
    if (texts == RunTexts::BytesOnly) {
        run.testNameBytes = line.testName;
        run.pupilClassBytes = line.pupilClass;
        run.pupilLetterBytes = line.pupilLetter;
        run.hostBytes = line.host;
        run.startedBytes = line.started;
        run.shownBytes = line.shown;
        return;
    }
    const auto textOf = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    run.testName = textOf(line.testName);
    run.host = textOf(line.host);
    run.pupilClass = textOf(line.pupilClass);
    run.pupilLetter = textOf(line.pupilLetter);
    run.pupilName = textOf(line.pupilName);
    run.pupilSchool = textOf(line.pupilSchool);
    run.finished = textOf(line.finished);
    run.started = textOf(line.started);
    run.shown = textOf(line.shown);
}

std::optional<std::size_t> misplacedAnswer(const std::vector<LoggedAnswer> &answers, int questions)
{
    // Indexed by question number, hence the extra slot. Numbers must not be negative, nor
    // `questions` above MaxQuestionCount.
    std::array<bool, MaxQuestionCount + 1> seen{};
    for (std::size_t index = 0; index < answers.size(); ++index) {
        const int q = answers[index].question;
        if (q > questions || seen[static_cast<std::size_t>(q)])
            return index;
        seen[static_cast<std::size_t>(q)] = true;
    }
    // Numbers are now distinct and within the test, so only a gap is left to find: answers 1 and 3
    // of three questions give 2, one past the last index.
    if (answers.size() != static_cast<std::size_t>(questions))
        return answers.size();
    return std::nullopt;
}

std::optional<LogLineFault> totalsFault(const std::vector<LoggedAnswer> &answers, const LineTotals &totals)
{
    if (totals.correct > totals.questions)
        return LogLineFault{LogLineFault::BadValue, Key::Correct};
    const auto correct = std::count_if(answers.begin(), answers.end(),
                                       [](const LoggedAnswer &answer) { return answer.correct; });
    const double percent = GradeRule::percentOf(static_cast<double>(correct), totals.questions);
    if (totals.correct != static_cast<double>(correct))
        return LogLineFault{LogLineFault::TotalsDisagree, Key::Correct};
    // Against 66.666666..., a logged 66.666667 is about 3.3e-7 off and passes; 66.67 is about
    // 0.0033 off and fails.
    if (std::abs(totals.percent - percent) > PercentTolerance)
        return LogLineFault{LogLineFault::TotalsDisagree, Key::Percent};
    // Graded from the recomputed percent, so rounding in the logged one cannot carry it over a
    // threshold.
    if (totals.grade !=
        GradeRule::gradeOf(percent, totals.thresholds[0], totals.thresholds[1], totals.thresholds[2]))
        return LogLineFault{LogLineFault::TotalsDisagree, Key::Grade};
    return std::nullopt;
}

} // namespace LogLineRules
