/*
 * Passes each registry call on to advapi32, converting between the interface's fixed-width types
 * and the Windows ones. Result codes come back unchanged, and a key that was opened stays open
 * until RegCloseKey is called for it.
 */
#include "WindowsRegistry.h"

#include <windows.h>

namespace {

// The predefined roots are 32-bit values that Windows widens with their sign into a handle.
HKEY toHandle(Registry::Key key)
{
    // In a 64-bit program 0x80000002 becomes 0xFFFFFFFF80000002; other keys are handles already
    // and pass unchanged.
    if (key >= 0x80000000u && key <= 0x800000FFu)
        return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(static_cast<DWORD>(key))));
    return reinterpret_cast<HKEY>(key);
}

} // namespace

qint32 WindowsRegistry::RegOpenKeyExA(Key root, const QByteArray &subKey, quint32 options, quint32 accessMask,
                                      Key &opened)
{
    HKEY handle = nullptr;
    const LONG result = ::RegOpenKeyExA(toHandle(root), subKey.constData(), options, accessMask, &handle);
    opened = reinterpret_cast<Key>(handle);
    return result;
}

qint32 WindowsRegistry::RegQueryValueExA(Key key, const QByteArray &valueName, quint32 &type, char *data,
                                         quint32 &size)
{
    DWORD valueType = 0;
    // Goes in as the room in `data` and comes back as the value's size in bytes.
    DWORD valueSize = size;
    const LONG result = ::RegQueryValueExA(toHandle(key), valueName.constData(), nullptr, &valueType,
                                           reinterpret_cast<BYTE *>(data), &valueSize);
    type = valueType;
    size = valueSize;
    return result;
}

qint32 WindowsRegistry::RegCloseKey(Key key)
{
    return ::RegCloseKey(toHandle(key));
}
