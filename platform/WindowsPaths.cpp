/*
 * Maps fixed Windows paths to local ones by picking a base folder and then walking down one
 * component at a time, settling letter case against what is on disk. The disk is only read; no
 * folder or file is made.
 */
#include "WindowsPaths.h"

#include "XdgFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace WindowsPaths {

QString driveC()
{
    return XdgFolders::dataHome() + QStringLiteral("/talmir/drive_c");
}

QString fontFolder()
{
    return XdgFolders::dataHome() + QStringLiteral("/fonts");
}

namespace {

// The entry of `folder` named `name` regardless of case, or `name` itself when there is none.
QString matchCase(const QString &folder, const QString &name)
{
    // An exact match wins, so with both "A.txt" and "a.txt" present each can still be reached.
    if (QFileInfo::exists(folder + u'/' + name))
        return name;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString toLocal(const QString &windowsPath)
{
    QString path = windowsPath;
    path.replace(u'/', u'\\');
    QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().compare(QStringLiteral("C:"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();

    QString local = driveC();
    // "C:\Windows\Fonts\a.ttf" has lost "C:" by now; "Windows" and "Fonts" select the font folder,
    // and only "a.ttf" is looked up in it.
    if (parts.size() >= 2 && parts[0].compare(QStringLiteral("Windows"), Qt::CaseInsensitive) == 0 &&
        parts[1].compare(QStringLiteral("Fonts"), Qt::CaseInsensitive) == 0) {
        local = fontFolder();
        parts.remove(0, 2);
    }
    for (const QString &part : std::as_const(parts))
        local += u'/' + matchCase(local, part);
    return local;
}

} // namespace WindowsPaths
