/*
 * Declares the Registry implementation for Windows; it holds no state, so open keys live in the
 * system and callers keep only their values.
 */
#pragma once

#include "Registry.h"

// The Windows registry itself, through advapi32.
class WindowsRegistry final : public Registry
{
public:
    qint32 RegOpenKeyExA(Key root, const QByteArray &subKey, quint32 options, quint32 accessMask,
                         Key &opened) override;
    qint32 RegQueryValueExA(Key key, const QByteArray &valueName, quint32 &type, char *data,
                            quint32 &size) override;
    qint32 RegCloseKey(Key key) override;
};
