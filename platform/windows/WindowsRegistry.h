#pragma once

#include "Registry.h"

// The system's registry, through the ANSI calls of advapi32, in its 64-bit view (the one where
// the system's own tools are registered).
class WindowsRegistry final : public Registry
{
public:
    qint32 RegOpenKeyExA(Key root, const QByteArray &subKey, quint32 options, quint32 accessMask,
                         Key &opened) override;
    qint32 RegQueryValueExA(Key key, const QByteArray &valueName, quint32 &type, char *data,
                            quint32 &size) override;
    qint32 RegCloseKey(Key key) override;
};
