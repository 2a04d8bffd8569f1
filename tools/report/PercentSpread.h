#pragma once

#include <QtGlobal>

#include <map>
#include <optional>

// The percents of a group of runs: their mean, median and standard deviation. The percents are
// counted by value, and the programs log one of at most 100 values per test, so the memory stays
// small however many runs there are, and the deviation is summed around the mean in a second pass
// over the values (no cancellation when every run has the same percent).
class PercentSpread
{
public:
    void add(double percent);
    void join(const PercentSpread &other);

    qint64 count() const { return m_count; }
    double mean() const;
    // The middle value, or the mean of the two middle values; 0 for no runs.
    double median() const;
    // The sample standard deviation (n − 1, as a spreadsheet's STDEV); none below two runs.
    std::optional<double> standardDeviation() const;

private:
    std::map<double, qint64> m_counts;
    qint64 m_count = 0;
};
