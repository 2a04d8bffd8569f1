#include "FileStamp.h"

#include "WindowsErrors.h"
#include "WindowsFiles.h"

std::optional<FileStamp> fileStamp(const QString &path)
{
    // No rights but to look, so that a file another program holds open is still looked at.
    const WindowsFiles::Handle file(::CreateFileW(
        WindowsErrors::nativeName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return std::nullopt;
    return WindowsFiles::stampOf(file.get());
}
