#include "TestEngine.h"

#include <algorithm>

void TestEngine::startCountdown()
{
    m_state.SecondCount = 0;
    m_controls.setTimerEnabled(true);
}

void TestEngine::tick()
{
    TestState &s = m_state;
    s.SecondCount = s.SecondCount + 1;
    if (s.SecondCount == 60) {
        // Once a test has loaded, the count stops at 0, so that a test whose time ran out before
        // its first question was shown ends at the first press however long the pupil waited; a
        // count that a load left below 0 (a minutes line of "-5", or a minute step during the
        // load's warning) comes up to 0 here. Before any load nothing acts at 0, because the unset
        // count also reads as 0 then.
        const double lowered = s.MinutesLeft - 1;
        s.MinutesLeft = s.TestLoaded ? std::max(lowered, 0.0) : lowered;
        s.SecondCount = 0;
    }
    m_controls.setMinutesText(s.MinutesLeft.text());
    // The time is up on a test under way: it ends now, exactly as a press of Next would end it now
    // (the option chosen, if any, judged). Until its first question is shown nothing is under way
    // (the pupil may not even have registered), and the first press ends it.
    if (s.MinutesLeft == 0 && s.TestLoaded && s.Position >= 1 && !s.TestFinished)
        pressNext();
}
