#pragma once

#include "TestStatistics.h"
#include "ToolText.h"

#include <QString>

#include <vector>

// Which runs are of one class, the order in which classes and pupils are listed, and what a cell of
// the journal says.

// The class and letter as comparableClass compares them: "9 а", "9А" and "9A" are one class.
QString classKey(const QString &pupilClass, const QString &pupilLetter);

// Two classes by their keys: by the number they start with ("9" before "10"), then as text.
bool classBefore(const QString &keyA, const QString &keyB);

// The runs of `runs` grouped by class in class order, each class by the pupil's name in the
// alphabet of `language` (Kazakh letters where Kazakh puts them), then by the finish.
std::vector<const RunSummary *> journalOrder(const std::vector<RunSummary> &runs, ToolLanguage language);

// What a run's answer to a question was, as the journal colours it.
enum class AnswerMark
{
    Right,
    Wrong,
    NothingChosen,
    NotReached,
};

// `chosen` as RunSummary::chosen holds it, `right` the question's key ('A' to 'E', 0 unknown).
inline AnswerMark answerMark(char chosen, char right)
{
    if (chosen == NotReachedLetter)
        return AnswerMark::NotReached;
    if (chosen == NothingChosenLetter)
        return AnswerMark::NothingChosen;
    return right != 0 && chosen == right ? AnswerMark::Right : AnswerMark::Wrong;
}
