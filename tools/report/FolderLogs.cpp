#include "FolderLogs.h"

#include "FileMatch.h"
#include "FileStamp.h"
#include "ResultsLogFormat.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <utility>

QStringList folderLogNames(const QString &folder)
{
    const QDir dir(folder);
    // Matched by our own wildcard, not by a name filter of QDir's: that one is a regular expression,
    // and the lab tab lists its folder on a thread of its own. On Windows (mingw) a thread that ever
    // matched a regular expression may fault while it ends, in the clean-up of Qt's per-thread JIT
    // stack, and then holds a lock that the process needs to end, which then never ends.
    const QStringList names = FileMatch::ordinaryFiles(folder, QString(ResultsLogFormat::LogPattern));
    // Which name stands for each file, and whether that name is a link.
    std::map<std::pair<quint64, quint64>, std::pair<qsizetype, bool>> files;
    QList<bool> kept(names.size(), true);
    for (qsizetype at = 0; at < names.size(); ++at) {
        const QString path = dir.filePath(names[at]);
        const std::optional<FileStamp> stamp = fileStamp(path);
        if (!stamp)
            continue; // gone since the listing: its reader says so
        const bool link = QFileInfo(path).isSymLink();
        const auto [file, first] = files.try_emplace({stamp->device, stamp->inode}, at, link);
        if (first)
            continue;
        auto &[shown, shownIsLink] = file->second;
        if (shownIsLink && !link) {
            kept[shown] = false;
            file->second = {at, false};
        } else {
            kept[at] = false;
        }
    }
    QStringList logs;
    for (qsizetype at = 0; at < names.size(); ++at) {
        if (kept[at])
            logs.append(names[at]);
    }
    return logs;
}
