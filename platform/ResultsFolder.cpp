#include "ResultsFolder.h"

#include "ResultsFolderLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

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

// `part` of a log's name with every character but a letter, a digit, '-' and '_' as '_'. Composed
// first, so that a letter typed as a base and a mark counts as the letter.
// `part` with its letters and digits of any script (and _, and - where `keepHyphens`) as they are
// and every other character made "_".
QString fileNamePart(const QString &part, bool keepHyphens)
{
    QString name;
    for (const char32_t c : part.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (QChar::isLetter(c) || QChar::isDigit(c) || c == U'_' || (keepHyphens && c == U'-'))
            name += QChar::fromUcs4(c);
        else
            name += u'_';
    }
    return name.isEmpty() ? QStringLiteral("_") : name;
}

} // namespace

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

QString logFileName(const QString &host, const QString &account)
{
    // The account keeps no hyphen, so the name's last hyphen always parts the two: "pc" with the
    // account "07-x" and "pc-07" with "x" write two logs, not one.
    return ResultsFolderLayout::logName(fileNamePart(host, true), fileNamePart(account, false));
}

} // namespace ResultsFolder
