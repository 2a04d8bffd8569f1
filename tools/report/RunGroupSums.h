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

    // A run of `correct` correct answers, then each answer it reached by addAnswer.
    void addRun(const LoggedRun &run, int correct);
    // An answer to the question (from 0) that a run reached, `score` 1 when it is correct.
    void addAnswer(std::size_t question, int score)
    {
        ++m_reached[question];
        m_correct[question] += score;
    }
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
