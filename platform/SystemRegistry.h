#pragma once

// The registry that the programs use: the real one on Windows, the stand-in elsewhere.
#ifdef _WIN32
#include "WindowsRegistry.h"
using SystemRegistry = WindowsRegistry;
#else
#include "PosixRegistry.h"
using SystemRegistry = PosixRegistry;
#endif

// The one registry of the process, made at its first use.
inline Registry &systemRegistry()
{
    static SystemRegistry registry;
    return registry;
}
