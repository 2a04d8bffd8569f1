#include "DiskCalls.h"

#include <QString>

#include <io.h>
#include <windows.h>

// The descriptor is the C library's, made on the file's handle. A rename names both files by
// their whole paths (the folder's descriptor means nothing here) and is on the disk when it returns.
DiskCalls DiskCalls::system()
{
    return {[](int fd) {
                const HANDLE handle = HANDLE(::_get_osfhandle(fd));
                return handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle) ? 0 : -1;
            },
            [](int, const char *from, const char *to) {
                const std::wstring source = QString::fromUtf8(from).toStdWString();
                const std::wstring target = QString::fromUtf8(to).toStdWString();
                return ::MoveFileExW(source.c_str(), target.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                           ? 0
                           : -1;
            }};
}
