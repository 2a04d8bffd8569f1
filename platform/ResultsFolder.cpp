#include "ResultsFolder.h"

#include "ResultsFolderLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace ResultsFolder {

namespace {

// A settings file is a few lines; anything else there (a pipe, a device, something huge) is not
// one and is not read, so reading the settings can neither block nor fill the memory.
constexpr qint64 settingsSizeLimit = 64 * 1024;

// The value of `folder=` in the [results] group, as written: a backslash is the path's own (a
// Windows path, "\\server\share\results", has them), never an escape; blanks around the value
// and a pair of double quotes about it are left off, a comma is the path's too. Group and key
// names ignore letter case.
QString folderSetting(const QByteArray &settings)
{
    bool inResults = false;
    // Notepad begins a UTF-8 file with a byte order mark.
    const QByteArray text = settings.startsWith("\xEF\xBB\xBF") ? settings.mid(3) : settings;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[')) {
            inResults = line.compare(QStringLiteral("[results]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inResults || equals < 0 ||
            line.left(equals).trimmed().compare(QStringLiteral("folder"), Qt::CaseInsensitive) != 0)
            continue;
        const QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            return value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

QString configuredFolder()
{
    const QFileInfo info(configFile());
    if (!info.isFile() || info.size() > settingsSizeLimit)
        return {};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString folder = folderSetting(file.read(settingsSizeLimit));
    if (folder.isEmpty())
        return {};
    return QDir::cleanPath(info.dir().absoluteFilePath(folder));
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
