/*
 * Supplies the settings path, the default results folder, the host name and the account name from
 * the XDG folders and the system.
 */
#include "ResultsFolder.h"

#include "XdgFolders.h"

#include <QSysInfo>

#include <array>
#include <pwd.h>
#include <unistd.h>

namespace ResultsFolder {

QString configFile()
{
    return XdgFolders::configHome() + QStringLiteral("/talmir/talmir.conf");
}

QString defaultFolder()
{
    return XdgFolders::dataHome() + QStringLiteral("/talmir/results");
}

QString hostName()
{
    return QSysInfo::machineHostName();
}

QString accountName()
{
    const uid_t uid = ::getuid();
    std::array<char, 4096> buffer;
    passwd entry;
    passwd *found = nullptr;
    // The call returns 0 with `found` null when no entry matches, so both are checked before the
    // name.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

} // namespace ResultsFolder
