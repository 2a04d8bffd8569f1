#include "TestEngine.h"

#include "NumericValue.h"
#include "TestFileFormat.h"

void TestEngine::pressNext()
{
    // The window keeps Next disabled until a load succeeds; a press that arrives all the same
    // must not judge or show an empty or half-loaded test.
    if (!m_state.TestLoaded || m_state.TestFinished)
        return;

    Vosst();
    m_state.Position = m_state.Position + 1;
    m_controls.setNextEnabled(false);
    m_controls.setHeadingVisible(true);
    // After a test of the full 100 questions the finishing press would read past the last slot;
    // that slot, like the unwritten one after any shorter test, stands for no question.
    m_state.CurrentStart =
        m_state.Position <= SlotTable<qint16>::LastSlot ? m_state.Order[m_state.Position] : 0;
    m_controls.setWindowCaption(QStringLiteral("Тест"));
    // The blank is the sign place of a non-negative number.
    m_controls.setPositionText(u' ' + QString::number(m_state.Position));
    m_state.CorrectAnswer = numericValue(m_state.Lines[m_state.CurrentStart]);

    const bool pastLast = m_state.Position > m_state.QuestionCount;
    if (pastLast) {
        m_controls.setPositionText({});
        m_controls.setHeadingText({});
    }
    const bool timed = m_edition == Edition::Timed;
    const bool timeIsUp = timed && m_state.MinutesLeft == 0;
    if (pastLast || timeIsUp) {
        m_state.TestFinished = true;
        Otsenka();
        Protokol();
        appendResultsLog();
        if (timed)
            m_controls.setTimerEnabled(false);
        // Time that runs out with the last question on screen ends the test as surely as on any
        // other; the count stops at 0 as soon as it is reached, so no press of the pupil's own
        // comes in that minute.
        if (timeIsUp)
            m_controls.showTimeOver();
    } else {
        Vopros();
        if (m_state.Position == 1)
            appendResultsStart();
    }
}

void TestEngine::Vosst()
{
    for (int i = 0; i < TestFileFormat::OptionCount; ++i) {
        m_state.OptionIndex = i;
        m_controls.setOptionVisible(i, true);
        if (m_controls.isOptionSelected(i)) {
            if (m_state.Position >= 1 && m_state.Position <= m_state.QuestionCount)
                m_state.Chosen[m_state.Position] = qint16(i + 1);
            // Exact numeric comparison: a key outside 1 to 5 or with a fraction matches no option.
            if (i == m_state.CorrectAnswer - 1)
                m_state.CorrectCount = m_state.CorrectCount + 1;
            else
                oshibka();
        }
        m_controls.deselectOption(i);
    }
    m_state.OptionIndex = TestFileFormat::OptionCount;
}

void TestEngine::oshibka()
{
    // The question line, then the answers with the chosen one starred.
    for (int j = TestFileFormat::QuestionOffset; j < TestFileFormat::LinesPerQuestion; ++j) {
        const bool chosen = j == TestFileFormat::FirstAnswerOffset + m_state.OptionIndex;
        m_controls.appendWrongAnswerLine((chosen ? QStringLiteral("* ") : QStringLiteral("   ")) +
                                         m_state.Lines[m_state.CurrentStart + j]);
    }
}

void TestEngine::Vopros()
{
    const int s = m_state.CurrentStart;
    m_controls.setQuestionText(m_state.Lines[s + TestFileFormat::QuestionOffset]);
    for (int i = 0; i < TestFileFormat::FirstOmissibleOption; ++i)
        m_controls.setAnswerText(i, m_state.Lines[s + TestFileFormat::FirstAnswerOffset + i]);
    // D and E may be missing from a question (an answer line of exactly the mark); A, B and C were
    // just shown by Vosst.
    for (int i = TestFileFormat::FirstOmissibleOption; i < TestFileFormat::OptionCount; ++i) {
        const QString &answer = m_state.Lines[s + TestFileFormat::FirstAnswerOffset + i];
        const bool present = TestFileFormat::isShown(i, answer);
        m_controls.setAnswerVisible(i, present);
        m_controls.setOptionVisible(i, present);
        m_controls.setAnswerText(i, answer);
    }
}
