#include "TestEngine.h"

#include "ExclusiveAppend.h"
#include "PrivateFolders.h"
#include "ProtocolRecord.h"
#include "WindowsPaths.h"

#include <QFileInfo>

void TestEngine::Protokol()
{
    m_state.ProtocolFileNo = 1;
    const QString path = WindowsPaths::toLocal(QStringLiteral("C:\\Protokol.txt"));
    // A fresh machine has no drive C: folder yet. The test goes on to its results after a
    // failure, so the teacher can note them by hand.
    if (const auto failure = makePrivateFolders(QFileInfo(path).path())) {
        m_controls.showProtocolFailure(failure->folder, failure->reason);
        return;
    }
    const AppendResult result = appendExclusively(path, composeProtocolRecord(m_state, m_pupil, m_clock));
    if (!result.written)
        m_controls.showProtocolFailure(path, result.reason);
}
