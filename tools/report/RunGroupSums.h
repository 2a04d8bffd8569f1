#pragma once

#include "LoggedRun.h"
#include "PercentSpread.h"

#include <array>
#include <vector>

// The sums of a group of runs of one test, the whole test or one class: the percents, the grades
// and per question how many answered it correctly. The memory grows with the questions alone.
class RunGroupSums
{
public:
    explicit RunGroupSums(int questions) : m_correct(static_cast<std::size_t>(questions)) {}

    // `scores`: the run's score per question in file order, 1 for a correct answer.
    void add(const LoggedRun &run, const std::vector<char> &scores);
    void join(const RunGroupSums &later);

    qint64 runs() const { return m_percents.count(); }
    const PercentSpread &percents() const { return m_percents; }
    const std::array<qint64, 4> &grades() const { return m_grades; } // how many got 2, 3, 4 and 5
    qint64 correct(int question) const { return m_correct[static_cast<std::size_t>(question)]; }
    // The share of the runs that answered the question (from 0) correctly.
    double facility(int question) const;

private:
    PercentSpread m_percents;
    std::array<qint64, 4> m_grades{};
    std::vector<qint64> m_correct;
};
