#include "ExclusiveAppend.h"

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

// Owns an open descriptor; closing it also releases the lock.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes now, so that an error of the close itself can be reported.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

template <typename Call> auto retryOnSignal(Call call)
{
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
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

// Writes all of `bytes`, going on after a short write: only the call that cannot write at all
// tells why (a full disk, the file-size limit). errno is set when it returns false.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            retryOnSignal([&] { return ::write(fd, bytes.constData() + done, bytes.size() - done); });
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        done += written;
    }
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

} // namespace

AppendResult appendExclusively(const QString &path, const QByteArray &record, const AppendOptions &options)
{
    // Read access is needed to look at the tail; O_APPEND puts every write at the end of the file
    // as it is at that moment, whoever else writes to it. An existing file keeps its modes.
    Descriptor file(retryOnSignal([&] {
        return ::open(QFile::encodeName(path).constData(),
                      O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | (options.followLinks ? 0 : O_NOFOLLOW),
                      options.createMode);
    }));
    if (file.get() < 0)
        return failure(errno);
    if (retryOnSignal([&] { return ::flock(file.get(), LOCK_EX); }) != 0)
        return failure(errno);

    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return failure(errno);
    bool clean = false;
    if (!endsCleanly(file.get(), status.st_size, options.lineEnd, clean))
        return failure(errno);
    const QByteArray bytes = clean ? record : options.lineEnd + record;

    if (!writeAll(file.get(), bytes) || ::fdatasync(file.get()) != 0) {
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
