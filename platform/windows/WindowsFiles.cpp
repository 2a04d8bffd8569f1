/*
 * Tells files on a disk from folders, links and devices, by path before an open and by handle
 * after it, and reads a file's stamp. A refusal is the text to show, and nullopt means no
 * objection. Handle closes what it owns by one route only.
 */
#include "WindowsFiles.h"

#include "SystemErrorWords.h"
#include "WindowsErrors.h"

#include <io.h>

#include <cerrno>

namespace WindowsFiles {

// Closing the descriptor also closes the handle under it, so only one of the two is closed.
Handle::~Handle()
{
    if (m_descriptor >= 0)
        ::_close(m_descriptor);
    else if (m_handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_handle);
}

std::optional<QString> refusalOfPath(const QString &path, bool followLinks)
{
    const DWORD attributes = ::GetFileAttributesW(WindowsErrors::nativeName(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    // Comes before the folder check because a link to a folder has both attributes.
    if (!followLinks && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return systemErrorWords(ELOOP);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return systemErrorWords(EISDIR);
    return std::nullopt;
}

std::optional<QString> refusalOfOpen(HANDLE file)
{
    if (::GetFileType(file) != FILE_TYPE_DISK)
        return notOrdinaryWords();
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(file, &information))
        return WindowsErrors::lastReason();
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return systemErrorWords(EISDIR);
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return systemErrorWords(ELOOP);
    return std::nullopt;
}

QString notOrdinaryWords()
{
    return QStringLiteral("Not an ordinary file");
}

std::optional<FileStamp> stampOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(file, &information))
        return std::nullopt;
    // The last write in 100 ns steps since 1601, then in nanoseconds since 1970.
    const qint64 written = (qint64(information.ftLastWriteTime.dwHighDateTime) << 32) |
                           information.ftLastWriteTime.dwLowDateTime;
    // A write time of 116444736010000000 is 10000000 steps past this, one second, and gives
    // 1000000000 ns; times before 1970 come out negative.
    constexpr qint64 stepsFrom1601To1970 = 116444736000000000;
    return FileStamp{information.dwVolumeSerialNumber,
                     (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow,
                     (qint64(information.nFileSizeHigh) << 32) | information.nFileSizeLow,
                     (written - stepsFrom1601To1970) * 100};
}

} // namespace WindowsFiles
