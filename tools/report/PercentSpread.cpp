/*
 * Counts the logged percents of runs in slots indexed by the number of right answers, and derives
 * the mean, median and deviation from those counts. Adding and joining put a percent that differs
 * from its slot's into a side map; one private pass merges slots and map into ascending order, and
 * the three figures are built on it.
 */
#include "PercentSpread.h"

#include <cmath>

void PercentSpread::add(int correct, double percent)
{
    ++m_count;
    // `correct` must be from 0 to MaxQuestionCount, since this indexing checks nothing.
    Value &value = m_byCorrect[static_cast<std::size_t>(correct)];
    // The first percent claims the slot: 70, 70, 69.9 for the same `correct` leave 70 counted
    // twice here and 69.9 once in m_others.
    if (value.count == 0)
        value.percent = percent;
    // Compared as a map compares its keys.
    if (value.percent == percent)
        ++value.count;
    else
        ++m_others[percent];
}

void PercentSpread::join(const PercentSpread &other)
{
    for (std::size_t correct = 0; correct < other.m_byCorrect.size(); ++correct) {
        const Value &more = other.m_byCorrect[correct];
        Value &value = m_byCorrect[correct];
        if (more.count == 0)
            continue;
        if (value.count == 0)
            value.percent = more.percent;
        if (value.percent == more.percent)
            value.count += more.count;
        else
            m_others[more.percent] += more.count;
    }
    for (const auto &[percent, count] : other.m_others)
        m_others[percent] += count;
    m_count += other.m_count;
}

template <typename Take> void PercentSpread::forEachValue(Take take) const
{
    // More correct answers give a higher percent, so the counts are in order of their percents
    // unless some are kept apart (or were logged otherwise); then all are put in order together.
    const Value *before = nullptr;
    bool inOrder = m_others.empty();
    for (const Value &value : m_byCorrect) {
        if (value.count > 0 && inOrder) {
            // Strictly less, so two slots with equal percents go through the map, which adds them
            // up.
            inOrder = !before || before->percent < value.percent;
            before = &value;
        }
    }
    if (inOrder) {
        for (const Value &value : m_byCorrect) {
            if (value.count > 0)
                take(value.percent, value.count);
        }
        return;
    }
    std::map<double, qint64> all = m_others;
    for (const Value &value : m_byCorrect) {
        // Adds rather than assigns, since a join can leave one percent both in a slot and in
        // m_others.
        if (value.count > 0)
            all[value.percent] += value.count;
    }
    for (const auto &[percent, count] : all)
        take(percent, count);
}

double PercentSpread::mean() const
{
    if (m_count == 0)
        return 0;
    double sum = 0;
    forEachValue([&](double percent, qint64 count) { sum += percent * static_cast<double>(count); });
    return sum / static_cast<double>(m_count);
}

double PercentSpread::median() const
{
    if (m_count == 0)
        return 0;
    // The values at the places (n − 1)/2 and n/2 counted from 0: one place when n is odd.
    const qint64 lowPlace = (m_count - 1) / 2;
    const qint64 highPlace = m_count / 2;
    std::optional<double> low;
    std::optional<double> high;
    qint64 before = 0;
    forEachValue([&](double percent, qint64 count) {
        // `before` now includes this value's runs. For 60, 60, 80, 80 the places are 1 and 2: 60
        // brings it to 2 and sets `low`, 80 brings it to 4 and sets `high`, giving 70.
        before += count;
        if (!low && lowPlace < before)
            low = percent;
        if (!high && highPlace < before)
            high = percent;
    });
    // Both are set, as both places are below m_count, the sum of the counts passed.
    return (*low + *high) / 2;
}

std::optional<double> PercentSpread::standardDeviation() const
{
    if (m_count < 2)
        return std::nullopt;
    const double mean = this->mean();
    double squares = 0;
    forEachValue([&](double percent, qint64 count) {
        squares += (percent - mean) * (percent - mean) * static_cast<double>(count);
    });
    return std::sqrt(squares / static_cast<double>(m_count - 1));
}
