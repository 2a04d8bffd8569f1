#include "ResultsStore.h"

#include "Descriptor.h"
#include "ExclusiveAppend.h"
#include "OrdinaryFile.h"
#include "PrivateFolders.h"
#include "ResultsFolderLayout.h"

#include <QFile>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

StoreFailure systemFailure(const QString &path)
{
    return {path, qt_error_string(errno)};
}

// Whether the copy `name` in the folder `folder` holds exactly `bytes`: false when it is missing
// or differs, a failure when the name is taken by anything but an ordinary file.
std::optional<StoreFailure> holdsBytes(int folder, const QString &path, const QByteArray &name,
                                       const QByteArray &bytes, bool &same)
{
    same = false;
    const Descriptor file(retryOnSignal([&] {
        return ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    }));
    if (file.get() < 0)
        return errno == ENOENT ? std::nullopt : std::optional(systemFailure(path));
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return systemFailure(path);
    if (!S_ISREG(status.st_mode))
        return StoreFailure{path, notOrdinaryReason(status.st_mode)};
    if (status.st_size != bytes.size())
        return std::nullopt;
    QByteArray stored(bytes.size(), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < stored.size()) {
        const ssize_t count =
            retryOnSignal([&] { return ::pread(file.get(), stored.data() + got, stored.size() - got, got); });
        if (count < 0)
            return systemFailure(path);
        if (count == 0)
            return std::nullopt; // cut short since the size was taken
        got += count;
    }
    same = stored == bytes;
    return std::nullopt;
}

// Stores the copy `name` in the folder `folder` (`path` names it in messages, `folderPath` the
// folder when it takes no new file) unless it holds
// `bytes` already. Written under a name of its own, flushed and then renamed into place, so that a
// reader sees either the old copy or the whole of the new one, and two computers storing the same
// test at once only replace equal bytes with equal bytes.
std::optional<StoreFailure> storeCopy(int folder, const QString &folderPath, const QString &path,
                                      const QByteArray &name, const QByteArray &bytes, mode_t mode,
                                      const DiskCalls &disk)
{
    bool same = false;
    if (std::optional<StoreFailure> failure = holdsBytes(folder, path, name, bytes, same); failure || same)
        return failure;

    const QByteArray temporary =
        '.' + name + '.' + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + ".tmp";
    // A new file, never one that is there: nothing planted under the name is written through.
    Descriptor file(retryOnSignal([&] {
        return ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        mode);
    }));
    // The folder is what refuses a new file (another account's, read-only, full): name it.
    if (file.get() < 0)
        return systemFailure(folderPath);
    // Exactly `mode`, whatever the umask; a share that keeps no modes refuses it, harmlessly.
    ::fchmod(file.get(), mode);
    const bool written = writeAll(file.get(), bytes) && disk.flush(file.get()) == 0 && file.close() == 0 &&
                         disk.renameInFolder(folder, temporary.constData(), name.constData()) == 0;
    if (written)
        return std::nullopt;
    const StoreFailure failure = systemFailure(path);
    ::unlinkat(folder, temporary.constData(), 0);
    return failure;
}

// The folder `path` itself, never one that a link in its place points at: the copy would go wherever
// it points. errno is set when it returns -1.
int openFolderHere(const QString &path)
{
    // Without O_DIRECTORY, which would say "not a folder" of a link.
    Descriptor folder(retryOnSignal([&] {
        return ::open(QFile::encodeName(path).constData(),
                      O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    }));
    struct stat status;
    if (folder.get() < 0 || ::fstat(folder.get(), &status) != 0)
        return -1;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return -1;
    }
    return folder.release();
}

} // namespace

namespace {

std::optional<StoreFailure> appendLine(const ResultsStorePlace &place, const QByteArray &line,
                                       const DiskCalls &disk)
{
    AppendOptions options;
    options.lineEnd = QByteArrayLiteral("\n");
    options.createMode = place.privateFiles ? 0600 : 0644;
    options.followLinks = false;
    options.disk = disk;
    struct stat folder;
    if (!place.privateFiles && ::stat(QFile::encodeName(place.folder).constData(), &folder) == 0) {
        options.ownFileOnly = true;
        options.trustedOwner = folder.st_uid;
    }
    const QString logPath = place.folder + u'/' + place.logName;
    if (const AppendResult appended = appendExclusively(logPath, line, options); !appended.written)
        return StoreFailure{logPath, appended.reason};
    return std::nullopt;
}

std::optional<StoreFailure> makeFolder(const ResultsStorePlace &place, const QString &path)
{
    const auto makeFolders = place.privateFiles ? makePrivateFolders : makeSharedFolders;
    if (const std::optional<FolderFailure> failure = makeFolders(path))
        return StoreFailure{failure->folder, failure->reason};
    return std::nullopt;
}

} // namespace

ResultsStoreResult storeResults(const ResultsStorePlace &place, const QByteArray &line,
                                const QByteArray &testBytes, const QString &testHash, const DiskCalls &disk)
{
    if (const std::optional<StoreFailure> failure = makeFolder(place, place.folder))
        return {failure, failure};

    ResultsStoreResult result;
    const QString testsPath = place.folder + u'/' + ResultsFolderLayout::TestsFolder;
    if (const std::optional<StoreFailure> failure = makeFolder(place, testsPath)) {
        result.copy = failure;
    } else {
        const Descriptor tests(openFolderHere(testsPath));
        const QString name = ResultsFolderLayout::testCopyName(testHash);
        if (tests.get() < 0)
            result.copy = systemFailure(testsPath);
        else
            result.copy = storeCopy(tests.get(), testsPath, testsPath + u'/' + name, QFile::encodeName(name),
                                    testBytes, place.privateFiles ? 0600 : 0644, disk);
    }
    result.log = appendLine(place, line, disk);
    return result;
}

std::optional<StoreFailure> appendResultsLine(const ResultsStorePlace &place, const QByteArray &line,
                                              const DiskCalls &disk)
{
    if (std::optional<StoreFailure> failure = makeFolder(place, place.folder))
        return failure;
    return appendLine(place, line, disk);
}
