#include "ResultsStore.h"

#include "ExclusiveAppend.h"
#include "PrivateFolders.h"
#include "ResultsFolder.h"
#include "ResultsLogFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions Everyone = OwnerOnly | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther;

ResultsStoreResult failure(const QString &path, const QString &reason)
{
    return {false, path, reason};
}

// Writes the copy under a name of its own and renames it into place, so that a reader sees either
// no copy or the whole of it, and two computers storing the same test at once only replace equal
// bytes with equal bytes.
ResultsStoreResult storeCopy(const QString &path, const QByteArray &bytes,
                             QFileDevice::Permissions permissions)
{
    const QFileInfo existing(path);
    if (existing.isFile() && existing.size() == bytes.size())
        return {true, {}, {}};

    const QString temporary = existing.path() + QStringLiteral("/.") + existing.fileName() + u'.' +
                              QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp");
    QFile file(temporary);
    // A new file, never one that is there: nothing planted under the name is written through.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions))
        return failure(path, file.errorString());
    QString reason;
    if (file.write(bytes) != bytes.size() || !file.flush())
        reason = file.errorString();
    else if (::fdatasync(file.handle()) != 0)
        reason = qt_error_string(errno);
    file.close();
    if (reason.isEmpty() &&
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        reason = qt_error_string(errno);
    if (reason.isEmpty())
        return {true, {}, {}};
    QFile::remove(temporary);
    return failure(path, reason);
}

} // namespace

ResultsStoreResult storeResults(const QString &folder, const QString &host, const QByteArray &line,
                                const QByteArray &testBytes, const QString &testHash, bool privateFiles)
{
    const QString logPath = folder + u'/' + ResultsFolder::logFileName(host);
    const mode_t folderMode = privateFiles ? 0700 : 0777;
    const QFileDevice::Permissions fileMode = privateFiles ? OwnerOnly : Everyone;

    if (const std::optional<FolderFailure> folderFailure = makeFolders(folder, folderMode))
        return failure(folderFailure->folder, folderFailure->reason);
    const QString testsFolder = folder + u'/' + ResultsLogFormat::TestsFolder;
    const std::optional<FolderFailure> testsFailure = makeFolders(testsFolder, folderMode);
    const ResultsStoreResult copy =
        testsFailure
            ? failure(testsFailure->folder, testsFailure->reason)
            : storeCopy(testsFolder + u'/' + ResultsLogFormat::testCopyName(testHash), testBytes, fileMode);

    AppendOptions options;
    options.lineEnd = QByteArrayLiteral("\n");
    options.createMode = privateFiles ? 0600 : 0666;
    options.followLinks = false;
    const AppendResult appended = appendExclusively(logPath, line, options);
    if (!appended.written)
        return failure(logPath, appended.reason);
    return copy;
}
