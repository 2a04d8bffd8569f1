#include "DiskCalls.h"

#include "WindowsErrors.h"

#include <QString>

#include <cerrno>
#include <io.h>
#include <windows.h>

namespace {

// -1 with errno set as the POSIX calls set it, which is what the callers (and a test's own calls)
// read the reason from.
int failedWithLastError()
{
    const int code = WindowsErrors::posixCode(::GetLastError());
    errno = code != 0 ? code : EIO;
    return -1;
}

} // namespace

// The descriptor is the C library's, made on the file's handle. A rename names both files by
// their whole paths (the folder's descriptor means nothing here) and is on the disk when it returns.
DiskCalls DiskCalls::system()
{
    return {[](int fd) {
                const HANDLE handle = HANDLE(::_get_osfhandle(fd));
                if (handle == INVALID_HANDLE_VALUE)
                    return -1; // errno is EBADF
                return ::FlushFileBuffers(handle) ? 0 : failedWithLastError();
            },
            [](int, const char *from, const char *to) {
                const std::wstring source = QString::fromUtf8(from).toStdWString();
                const std::wstring target = QString::fromUtf8(to).toStdWString();
                return ::MoveFileExW(source.c_str(), target.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                           ? 0
                           : failedWithLastError();
            }};
}
