/*
 * Adds up the runs of a group and merges the sums of two groups, from which the share of correct
 * answers per question is taken.
 */
#include "RunGroupSums.h"

void RunGroupSums::addRun(const LoggedRun &run, int correct)
{
    m_percents.add(correct, run.percent);
    // Grades 2 to 5 use slots 0 to 3, so the grade must lie in that range.
    ++m_grades[static_cast<std::size_t>(run.grade - 2)];
}

void RunGroupSums::join(const RunGroupSums &later)
{
    m_percents.join(later.m_percents);
    for (std::size_t grade = 0; grade < m_grades.size(); ++grade)
        m_grades[grade] += later.m_grades[grade];
    // Both sides must be built for the same number of questions.
    for (std::size_t index = 0; index < m_correct.size(); ++index) {
        m_reached[index] += later.m_reached[index];
        m_correct[index] += later.m_correct[index];
    }
}

std::optional<double> RunGroupSums::facility(int question) const
{
    const qint64 reached = m_reached[static_cast<std::size_t>(question)];
    if (reached == 0)
        return std::nullopt;
    return static_cast<double>(correct(question)) / static_cast<double>(reached);
}
