/*
 * Opens a path, judges the open descriptor and then reads or seeks through it. The constructor
 * ends with a descriptor and its stamp, or in fail, which closes it. A later read or seek error
 * ends there too, so a failed object stays closed and answers -1 or false.
 */
#include "OrdinaryFile.h"

#include "Descriptor.h"
#include "FileStampOf.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OrdinaryFile::OrdinaryFile(const QString &path)
{
    if (path.isEmpty()) {
        fail(Failure::CannotOpen, qt_error_string(ENOENT));
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        retryOnSignal([&] { return ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0) {
        fail(Failure::CannotOpen, qt_error_string(errno));
        return;
    }
    m_fd = fd;
    struct stat status;
    if (::fstat(m_fd, &status) != 0) {
        fail(Failure::CannotOpen, qt_error_string(errno));
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        fail(Failure::NotOrdinary, notOrdinaryReason(status.st_mode));
        return;
    }
    if (!clearNonBlocking(m_fd)) {
        fail(Failure::CannotOpen, qt_error_string(errno));
        return;
    }
    // Set last, so after a failed open the stamp keeps its zeros.
    m_stamp = fileStampOf(status);
}

QString notOrdinaryReason(mode_t mode)
{
    return S_ISDIR(mode) ? qt_error_string(EISDIR) : QStringLiteral("Not an ordinary file");
}

bool clearNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    // F_SETFL replaces the status flags together, so the others are read first and kept.
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

OrdinaryFile::~OrdinaryFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void OrdinaryFile::fail(Failure failure, const QString &reason)
{
    m_failure = failure;
    m_reason = reason;
    // The reason is already text, so an errno changed by this close does not alter it.
    if (m_fd >= 0)
        ::close(m_fd);
    // Keeps the destructor from closing a number that another file may have by then.
    m_fd = -1;
}

qint64 OrdinaryFile::read(char *data, qint64 capacity)
{
    if (m_fd < 0)
        return -1;
    const ssize_t count = retryOnSignal([&] { return ::read(m_fd, data, static_cast<size_t>(capacity)); });
    if (count < 0)
        fail(Failure::ReadFailed, qt_error_string(errno));
    return count;
}

bool OrdinaryFile::seek(qint64 offset)
{
    if (m_fd < 0)
        return false;
    if (::lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
        fail(Failure::ReadFailed, qt_error_string(errno));
        return false;
    }
    return true;
}
