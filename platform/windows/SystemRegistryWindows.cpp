/*
 * Hands every caller the same WindowsRegistry, made on first use.
 */
#include "SystemRegistry.h"

#include "WindowsRegistry.h"

Registry &systemRegistry()
{
    static WindowsRegistry registry;
    return registry;
}
