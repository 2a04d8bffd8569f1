/*
 * Starts programs through QProcess's static call, so no QProcess object is kept.
 */
#include "ProcessStarter.h"

#include <QProcess>

bool SystemProcessStarter::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}
