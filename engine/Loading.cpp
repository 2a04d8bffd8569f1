/*
 * loadTestFile takes a path, reads nothing and leaves the engine unchanged.
 */
#include "TestEngine.h"

void TestEngine::loadTestFile(const QString &fileName)
{
    Q_UNUSED(fileName);
}
