#pragma once

#include <QString>

#include <windows.h>

// The Windows half's reasons in the words the POSIX half gives for the same fault, so that the
// programs' messages (and their translations) are one set.
namespace WindowsErrors {

// The errno value that stands for the Windows error `error`, or 0 when none does.
int posixCode(DWORD error);

// The errno value that stands for the Windows error whose message (as Qt gives it) is `message`,
// or 0 when none does.
int posixCodeOfMessage(const QString &message);

// The reason for `error`: the POSIX words when there are such, the system's own otherwise.
QString reason(DWORD error);

// The reason for the last error of this thread.
inline QString lastReason()
{
    return reason(::GetLastError());
}

// `path` as the wide, backslashed name the system calls take.
std::wstring nativeName(const QString &path);

} // namespace WindowsErrors
