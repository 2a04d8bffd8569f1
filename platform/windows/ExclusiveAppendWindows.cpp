#include "ExclusiveAppend.h"

#include "FileOwner.h"
#include "OrdinaryFile.h"
#include "SystemErrorWords.h"
#include "WindowsErrors.h"
#include "WindowsFiles.h"

#include <io.h>

#include <algorithm>
#include <cerrno>

namespace {

AppendResult failure(const QString &reason)
{
    return {false, reason};
}

// Every writer locks the same byte far beyond any real end of file, for the whole append: the
// writers take turns, and a reader of the records (which a lock on the records themselves would
// refuse) reads on.
constexpr DWORD TurnOffsetHigh = 0x7FFFFFFF;
constexpr DWORD TurnOffsetLow = 0xFFFFFFFE;

class Turn
{
public:
    explicit Turn(HANDLE file) : m_file(file)
    {
        m_overlapped.OffsetHigh = TurnOffsetHigh;
        m_overlapped.Offset = TurnOffsetLow;
        m_taken = ::LockFileEx(m_file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &m_overlapped);
    }
    Turn(const Turn &) = delete;
    Turn &operator=(const Turn &) = delete;
    ~Turn()
    {
        if (m_taken)
            ::UnlockFileEx(m_file, 0, 1, 0, &m_overlapped);
    }
    bool taken() const { return m_taken; }

private:
    HANDLE m_file;
    OVERLAPPED m_overlapped{};
    bool m_taken = false;
};

// The last `count` bytes of a file of `size` bytes, read at their place; false when they cannot be.
bool readTail(HANDLE file, qint64 size, QByteArray &tail)
{
    const qint64 from = std::max<qint64>(size - tail.size(), 0);
    OVERLAPPED at{};
    at.Offset = DWORD(from);
    at.OffsetHigh = DWORD(from >> 32);
    DWORD got = 0;
    if (!::ReadFile(file, tail.data(), DWORD(size - from), &got, &at))
        return false;
    tail.truncate(got);
    return true;
}

} // namespace

AppendResult appendExclusively(const QString &path, const QByteArray &record, const AppendOptions &options)
{
    if (const std::optional<QString> refusal = WindowsFiles::refusalOfPath(path, options.followLinks))
        return failure(*refusal);
    // Writes with no more than the right to append go to the end of the file as it is at that
    // moment, whoever else writes to it. The right to write anywhere serves only to take back a
    // record that could not be written whole; an account granted the append alone (the pupils',
    // on C:\Protokol.txt) appends without it.
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (options.followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const DWORD appendOnly =
        FILE_APPEND_DATA | FILE_READ_DATA | FILE_READ_ATTRIBUTES | READ_CONTROL | SYNCHRONIZE;
    const std::wstring name = WindowsErrors::nativeName(path);
    bool mayUndo = true;
    HANDLE handle = ::CreateFileW(name.c_str(), appendOnly | FILE_WRITE_DATA, share, nullptr, OPEN_ALWAYS,
                                  flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
        mayUndo = false;
        handle = ::CreateFileW(name.c_str(), appendOnly, share, nullptr, OPEN_ALWAYS, flags, nullptr);
    }
    if (handle == INVALID_HANDLE_VALUE)
        return failure(WindowsErrors::lastReason());
    WindowsFiles::Handle file(handle);
    if (const std::optional<QString> refusal = WindowsFiles::refusalOfOpen(handle))
        return failure(*refusal);
    if (options.ownFileOnly) {
        const std::optional<AccountId> owner = WindowsFiles::ownerOf(handle);
        if (!owner)
            return failure(WindowsErrors::lastReason());
        if (*owner != WindowsFiles::currentAccount() && *owner != options.trustedOwner)
            return failure(QStringLiteral("Owned by another account (%1)").arg(*owner));
    }

    const Turn turn(handle);
    if (!turn.taken())
        return failure(WindowsErrors::lastReason());
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(handle, &size))
        return failure(WindowsErrors::lastReason());
    QByteArray tail(options.lineEnd.size(), '\0');
    if (size.QuadPart > 0 && !readTail(handle, size.QuadPart, tail))
        return failure(WindowsErrors::lastReason());
    const bool clean = size.QuadPart == 0 || tail == options.lineEnd;
    const QByteArray bytes = clean ? record : options.lineEnd + record;

    DWORD written = 0;
    const bool whole = ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr) &&
                       written == DWORD(bytes.size());
    const DWORD writeError = whole ? ERROR_SUCCESS : ::GetLastError();
    const int crt = whole ? ::_open_osfhandle(intptr_t(handle), 0) : -1;
    const bool flushed = whole && crt >= 0 && options.disk.flush(crt) == 0;
    const int flushError = errno; // of the descriptor or of the flush, as the POSIX calls say it
    if (crt >= 0)
        file.giveTo(crt); // the C library's descriptor now closes the handle
    if (flushed)
        return {true, {}};

    AppendResult result = failure(
        !whole ? (writeError == ERROR_SUCCESS ? systemErrorWords(ENOSPC) : WindowsErrors::reason(writeError))
               : systemErrorWords(flushError));
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile = size;
    if (!mayUndo || !::SetFileInformationByHandle(handle, FileEndOfFileInfo, &end, sizeof end))
        result.reason += QStringLiteral("; the part written could not be removed: ") +
                         (mayUndo ? WindowsErrors::lastReason() : systemErrorWords(EACCES));
    return result;
}
