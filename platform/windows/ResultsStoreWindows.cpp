#include "ResultsStore.h"

#include "ExclusiveAppend.h"
#include "FileOwner.h"
#include "OrdinaryFile.h"
#include "PrivateFolders.h"
#include "ResultsFolderLayout.h"
#include "SystemErrorWords.h"
#include "WindowsErrors.h"
#include "WindowsFiles.h"

#include <QUuid>

#include <io.h>

#include <cerrno>

namespace {

// Whether the copy at `path` holds exactly `bytes`: false when it is missing or differs, a
// failure when the name is taken by anything but a file (a folder, a link).
std::optional<StoreFailure> holdsBytes(const QString &path, const QByteArray &bytes, bool &same)
{
    same = false;
    if (::GetFileAttributesW(WindowsErrors::nativeName(path).c_str()) == INVALID_FILE_ATTRIBUTES &&
        ::GetLastError() == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    if (const std::optional<QString> refusal = WindowsFiles::refusalOfPath(path, false))
        return StoreFailure{path, *refusal};
    const OrdinaryFileContents stored = readOrdinaryFile(path, bytes.size());
    if (stored.failure == OrdinaryFile::Failure::TooLarge)
        return std::nullopt;
    if (!stored.ok())
        return StoreFailure{path, stored.reason};
    same = stored.bytes == bytes;
    return std::nullopt;
}

// Writes `bytes` into the new file `path` (never one that is there: nothing planted under the name
// is written through) and flushes them to the disk; `reason` says why not when it returns false.
bool writeNewFile(const QString &path, const QByteArray &bytes, const DiskCalls &disk, QString &reason)
{
    WindowsFiles::Handle file(::CreateFileW(WindowsErrors::nativeName(path).c_str(), GENERIC_WRITE, 0,
                                            nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (file.get() == INVALID_HANDLE_VALUE ||
        !::WriteFile(file.get(), bytes.constData(), DWORD(bytes.size()), &written, nullptr)) {
        reason = WindowsErrors::lastReason();
        return false;
    }
    if (written != DWORD(bytes.size())) {
        reason = systemErrorWords(ENOSPC);
        return false;
    }
    const int fd = ::_open_osfhandle(intptr_t(file.get()), 0);
    if (fd >= 0)
        file.giveTo(fd);
    if (fd < 0 || disk.flush(fd) != 0) {
        reason = systemErrorWords(errno); // as the POSIX calls say it
        return false;
    }
    return true;
}

// Stores the copy at `path` unless it holds `bytes` already. Written under a name of its own,
// flushed and then renamed into place, so that a reader sees either the old copy or the whole of
// the new one, and two computers storing the same test at once only replace equal bytes with
// equal bytes.
std::optional<StoreFailure> storeCopy(const QString &path, const QByteArray &bytes, const DiskCalls &disk)
{
    bool same = false;
    if (std::optional<StoreFailure> failure = holdsBytes(path, bytes, same); failure || same)
        return failure;

    const QString temporary =
        path + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp");
    QString reason;
    if (!writeNewFile(temporary, bytes, disk, reason)) {
        ::DeleteFileW(WindowsErrors::nativeName(temporary).c_str());
        return StoreFailure{path, reason};
    }
    if (disk.renameInFolder(-1, temporary.toUtf8().constData(), path.toUtf8().constData()) == 0)
        return std::nullopt;
    reason = systemErrorWords(errno);
    ::DeleteFileW(WindowsErrors::nativeName(temporary).c_str());
    return StoreFailure{path, reason};
}
std::optional<StoreFailure> appendLine(const ResultsStorePlace &place, const QByteArray &line,
                                       const DiskCalls &disk)
{
    AppendOptions options;
    options.lineEnd = QByteArrayLiteral("\n");
    options.followLinks = false;
    options.disk = disk;
    // In a folder the teacher set, another account may have made a file of this name first.
    if (!place.privateFiles) {
        options.ownFileOnly = true;
        options.trustedOwner = WindowsFiles::ownerOf(place.folder).value_or(AccountId());
    }
    const QString logPath = place.folder + u'/' + place.logName;
    if (const AppendResult appended = appendExclusively(logPath, line, options); !appended.written)
        return StoreFailure{logPath, appended.reason};
    return std::nullopt;
}

} // namespace

ResultsStoreResult storeResults(const ResultsStorePlace &place, const QByteArray &line,
                                const QByteArray &testBytes, const QString &testHash, const DiskCalls &disk)
{
    if (const std::optional<FolderFailure> failure = makeSharedFolders(place.folder)) {
        const StoreFailure folderFailure{failure->folder, failure->reason};
        return {folderFailure, folderFailure};
    }

    ResultsStoreResult result;
    const QString testsPath = place.folder + u'/' + ResultsFolderLayout::TestsFolder;
    // A link in place of the tests folder is not followed: the copy would go wherever it points.
    const DWORD testsAttributes = ::GetFileAttributesW(WindowsErrors::nativeName(testsPath).c_str());
    if (testsAttributes != INVALID_FILE_ATTRIBUTES && (testsAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        result.copy = StoreFailure{testsPath, systemErrorWords(ELOOP)};
    else if (const std::optional<FolderFailure> failure = makeSharedFolders(testsPath))
        result.copy = StoreFailure{failure->folder, failure->reason};
    else
        result.copy =
            storeCopy(testsPath + u'/' + ResultsFolderLayout::testCopyName(testHash), testBytes, disk);

    result.log = appendLine(place, line, disk);
    return result;
}

std::optional<StoreFailure> appendResultsLine(const ResultsStorePlace &place, const QByteArray &line,
                                              const DiskCalls &disk)
{
    if (const std::optional<FolderFailure> failure = makeSharedFolders(place.folder))
        return StoreFailure{failure->folder, failure->reason};
    return appendLine(place, line, disk);
}
