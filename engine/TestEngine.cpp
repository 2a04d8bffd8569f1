/*
 * Binds the engine to its collaborators and switches the language. The collaborators are held by
 * reference and must outlive the engine.
 */
#include "TestEngine.h"

TestEngine::TestEngine(Edition edition, PupilRecord &pupil, TestControls &controls, const Clock &clock,
                       const ResultsDestination &results, RandomSource &random)
    : m_edition(edition), m_pupil(pupil), m_controls(controls), m_clock(clock), m_results(results),
      m_random(random)
{
}

void TestEngine::chooseRussian()
{
    m_state.RussianMode = TestState::RussianChosen;
}
