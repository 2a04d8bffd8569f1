#pragma once

#include "TestFileFormat.h"

#include <QtGlobal>

#include <array>
#include <vector>

// The answers counted per question: A to E, then nothing chosen.
inline constexpr int NothingChosen = TestFileFormat::OptionCount;
inline constexpr int ChoiceSlots = NothingChosen + 1;

// How the runs of one score group answered a question.
struct ScoreGroup
{
    qint64 size = 0;
    std::array<qint64, ChoiceSlots> chosen{}; // A to E, nothing chosen
};

// Five groups from the weakest fifth of the runs to the strongest.
inline constexpr int ScoreGroupCount = 5;
using ScoreGroups = std::array<ScoreGroup, ScoreGroupCount>;

// Whether the share of a group choosing the answer in `slot` is higher in the strongest group that
// has runs than in the weakest one: what the right answer should do, and a wrong one should not.
bool rises(const ScoreGroups &groups, int slot);

// Per question, the answers chosen by runs of each total of the other questions ("the rest"), so
// that the runs can be put into fifths by their rest once all are in. The memory is questions² ×
// answers, whatever the number of runs.
//
// A run's group is the fifth of the runs, ranked by their rest, in which the middle of its rank
// falls; runs with the same rest share a group, so the groups may differ in size.
class ScoreGroupCounter
{
public:
    explicit ScoreGroupCounter(int questions);

    // An answer of a run to the question (from 0), the run's total on the other questions and the
    // slot of the answer (A to E, NothingChosen); a question it never reached counts in no group.
    void addAnswer(int question, int rest, int slot) { ++m_counts[index(question, rest, slot)]; }
    void join(const ScoreGroupCounter &later);

    ScoreGroups groups(int question) const; // question from 0

private:
    std::size_t index(int question, int rest, int slot) const
    {
        return static_cast<std::size_t>((question * m_questions + rest) * ChoiceSlots + slot);
    }

    int m_questions;
    std::vector<qint64> m_counts; // [question][rest 0 … questions − 1][slot]
};
