/*
 * Gives the four stepping procedures empty bodies, so calling them changes nothing.
 */
#include "TestEngine.h"

void TestEngine::pressNext() {}

void TestEngine::Vosst() {}

void TestEngine::oshibka() {}

void TestEngine::Vopros() {}
