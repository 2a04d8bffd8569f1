#include "TestEngine.h"

#include "Clock.h"
#include "ResultsFolder.h"
#include "ResultsLogLine.h"
#include "ResultsStore.h"

void TestEngine::appendResultsLog()
{
    const QString folder = ResultsFolder::folder();
    const QString host = ResultsFolder::hostName();
    const QByteArray line =
        composeResultsLogLine(m_edition, m_state, m_pupil, host, m_clock.currentDateTime());
    // The bytes the loader read, not the file as it may be by now.
    const ResultsStoreResult result =
        storeResults(folder, host, line, m_state.FileBytes, testFileHash(m_state),
                     folder == ResultsFolder::defaultFolder());
    if (!result.written)
        m_controls.showResultsLogFailure(result.path, result.reason);
}
