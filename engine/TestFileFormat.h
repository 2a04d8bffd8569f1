#pragma once

#include "Edition.h"
#include "NumericValue.h"
#include "SlotTable.h"

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

// The layout of a test file. The loader, the stepping through the questions, the windows and
// talmir-check all read the file by these rules, so each rule is written here once.
//
// A file is a run of question records followed by a trailer. A record is seven lines:
//   key line      the number 1 to 5 of the correct answer
//   question      the question text
//   answers A-E   one line each; D and E may be the no-answer mark
// The trailer holds the thresholds for the grades 3, 4 and 5 and, in the timed edition, the
// minutes of the countdown; only the first two characters of each trailer line count.
namespace TestFileFormat {

inline constexpr int OptionCount = 5; // answers A to E, one answer button each

// Offsets from a record's key line.
inline constexpr int QuestionOffset = 1;
inline constexpr int FirstAnswerOffset = 2;
inline constexpr int LinesPerQuestion = FirstAnswerOffset + OptionCount;

// Answers from D on (option index 3) may be left out by writing the no-answer mark on their line.
inline constexpr int FirstOmissibleOption = 3;
inline constexpr QStringView NoAnswerMark = u"н";

// Whether option `option` (0 for A) is shown for the answer line `answer`: A to C always, D and E
// unless the line is exactly the no-answer mark.
inline bool isShown(int option, QStringView answer)
{
    return option < FirstOmissibleOption || answer != NoAnswerMark;
}

// The options known to be shown without their lines: A to C.
inline constexpr std::array<bool, OptionCount> AlwaysShownOptions = [] {
    std::array<bool, OptionCount> shown{};
    for (int option = 0; option < FirstOmissibleOption; ++option)
        shown[std::size_t(option)] = true;
    return shown;
}();

// The option (0 for A) that a key line's numeric value names: a whole number from 1 to 5. Any other
// value names none, and the answer chosen never matches it.
inline std::optional<int> keyedOption(double key)
{
    if (!(key >= 1 && key <= OptionCount) || key != std::floor(key))
        return std::nullopt;
    return int(key) - 1;
}

// The answer letters as the answer buttons show them: А, В and С are Cyrillic, D and E Latin.
inline constexpr std::array<QStringView, OptionCount> AnswerLetters{u"А", u"В", u"С", u"D", u"E"};

// Trailer lines: three thresholds, then the minutes in the timed edition.
inline constexpr int ThresholdCount = 3;
inline constexpr int TrailerValueWidth = 2; // characters of a trailer line that count
inline constexpr int trailerLength(Edition edition)
{
    return edition == Edition::Timed ? ThresholdCount + 1 : ThresholdCount;
}
// The trailer is found by counting from the end: its first line (from 1; 0 or less in a file
// shorter than its trailer).
inline constexpr int firstTrailerLine(int lineCount, Edition edition)
{
    return lineCount - trailerLength(edition) + 1;
}
// A trailer value: the numeric value of the line's first characters.
inline double trailerValue(QStringView line)
{
    return numericValue(line.left(TrailerValueWidth));
}

// A line count is a 16-bit number, so a longer file does not load.
inline constexpr int MaxLineCount = std::numeric_limits<qint16>::max();
// The finishing Next press reads the order slot after the last question, and the order table
// ends at slot 100.
inline constexpr int MaxQuestionCount = SlotTable<qint16>::LastSlot - 1;

} // namespace TestFileFormat
