#include "TestEngine.h"

#include "TestFileFormat.h"

void TestEngine::Otsenka()
{
    Ochistka();
    m_controls.setFinishVisible(true);

    // The division comes first and nothing is rounded: 29 of 50 is 57.99999999999999, below 58.
    // A test without questions would divide by zero and leave no grade; it counts as 0 percent.
    const double questions = m_state.QuestionCount;
    m_state.Percent = questions != 0 ? double(m_state.CorrectCount) / questions * 100 : 0.0;

    // The bands in this order, the last that holds wins; with thresholds out of order more than
    // one may hold.
    const double percent = m_state.Percent;
    if (m_state.Threshold3 <= percent && percent < m_state.Threshold4)
        m_pupil.Grade = QStringLiteral("3 ");
    if (m_state.Threshold4 <= percent && percent <= m_state.Threshold5)
        m_pupil.Grade = QStringLiteral("4 ");
    if (percent > m_state.Threshold5)
        m_pupil.Grade = QStringLiteral("5 ");
    if (percent < m_state.Threshold3)
        m_pupil.Grade = QStringLiteral("2 ");
    m_controls.setGradeText(m_pupil.Grade);
}

void TestEngine::Ochistka()
{
    for (int i = 0; i < TestFileFormat::OptionCount; ++i)
        m_controls.setOptionVisible(i, false);
    m_controls.setQuestionText({});
    for (int i = 0; i < TestFileFormat::OptionCount; ++i)
        m_controls.setAnswerText(i, {});
}
