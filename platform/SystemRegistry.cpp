/*
 * Hands callers one shared PosixRegistry, constructed once even when threads race.
 */
#include "SystemRegistry.h"

#include "PosixRegistry.h"

Registry &systemRegistry()
{
    static PosixRegistry registry;
    return registry;
}
