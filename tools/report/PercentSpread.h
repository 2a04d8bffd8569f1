#pragma once

#include "ResultsLogFormat.h"

#include <QtGlobal>

#include <array>
#include <map>
#include <optional>

// The percents of a group of runs of one test: their mean, median and standard deviation. The
// percents are counted by the number of correct answers they come from, one of at most 100 per
// test, so that the memory stays small however many runs there are and a run is counted without a
// search; the deviation is summed around the mean in a second pass over the values (no
// cancellation when every run has the same percent).
class PercentSpread
{
public:
    // A run with `correct` correct answers and its logged `percent`.
    void add(int correct, double percent);
    void join(const PercentSpread &other);

    qint64 count() const { return m_count; }
    double mean() const;
    // The middle value, or the mean of the two middle values; 0 for no runs.
    double median() const;
    // The sample standard deviation (n − 1, as a spreadsheet's STDEV); none below two runs.
    std::optional<double> standardDeviation() const;

private:
    struct Value
    {
        double percent = 0;
        qint64 count = 0;
    };
    // Calls `take(percent, count)` for every percent held, the lowest first.
    template <typename Take> void forEachValue(Take take) const;

    // By the count of correct answers: the percent its first run logged. The programs log one
    // percent per count; a percent written otherwise (by hand, with fewer digits) is kept apart.
    std::array<Value, ResultsLogFormat::MaxQuestionCount + 1> m_byCorrect{};
    std::map<double, qint64> m_others;
    qint64 m_count = 0;
};
