#include "ResultsFolder.h"

#include "ResultsLogFormat.h"
#include "XdgFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QSysInfo>

namespace ResultsFolder {

namespace {

// A settings file is a few lines; anything else there (a pipe, a device, something huge) is not
// one and is not read, so reading the settings can neither block nor fill the memory.
constexpr qint64 settingsSizeLimit = 64 * 1024;

QString configuredFolder()
{
    const QFileInfo file(configFile());
    if (!file.isFile() || file.size() > settingsSizeLimit)
        return {};
    const QSettings settings(file.filePath(), QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("results/folder"));
    // An unquoted value with commas comes back as a list: the commas belong to the path (blanks
    // after them are lost, as in any list; a quoted value keeps them).
    const QString folder =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
    if (folder.isEmpty())
        return {};
    return QDir::cleanPath(file.dir().absoluteFilePath(folder));
}

} // namespace

QString configFile()
{
    return XdgFolders::configHome() + QStringLiteral("/talmir/talmir.conf");
}

QString folder()
{
    const QString fromEnvironment = qEnvironmentVariable("TALMIR_RESULTS_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(QDir::current().absoluteFilePath(fromEnvironment));
    const QString configured = configuredFolder();
    if (!configured.isEmpty())
        return configured;
    return defaultFolder();
}

QString defaultFolder()
{
    return XdgFolders::dataHome() + QStringLiteral("/talmir/results");
}

QString hostName()
{
    return QSysInfo::machineHostName();
}

QString logFileName(const QString &host)
{
    QString name = host;
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        const bool kept = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                          u == u'-' || u == u'_';
        if (!kept)
            c = u'_';
    }
    if (name.isEmpty())
        name = QStringLiteral("_");
    return name + ResultsLogFormat::LogSuffix;
}

} // namespace ResultsFolder
