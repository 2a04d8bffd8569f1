#pragma once

#include "Registry.h"

#include <QStringList>

// The registry of a system that has none. It holds one key,
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO, whose one value "PATH" is the full path of the
// first installed of a few system information programs of Linux desktops, so that the About box's System Info
// button starts that program. With none installed the value is missing. Names match regardless of case, as in
// the Windows registry.
class PosixRegistry final : public Registry
{
public:
    // The programs looked for on PATH, in order of preference.
    static QStringList defaultPrograms();

    explicit PosixRegistry(QStringList programs = defaultPrograms());

    qint32 RegOpenKeyExA(Key root, const QByteArray &subKey, quint32 options, quint32 accessMask,
                         Key &opened) override;
    qint32 RegQueryValueExA(Key key, const QByteArray &valueName, quint32 &type, char *data,
                            quint32 &size) override;
    qint32 RegCloseKey(Key key) override;

private:
    QStringList m_programs;
};
