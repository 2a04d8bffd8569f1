#pragma once

#include "LogLineReader.h"

#include <QDate>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The rules a results log line keeps beyond JSON's grammar, in one place for the two readers of
// LogLineReader: the one for the layout the programs write and the one for any JSON.
namespace LogLineRules {

// A hand-edited or re-exported percent may be written with fewer digits than the programs write.
inline constexpr double PercentTolerance = 1e-6;

bool isWhole(double value, double low, double high);
bool isSha256(std::string_view text);
bool isAnswerLetter(char c);
bool isPercent(double value);
bool isGrade(double value);
// A count of questions or of correct answers.
bool isQuestionCount(double value);
// A question's place in its test, from 1.
bool isQuestionNumber(double value);

// The date of an ISO 8601 local time "YYYY-MM-DDTHH:MM:SS", with an optional fraction of a second
// and an optional offset ("Z" or "+HH:MM"); invalid when the text is anything else.
QDate isoDate(std::string_view text);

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
