#include "WindowsRegistry.h"

#include <windows.h>

namespace {

// A predefined root is a sign-extended 32-bit number in a 64-bit handle.
HKEY handleOf(Registry::Key key)
{
    if (key == Registry::LocalMachine)
        return HKEY_LOCAL_MACHINE;
    return reinterpret_cast<HKEY>(key);
}

} // namespace

qint32 WindowsRegistry::RegOpenKeyExA(Key root, const QByteArray &subKey, quint32 options, quint32 accessMask,
                                      Key &opened)
{
    // The key is only read: asking for the rights to change it too would be refused to every
    // account but an administrator's under HKEY_LOCAL_MACHINE.
    const REGSAM readRights = (accessMask & KEY_READ) | KEY_WOW64_64KEY;
    HKEY key = nullptr;
    const LONG result = ::RegOpenKeyExA(handleOf(root), subKey.constData(), options, readRights, &key);
    if (result == ERROR_SUCCESS)
        opened = reinterpret_cast<Key>(key);
    return result;
}

qint32 WindowsRegistry::RegQueryValueExA(Key key, const QByteArray &valueName, quint32 &type, char *data,
                                         quint32 &size)
{
    DWORD valueType = 0;
    DWORD valueSize = size;
    const LONG result = ::RegQueryValueExA(handleOf(key), valueName.constData(), nullptr, &valueType,
                                           reinterpret_cast<BYTE *>(data), &valueSize);
    type = valueType;
    size = valueSize;
    return result;
}

qint32 WindowsRegistry::RegCloseKey(Key key)
{
    return ::RegCloseKey(handleOf(key));
}
