#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <string_view>
#include <vector>

// One answer of a logged run: the question's place in the test file (1 for the first record), its
// right answer and the answer chosen as letters 'A' to 'E', 0 where the log holds null.
struct LoggedAnswer
{
    int question = 0;
    char right = 0;
    char chosen = 0;
    bool correct = false; // right known and chosen the same; the line's own "correct" is not taken

    bool operator==(const LoggedAnswer &) const = default;
};

// Which texts of a line a reader makes QStrings of: all of them, or none, for a report that shows
// no run's texts (the bytes below serve it).
enum class RunTexts
{
    All,
    BytesOnly,
};

// One finished test as a line of the results log holds it: what the report needs of it. The line
// of a run's start fills `start`, the test, the host, the pupil, `started` and `shown` alone.
struct LoggedRun
{
    bool start = false; // the line of a start: the first question shown, no answers yet
    QByteArray sha256;  // 64 lower-case hex digits
    QString testName;
    int questions = 0;
    QString host;
    QString pupilClass;
    QString pupilLetter;
    QString pupilName;
    QString pupilSchool;
    QDate finishedDate; // the finishing computer's local date; invalid when the log holds none
    QTime finishedTime; // and its clock time
    QString finished;   // as logged, empty for none
    int grade = 0;
    double percent = 0;
    QString started; // when the program started, as logged (empty for none): pairs a start with its finish
    QString shown;   // a start: when the first question was shown, as logged
    QDate shownDate; // its date, invalid when the log holds none
    QTime shownTime; // and its clock time
    int minutes = 0; // a start of a timed test: its minutes, which end it by themselves
    bool byTime = false;               // the time ran out before the pupil finished
    std::vector<LoggedAnswer> answers; // in the order they were shown, one per question
    // With RunTexts::BytesOnly, in place of the QStrings: the test's name, the class and the letter
    // as the line holds them (UTF-8), valid until its reader reads another line. A report tells
    // classes apart by them, and makes QStrings of them only for a test or class it meets first.
    RunTexts texts = RunTexts::All;
    std::string_view testNameBytes;
    std::string_view pupilClassBytes;
    std::string_view pupilLetterBytes;
    std::string_view hostBytes; // which, with `started`, tell a run's start and finish apart
    std::string_view startedBytes;
    std::string_view shownBytes; // of a start, which tells two starts of one session apart

    bool operator==(const LoggedRun &) const = default;
};

// How many of `run`'s answers, in the order shown, the pupil reached: a run that the time ended
// never reached the questions after the last one it answered.
inline std::size_t reachedAnswers(const LoggedRun &run)
{
    if (!run.byTime)
        return run.answers.size();
    std::size_t reached = run.answers.size();
    while (reached > 0 && !run.answers[reached - 1].chosen)
        --reached;
    return reached;
}
