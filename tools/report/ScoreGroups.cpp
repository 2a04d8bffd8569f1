/*
 * Sorts the runs that reached a question into fifths by their total on the other questions, and
 * compares how often the weakest and the strongest fifth chose an answer. The counter holds only
 * counts per question, rest and slot, which join adds up cell by cell for counters of equal size.
 * The groups are worked out afresh on each call, so they reflect the answers added so far.
 */
#include "ScoreGroups.h"

#include <algorithm>

ScoreGroupCounter::ScoreGroupCounter(int questions)
    : m_questions(questions), m_counts(static_cast<std::size_t>(questions * questions * ChoiceSlots))
{
}

void ScoreGroupCounter::join(const ScoreGroupCounter &later)
{
    for (std::size_t i = 0; i < m_counts.size(); ++i)
        m_counts[i] += later.m_counts[i];
}

ScoreGroups ScoreGroupCounter::groups(int question) const
{
    const auto at = [&](int rest, int slot) { return m_counts[index(question, rest, slot)]; };
    std::vector<qint64> ofRest(static_cast<std::size_t>(m_questions));
    qint64 runs = 0;
    for (int rest = 0; rest < m_questions; ++rest) {
        for (int slot = 0; slot < ChoiceSlots; ++slot)
            ofRest[static_cast<std::size_t>(rest)] += at(rest, slot);
        runs += ofRest[static_cast<std::size_t>(rest)];
    }
    ScoreGroups groups{};
    qint64 below = 0;
    for (int rest = 0; rest < m_questions; ++rest) {
        const qint64 here = ofRest[static_cast<std::size_t>(rest)];
        // Rests that no run has are passed over; with no runs at all this also keeps the division
        // by `runs` from being reached.
        if (here == 0)
            continue;
        // The middle of the ranks below + 1 … below + here, as a share of the runs, times five.
        const auto group = static_cast<std::size_t>(
            std::min<qint64>(ScoreGroupCount - 1, (2 * below + here) * ScoreGroupCount / (2 * runs)));
        // With 3, 4 and 3 runs at three rising rests, the groups are 3 * 5 / 20 = 0, 10 * 5 / 20 =
        // 2 and 17 * 5 / 20 = 4, and groups 1 and 3 stay empty.
        groups[group].size += here;
        for (int slot = 0; slot < ChoiceSlots; ++slot)
            groups[group].chosen[static_cast<std::size_t>(slot)] += at(rest, slot);
        below += here;
    }
    return groups;
}

bool rises(const ScoreGroups &groups, int slot)
{
    const auto share = [&](const ScoreGroup &group) {
        return static_cast<double>(group.chosen[static_cast<std::size_t>(slot)]) /
               static_cast<double>(group.size);
    };
    const auto weakest =
        std::find_if(groups.begin(), groups.end(), [](const ScoreGroup &g) { return g.size > 0; });
    const auto strongest =
        std::find_if(groups.rbegin(), groups.rend(), [](const ScoreGroup &g) { return g.size > 0; });
    // With no runs, or all of them in one group, there is nothing to compare. The first test must
    // come first, as neither iterator may be dereferenced when every group is empty.
    if (weakest == groups.end() || &*weakest == &*strongest)
        return false;
    return share(*strongest) > share(*weakest);
}
