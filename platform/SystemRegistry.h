#pragma once

#include "PosixRegistry.h"

// The one registry of the process, made at its first use: the stand-in for the Windows registry.
inline Registry &systemRegistry()
{
    static PosixRegistry registry;
    return registry;
}
