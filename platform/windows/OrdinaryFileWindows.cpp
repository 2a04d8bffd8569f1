/*
 * Opens a path for reading only if it leads to a file on a disk, then reads and seeks through a C
 * library descriptor. The constructor checks the path, opens it, checks what was opened and takes
 * its stamp before the descriptor is made. A failure goes through fail, after which read gives -1
 * and seek gives false.
 */
#include "OrdinaryFile.h"

#include "SystemErrorWords.h"
#include "WindowsErrors.h"
#include "WindowsFiles.h"

#include <QFile>

#include <io.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

OrdinaryFile::OrdinaryFile(const QString &path)
{
    if (path.isEmpty()) {
        fail(Failure::CannotOpen, systemErrorWords(ENOENT));
        return;
    }
    // A folder is caught before the open, as CreateFileW without backup semantics would refuse it
    // with access denied, not as a directory.
    if (const std::optional<QString> refusal = WindowsFiles::refusalOfPath(path, true)) {
        fail(Failure::NotOrdinary, *refusal);
        return;
    }
    // Shared for writing and removal too: a test file another program holds open is read all the
    // same, as on any other system.
    const HANDLE handle = ::CreateFileW(WindowsErrors::nativeName(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        fail(Failure::CannotOpen, WindowsErrors::lastReason());
        return;
    }
    // Closes the handle on the early returns below, until release.
    WindowsFiles::Handle owner(handle);
    if (const std::optional<QString> refusal = WindowsFiles::refusalOfOpen(handle)) {
        fail(Failure::NotOrdinary, *refusal);
        return;
    }
    const std::optional<FileStamp> stamp = WindowsFiles::stampOf(handle);
    if (!stamp) {
        fail(Failure::CannotOpen, WindowsErrors::lastReason());
        return;
    }
    const int fd = ::_open_osfhandle(intptr_t(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        fail(Failure::CannotOpen, systemErrorWords(errno));
        return;
    }
    owner.release(); // the descriptor closes it from now on
    m_fd = fd;
    m_stamp = *stamp;
}

QString notOrdinaryReason(mode_t mode)
{
    return S_ISDIR(mode) ? systemErrorWords(EISDIR) : WindowsFiles::notOrdinaryWords();
}

bool clearNonBlocking(int)
{
    return true; // a file on a disk is never opened without blocking here
}

OrdinaryFile::~OrdinaryFile()
{
    if (m_fd >= 0)
        ::_close(m_fd);
}

// Keeps the reason and closes the descriptor, so one failed read or seek ends all use of the
// object.
void OrdinaryFile::fail(Failure failure, const QString &reason)
{
    m_failure = failure;
    m_reason = reason;
    if (m_fd >= 0)
        ::_close(m_fd);
    m_fd = -1;
}

qint64 OrdinaryFile::read(char *data, qint64 capacity)
{
    if (m_fd < 0)
        return -1;
    // _read takes an unsigned count and returns an int, so one call is capped at 1 GiB: a capacity
    // of 4 GiB would otherwise wrap to 0 and look like the end of the file.
    const int count = ::_read(m_fd, data, unsigned(std::min<qint64>(capacity, 1 << 30)));
    if (count < 0)
        fail(Failure::ReadFailed, systemErrorWords(errno));
    return count;
}

bool OrdinaryFile::seek(qint64 offset)
{
    if (m_fd < 0)
        return false;
    if (::_lseeki64(m_fd, offset, SEEK_SET) < 0) {
        fail(Failure::ReadFailed, systemErrorWords(errno));
        return false;
    }
    return true;
}
