#pragma once

#include "MidnightClock.h"
#include "PupilRecord.h"
#include "RandomSource.h"
#include "RecordingControls.h"
#include "ResultsDestination.h"
#include "TestEngine.h"

// An engine for a tool that only loads test files: nothing is shown, the clock stands at midnight
// so that a shuffle is the same from run to run, and no test is finished, so its results reach no
// folder.
struct LoadingEngine
{
    PupilRecord pupil;
    RecordingControls controls;
    MidnightClock clock;
    SystemResultsDestination results;
    SystemRandom random;
    TestEngine engine;

    explicit LoadingEngine(Edition edition) : engine(edition, pupil, controls, clock, results, random) {}
};
