/*
 * Turns Windows error numbers, and Qt's messages for them, into errno values and those into the
 * shared wording. One table serves both lookups, and reason falls back to the system's message
 * where the table has no entry. nativeName prepares paths for the wide system calls.
 */
#include "WindowsErrors.h"

#include "SystemErrorWords.h"

#include <QDir>

#include <cerrno>
#include <utility>
#include <vector>

namespace WindowsErrors {

namespace {

struct PosixCode
{
    DWORD error;
    int code;
};

// Several Windows errors may share one errno value, so the table can't be read backwards: a
// sharing violation and a denied access both become EACCES.
constexpr PosixCode PosixCodes[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_FILE_TOO_LARGE, EFBIG},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_CANT_RESOLVE_FILENAME, ELOOP},
};

} // namespace

int posixCode(DWORD error)
{
    for (const PosixCode &known : PosixCodes) {
        if (known.error == error)
            return known.code;
    }
    // No errno value in the table is 0, so 0 is free to mean no match.
    return 0;
}

int posixCodeOfMessage(const QString &message)
{
    // Qt's message for each error is the system's, in the system's language: made once.
    static const std::vector<std::pair<QString, int>> messages = [] {
        std::vector<std::pair<QString, int>> made;
        for (const PosixCode &known : PosixCodes)
            made.emplace_back(qt_error_string(int(known.error)), known.code);
        return made;
    }();
    // The whole message must match; text with anything added gives 0.
    for (const auto &[text, code] : messages) {
        if (text == message)
            return code;
    }
    return 0;
}

QString reason(DWORD error)
{
    const int code = posixCode(error);
    return code != 0 ? systemErrorWords(code) : qt_error_string(int(error));
}

std::wstring nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace WindowsErrors
