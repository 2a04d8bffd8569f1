#include "TestEngine.h"

void TestEngine::Protokol() {}
