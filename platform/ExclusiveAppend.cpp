#include "ExclusiveAppend.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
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

// Whether the file is empty or ends with CR LF; nothing when the file cannot be read. Read under
// the lock, so no other writer is midway.
std::optional<bool> endsCleanly(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    if (status.st_size == 0)
        return true;
    char tail[2] = {};
    const off_t from = status.st_size >= 2 ? status.st_size - 2 : 0;
    const ssize_t got = retryOnSignal([&] { return ::pread(fd, tail, sizeof tail, from); });
    if (got < 0)
        return std::nullopt;
    return got == 2 && tail[0] == '\r' && tail[1] == '\n';
}

} // namespace

AppendResult appendExclusively(const QString &path, const QByteArray &record)
{
    // Read access is needed to look at the tail; O_APPEND puts every write at the end of the file
    // as it is at that moment, whoever else writes to it.
    Descriptor file(retryOnSignal([&] {
        return ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    }));
    if (file.get() < 0)
        return failure(errno);
    if (retryOnSignal([&] { return ::flock(file.get(), LOCK_EX); }) != 0)
        return failure(errno);

    const std::optional<bool> clean = endsCleanly(file.get());
    if (!clean)
        return failure(errno);
    const QByteArray bytes = *clean ? record : QByteArrayLiteral("\r\n") + record;

    const ssize_t written =
        retryOnSignal([&] { return ::write(file.get(), bytes.constData(), bytes.size()); });
    if (written < 0)
        return failure(errno);
    if (written != bytes.size())
        return {false, QStringLiteral("only %1 of %2 bytes written").arg(written).arg(bytes.size())};
    if (::fdatasync(file.get()) != 0)
        return failure(errno);
    if (file.close() != 0)
        return failure(errno);
    return {true, {}};
}
