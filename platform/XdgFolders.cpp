/*
 * Finds both folders through one helper that reads the environment at each call, so nothing is
 * cached and a changed variable counts from the next call on.
 */
#include "XdgFolders.h"

#include <QDir>

namespace {

QString xdgFolder(const char *variable, const QString &underHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty())
        return QDir::cleanPath(value);
    return QDir::homePath() + u'/' + underHome;
}

} // namespace

namespace XdgFolders {

QString dataHome()
{
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString configHome()
{
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

} // namespace XdgFolders
