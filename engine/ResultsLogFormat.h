#pragma once

#include "ResultsFolderLayout.h"
#include "TestFileFormat.h"

#include <QLatin1StringView>
#include <QString>

#include <array>

// The layout of the results folder (ResultsFolderLayout, beneath the engine) and of a line of its
// logs. Both programs write it and talmir-report reads it, so each name is written here once.
//
// A line is one JSON object (UTF-8, ended by LF) with these keys; the programs write the keys of
// each object in the order of their names.
//
// Two kinds of line: the finish of a run (no "kind"; every key below but Kind and Shown), and its
// start, written when the first question is shown ("kind": "start"; Version, Kind, Edition,
// Language, Host, Test, Pupil, Started and Shown). A start belongs to the finish with the same host,
// test hash and "started".
namespace ResultsLogFormat {

inline constexpr int Version = 1;

namespace Key {
inline constexpr QLatin1StringView Version{"v"};
inline constexpr QLatin1StringView Edition{"edition"};
inline constexpr QLatin1StringView Language{"language"};
inline constexpr QLatin1StringView Host{"host"};
inline constexpr QLatin1StringView Test{"test"};
inline constexpr QLatin1StringView Pupil{"pupil"};
inline constexpr QLatin1StringView Kind{"kind"};       // StartKind in a start line; finish lines have none
inline constexpr QLatin1StringView Started{"started"}; // when the program started
inline constexpr QLatin1StringView Shown{"shown"};     // start lines: when the first question was shown
inline constexpr QLatin1StringView Finished{"finished"};
inline constexpr QLatin1StringView ByTime{"by_time"};
inline constexpr QLatin1StringView Correct{"correct"};
inline constexpr QLatin1StringView Percent{"percent"};
inline constexpr QLatin1StringView Grade{"grade"};
inline constexpr QLatin1StringView Answers{"answers"};
} // namespace Key

// The members of "test".
namespace TestKey {
inline constexpr QLatin1StringView Name{"name"};
inline constexpr QLatin1StringView Sha256{"sha256"};
inline constexpr QLatin1StringView Questions{"questions"};
inline constexpr QLatin1StringView Thresholds{"thresholds"}; // for the grades 3, 4 and 5
inline constexpr QLatin1StringView Minutes{"minutes"};       // null in the untimed edition
} // namespace TestKey

// The members of "pupil", as typed.
namespace PupilKey {
inline constexpr QLatin1StringView Class{"class"};
inline constexpr QLatin1StringView Letter{"letter"};
inline constexpr QLatin1StringView Name{"name"};
inline constexpr QLatin1StringView School{"school"};
} // namespace PupilKey

// The members of each element of "answers", one per question in the order shown.
namespace AnswerKey {
inline constexpr QLatin1StringView Question{"q"}; // the question's place in the test file, from 1
inline constexpr QLatin1StringView Right{"right"};
inline constexpr QLatin1StringView Chosen{"chosen"};
inline constexpr QLatin1StringView Correct{"correct"};
} // namespace AnswerKey

inline constexpr QLatin1StringView StartKind{"start"};

inline constexpr QLatin1StringView Timed{"timed"};
inline constexpr QLatin1StringView Untimed{"untimed"};
inline constexpr QLatin1StringView Kazakh{"kk"};
inline constexpr QLatin1StringView Russian{"ru"};

// "right" and "chosen" name options 1 to 5 by Latin letters, unlike the buttons' Cyrillic А, В, С;
// null stands for no option.
inline constexpr std::array<char, TestFileFormat::OptionCount> AnswerLetters{'A', 'B', 'C', 'D', 'E'};

// The letter of option `option` (0 to 4).
inline constexpr char answerLetter(int option)
{
    return AnswerLetters[static_cast<std::size_t>(option)];
}

inline constexpr int MaxQuestionCount = TestFileFormat::MaxQuestionCount;
inline constexpr int Sha256Digits = 64;

using ResultsFolderLayout::logName;
using ResultsFolderLayout::LogPattern;
using ResultsFolderLayout::LogSuffix;
using ResultsFolderLayout::testCopyName;
using ResultsFolderLayout::TestsFolder;

} // namespace ResultsLogFormat
