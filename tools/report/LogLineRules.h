#pragma once

#include "LogLineReader.h"
#include "ResultsLogFormat.h"

#include <QDate>
#include <QTime>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The rules a results log line keeps beyond JSON's grammar, in one place for the two readers of
// LogLineReader: the one for the layout the programs write and the one for any JSON.
namespace LogLineRules {

// A hand-edited or re-exported percent may be written with fewer digits than the programs write.
inline constexpr double PercentTolerance = 1e-6;

// Inline, as the reader of the programs' layout asks them of every answer.
inline bool isWhole(double value, double low, double high)
{
    return value >= low && value <= high && value == static_cast<double>(static_cast<int>(value));
}

bool isSha256(std::string_view text);

inline bool isAnswerLetter(char c)
{
    return c >= ResultsLogFormat::AnswerLetters.front() && c <= ResultsLogFormat::AnswerLetters.back();
}

inline bool isPercent(double value)
{
    return value >= 0 && value <= 100;
}

inline bool isGrade(double value)
{
    return isWhole(value, 2, 5);
}

// A count of questions or of correct answers.
inline bool isQuestionCount(double value)
{
    return isWhole(value, 0, ResultsLogFormat::MaxQuestionCount);
}

// A question's place in its test, from 1.
inline bool isQuestionNumber(double value)
{
    return isWhole(value, 1, ResultsLogFormat::MaxQuestionCount);
}

// A logged time as the logging computer's clock showed it: its date and its time of day.
struct LocalTime
{
    QDate date;
    QTime time;
};

// The date and time of an ISO 8601 local time "YYYY-MM-DDTHH:MM:SS", with an optional fraction of a
// second and an optional offset ("Z" or "+HH:MM"); an invalid date when the text is anything else.
LocalTime isoLocalTime(std::string_view text);

// The texts of a line as it holds them (UTF-8).
struct LineTexts
{
    std::string_view testName;
    std::string_view sha256;
    std::string_view host;
    std::string_view pupilClass;
    std::string_view pupilLetter;
    std::string_view pupilName;
    std::string_view pupilSchool;
    std::string_view finished; // empty for none
    std::string_view started;  // empty for none
    std::string_view shown;    // of a start; empty for none
};

// Puts the texts into `run`: the hash (in lower case), and the QStrings or the bytes as `texts` asks.
void setRunTexts(LoggedRun &run, const LineTexts &line, RunTexts texts);

// The totals a line states, to be checked against its answers.
struct LineTotals
{
    double questions = 0;
    std::array<double, 3> thresholds{};
    double correct = 0;
    double percent = 0;
    double grade = 0;
};

// Whether each of the `questions` is answered once: the place of the first answer whose question
// lies beyond the test or comes a second time, or the number of answers when that is not the
// number of questions; none when all is well.
std::optional<std::size_t> misplacedAnswer(const std::vector<LoggedAnswer> &answers, int questions);

// The first total that does not follow from the answers, each question answered once: "correct"
// above the questions is a BadValue, the rest disagree (TotalsDisagree).
std::optional<LogLineFault> totalsFault(const std::vector<LoggedAnswer> &answers, const LineTotals &totals);

} // namespace LogLineRules
