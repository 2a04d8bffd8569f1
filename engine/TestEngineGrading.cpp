/*
 * Clears the question area, then derives the percentage and from it the grade, which is stored and
 * shown.
 */
#include "TestEngine.h"

#include "GradeRule.h"
#include "TestFileFormat.h"

void TestEngine::Otsenka()
{
    Ochistka();
    m_controls.setFinishVisible(true);

    m_state.Percent = GradeRule::percentOf(m_state.CorrectCount, m_state.QuestionCount);
    const int grade =
        GradeRule::gradeOf(m_state.Percent, m_state.Threshold3, m_state.Threshold4, m_state.Threshold5);
    // A grade of 0 leaves the earlier Grade text in place, and that text is then shown.
    if (grade != 0)
        m_pupil.Grade = QString::number(grade) + u' ';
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
