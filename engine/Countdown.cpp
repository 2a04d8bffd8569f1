/*
 * A call to tick returns at once and changes no engine state.
 */
#include "TestEngine.h"

void TestEngine::tick() {}
