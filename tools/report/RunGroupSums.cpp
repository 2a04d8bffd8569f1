#include "RunGroupSums.h"

void RunGroupSums::add(const LoggedRun &run, const std::vector<char> &scores)
{
    m_percents.add(run.percent);
    ++m_grades[static_cast<std::size_t>(run.grade - 2)];
    for (std::size_t index = 0; index < m_correct.size(); ++index)
        m_correct[index] += scores[index];
}

void RunGroupSums::join(const RunGroupSums &later)
{
    m_percents.join(later.m_percents);
    for (std::size_t grade = 0; grade < m_grades.size(); ++grade)
        m_grades[grade] += later.m_grades[grade];
    for (std::size_t index = 0; index < m_correct.size(); ++index)
        m_correct[index] += later.m_correct[index];
}

double RunGroupSums::facility(int question) const
{
    return runs() ? static_cast<double>(correct(question)) / static_cast<double>(runs()) : 0;
}
