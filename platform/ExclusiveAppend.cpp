#include "ExclusiveAppend.h"

#include "Descriptor.h"
#include "OrdinaryFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

AppendResult failure(int error)
{
    return {false, qt_error_string(error)};
}

// Whether a file of `size` bytes is empty or ends with `lineEnd`; errno set when it cannot be
// read. Read under the lock, so no other writer is midway.
bool endsCleanly(int fd, off_t size, const QByteArray &lineEnd, bool &clean)
{
    if (size == 0) {
        clean = true;
        return true;
    }
    QByteArray tail(lineEnd.size(), '\0');
    const off_t from = std::max<off_t>(size - tail.size(), 0);
    const ssize_t got = retryOnSignal([&] { return ::pread(fd, tail.data(), tail.size(), from); });
    if (got < 0)
        return false;
    clean = got == tail.size() && tail == lineEnd;
    return true;
}

// Cuts the file back to `size` when a failed append left part of a record behind, so that the next
// record does not follow a fragment. Called under the lock. Only a file that grew is cut: a device
// such as /dev/full cannot be truncated and has nothing to undo. errno is set when it returns false.
bool undoAppend(int fd, off_t size)
{
    struct stat status;
    if (::fstat(fd, &status) == 0 && status.st_size == size)
        return true;
    return retryOnSignal([&] { return ::ftruncate(fd, size); }) == 0;
}

// Opens `name` for the append without waiting on it, creating it when it is missing; `created`
// tells which. errno is set when it returns -1.
int openForAppend(const QByteArray &name, const AppendOptions &options, bool &created)
{
    // Read access is needed to look at the tail; O_APPEND puts every write at the end of the file
    // as it is at that moment, whoever else writes to it.
    const int flags =
        O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (options.followLinks ? 0 : O_NOFOLLOW);
    // Another program may make or remove the file between the two opens; a few rounds settle it.
    int fd = -1;
    for (int round = 0; round < 3 && fd < 0; ++round) {
        fd = retryOnSignal(
            [&] { return ::open(name.constData(), flags | O_CREAT | O_EXCL, options.createMode); });
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST)
            fd = retryOnSignal([&] { return ::open(name.constData(), flags); });
        if (fd < 0 && errno != ENOENT)
            break;
    }
    return fd;
}

} // namespace

AppendResult appendExclusively(const QString &path, const QByteArray &record, const AppendOptions &options)
{
    bool created = false;
    Descriptor file(openForAppend(QFile::encodeName(path), options, created));
    if (file.get() < 0)
        return failure(errno);
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return failure(errno);
    if (!S_ISREG(status.st_mode))
        return {false, notOrdinaryReason(status.st_mode)};
    if (options.ownFileOnly && status.st_uid != ::geteuid() && status.st_uid != options.trustedOwner)
        return {false, QStringLiteral("Owned by another account (uid %1)").arg(status.st_uid)};
    if (!clearNonBlocking(file.get()))
        return failure(errno);
    // An existing file keeps its modes. A share that keeps none (SMB without its Unix extensions)
    // refuses the change, and the record is written all the same.
    if (created)
        ::fchmod(file.get(), options.createMode);
    if (retryOnSignal([&] { return ::flock(file.get(), LOCK_EX); }) != 0)
        return failure(errno);

    // The size again, now that no other writer is midway.
    if (::fstat(file.get(), &status) != 0)
        return failure(errno);
    bool clean = false;
    if (!endsCleanly(file.get(), status.st_size, options.lineEnd, clean))
        return failure(errno);
    const QByteArray bytes = clean ? record : options.lineEnd + record;

    if (!writeAll(file.get(), bytes) || options.disk.flush(file.get()) != 0) {
        AppendResult result = failure(errno);
        if (!undoAppend(file.get(), status.st_size))
            result.reason +=
                QStringLiteral("; the part written could not be removed: ") + qt_error_string(errno);
        return result;
    }
    if (file.close() != 0)
        return failure(errno);
    return {true, {}};
}
