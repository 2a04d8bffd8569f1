#include "ResultsFolder.h"

#include <QDir>

#include <shlobj.h>
#include <windows.h>

namespace {

// The variable that the system sets to the folder, as every program of the account sees it; the
// folder itself when it is not set.
QString knownFolder(const char *variable, const KNOWNFOLDERID &id)
{
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty())
        return QDir::fromNativeSeparators(QDir::cleanPath(fromEnvironment));
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    ::CoTaskMemFree(path);
    return folder;
}

} // namespace

namespace ResultsFolder {

// The teacher's settings roam with the account; the results stay on the computer.
QString configFile()
{
    return knownFolder("APPDATA", FOLDERID_RoamingAppData) + QStringLiteral("/talmir/talmir.conf");
}

QString defaultFolder()
{
    return knownFolder("LOCALAPPDATA", FOLDERID_LocalAppData) + QStringLiteral("/talmir/results");
}

QString hostName()
{
    wchar_t name[256];
    DWORD size = DWORD(std::size(name));
    if (::GetComputerNameExW(ComputerNameDnsHostname, name, &size))
        return QString::fromWCharArray(name, int(size));
    return {};
}

QString accountName()
{
    wchar_t name[257];
    DWORD size = DWORD(std::size(name));
    if (::GetUserNameW(name, &size) && size > 0)
        return QString::fromWCharArray(name, int(size - 1)); // the count holds the ending null
    return {};
}

} // namespace ResultsFolder
