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
    const ResultsStoreResult result = storeResults(place.folder, place.host, line, m_state.FileBytes,
                                                   testFileHash(m_state), place.privateFolder);
    if (!result.written)
        m_controls.showResultsLogFailure(result.path, result.reason);
}
