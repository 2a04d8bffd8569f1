#pragma once

#include "Registry.h"

// The one registry of the process, made at its first use: the system's own where it has one, a
// stand-in where it has none.
Registry &systemRegistry();
