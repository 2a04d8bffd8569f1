/*
 * Otsenka and Ochistka have empty bodies, so calling either changes nothing.
 */
#include "TestEngine.h"

void TestEngine::Otsenka() {}

void TestEngine::Ochistka() {}
