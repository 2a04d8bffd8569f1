#include "TestEngine.h"

#include "ExclusiveAppend.h"
#include "ProtocolRecord.h"
#include "WindowsPaths.h"

#include <QDir>
#include <QFileInfo>

void TestEngine::Protokol()
{
    m_state.ProtocolFileNo = 1;
    const QString path = WindowsPaths::toLocal(QStringLiteral("C:\\Protokol.txt"));
    // A fresh machine has no drive C: folder yet. When it cannot be made, the append below fails
    // and says why.
    QDir().mkpath(QFileInfo(path).path());
    const AppendResult result = appendExclusively(path, composeProtocolRecord(m_state, m_pupil, m_clock));
    // The test still goes on to its results, so the teacher can note them by hand.
    if (!result.written)
        m_controls.showProtocolFailure(path, result.reason);
}
