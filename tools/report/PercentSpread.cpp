/*
 * Tallies how often each percent occurs, so the statistics weigh each distinct value by its count;
 * add() and join() must keep m_count equal to the sum of those counts.
 */
#include "PercentSpread.h"

#include <cmath>

void PercentSpread::add(double percent)
{
    ++m_counts[percent];
    ++m_count;
}

void PercentSpread::join(const PercentSpread &other)
{
    for (const auto &[percent, count] : other.m_counts)
        m_counts[percent] += count;
    m_count += other.m_count;
}

double PercentSpread::mean() const
{
    if (m_count == 0)
        return 0;
    double sum = 0;
    for (const auto &[percent, count] : m_counts)
        sum += percent * static_cast<double>(count);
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
    qint64 before = 0;
    // Needs the keys in ascending order. With 50 and 80 twice each, the places are 1 and 2: before
    // = 2 sets low to 50, before = 4 returns 65.
    for (const auto &[percent, count] : m_counts) {
        before += count;
        if (!low && lowPlace < before)
            low = percent;
        if (highPlace < before)
            return (*low + percent) / 2;
    }
    // Not reached while the counts add up to m_count, as highPlace is below it.
    return *low;
}

std::optional<double> PercentSpread::standardDeviation() const
{
    // A single value would make the divisor m_count - 1 zero.
    if (m_count < 2)
        return std::nullopt;
    const double mean = this->mean();
    double squares = 0;
    for (const auto &[percent, count] : m_counts)
        squares += (percent - mean) * (percent - mean) * static_cast<double>(count);
    return std::sqrt(squares / static_cast<double>(m_count - 1));
}
