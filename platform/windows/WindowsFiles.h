#pragma once

#include "FileStamp.h"

#include <QString>

#include <optional>

#include <windows.h>

// What the Windows half's file calls share: an owned handle, the refusals of anything but a file
// on a disk, and a file's stamp.
namespace WindowsFiles {

// Owns an open handle and closes it when it goes; or, once handed to the C library as a
// descriptor, closes that.
class Handle
{
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle();
    HANDLE get() const { return m_handle; }
    // From now on the C library's `descriptor`, made on this handle, is what closes it.
    void giveTo(int descriptor) { m_descriptor = descriptor; }
    // Leaves the handle open, for another owner to close.
    void release() { m_handle = INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
    int m_descriptor = -1;
};

// Why `path` is not opened as a file: a folder, or a link where `followLinks` is false. Nothing
// when it is missing or may be opened.
std::optional<QString> refusalOfPath(const QString &path, bool followLinks);

// Why what `file` is open on is not read or written as a file: a device, a pipe, a console, a
// folder, a link opened as itself.
std::optional<QString> refusalOfOpen(HANDLE file);

// "Not an ordinary file", the POSIX half's words for a device, a pipe or a socket.
QString notOrdinaryWords();

// The stamp of the open `file`; nothing when the system cannot say.
std::optional<FileStamp> stampOf(HANDLE file);

} // namespace WindowsFiles
