#include "TestEngine.h"

#include "Clock.h"
#include "ResultsDestination.h"
#include "ResultsLogLine.h"
#include "ResultsStore.h"

void TestEngine::appendResultsLog()
{
    const ResultsPlace place = m_results.place();
    const QByteArray line =
        composeResultsLogLine(m_edition, m_state, m_pupil, place.host, m_clock.currentDateTime());
    // The bytes the loader read, not the file as it may be by now.
    const ResultsStoreResult result = storeResults({place.folder, place.logName(), place.privateFolder}, line,
                                                   m_state.FileBytes, testFileHash(m_state));
    // Without the line the copy is of no use; with it, a missing copy costs the report only the
    // test's texts, and is said as such.
    if (result.log)
        m_controls.showResultsLogFailure(result.log->path, result.log->reason);
    else if (result.copy)
        m_controls.showTestCopyFailure(result.copy->path, result.copy->reason);
}

void TestEngine::appendResultsStart()
{
    const ResultsPlace place = m_results.place();
    const QByteArray line =
        composeResultsStartLine(m_edition, m_state, m_pupil, place.host, m_clock.currentDateTime());
    // Only the teacher's view of who is working depends on it: a start that cannot be written says
    // nothing to the pupil, whose finish says what it says of the log then.
    appendResultsLine({place.folder, place.logName(), place.privateFolder}, line);
}
