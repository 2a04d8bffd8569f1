/*
 * Gives Comm and Prm empty bodies, so calling them changes nothing.
 */
#include "TestEngine.h"

void TestEngine::Comm() {}

void TestEngine::Prm() {}
