#pragma once

#include "LoggedRun.h"
#include "PercentSpread.h"

#include <array>
#include <optional>
#include <vector>

// The sums of a group of runs of one test, the whole test or one class: the percents, the grades
// and per question how many reached it and how many answered it correctly. The memory grows with
// the questions alone.
class RunGroupSums
{
public:
    explicit RunGroupSums(int questions)
        : m_reached(static_cast<std::size_t>(questions)), m_correct(static_cast<std::size_t>(questions))
    {
    }

    // Per question in file order: the run's score, 1 for a correct answer, and whether it reached it.
    void add(const LoggedRun &run, const std::vector<char> &scores, const std::vector<char> &reached);
    void join(const RunGroupSums &later);

    qint64 runs() const { return m_percents.count(); }
    const PercentSpread &percents() const { return m_percents; }
    const std::array<qint64, 4> &grades() const { return m_grades; } // how many got 2, 3, 4 and 5
    qint64 correct(int question) const { return m_correct[static_cast<std::size_t>(question)]; }
    // The share of the runs that reached the question (from 0) and answered it correctly; none when
    // no run reached it.
    std::optional<double> facility(int question) const;

private:
    PercentSpread m_percents;
    std::array<qint64, 4> m_grades{};
    std::vector<qint64> m_reached;
    std::vector<qint64> m_correct;
};
