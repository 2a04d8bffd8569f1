#pragma once

#include "FileStamp.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Reading a file that a user names (a test file, a protocol file): only an ordinary file is read.
//
// The file is opened without blocking, so a FIFO cannot hold the open until a writer comes, and it
// is judged on the open descriptor, so what was judged is what is read. A FIFO, a device such as
// /dev/zero, a socket or a folder is refused before one byte is read. Use `readOrdinaryFile` for a
// file read whole, `OrdinaryFile` to read one in pieces.
class OrdinaryFile
{
public:
    enum class Failure
    {
        None,
        CannotOpen,  // missing, unreadable, an empty path
        NotOrdinary, // a FIFO, a device, a socket, a folder
        TooLarge,    // more bytes than the reader's ceiling
        ReadFailed
    };

    explicit OrdinaryFile(const QString &path);
    OrdinaryFile(const OrdinaryFile &) = delete;
    OrdinaryFile &operator=(const OrdinaryFile &) = delete;
    ~OrdinaryFile();

    bool isOpen() const { return m_fd >= 0; }
    Failure failure() const { return m_failure; }
    // The system's words for the failure ("No such file or directory"), in English for a refusal.
    const QString &reason() const { return m_reason; }
    qint64 sizeWhenOpened() const { return m_stamp.size; }
    // The file as it was when opened: which file was opened, its size and last change.
    const FileStamp &stampWhenOpened() const { return m_stamp; }

    // Moves to `offset` from the start for the next read; false (the failure then ReadFailed) when
    // the system refuses.
    bool seek(qint64 offset);

    // Reads up to `capacity` bytes into `data`: the count read, 0 at the end, -1 when the read
    // failed (the failure is then ReadFailed).
    qint64 read(char *data, qint64 capacity);

private:
    void fail(Failure failure, const QString &reason);

    int m_fd = -1;
    FileStamp m_stamp;
    Failure m_failure = Failure::None;
    QString m_reason;
};

struct OrdinaryFileContents
{
    QByteArray bytes;
    OrdinaryFile::Failure failure = OrdinaryFile::Failure::None;
    QString reason; // as OrdinaryFile::reason
    bool ok() const { return failure == OrdinaryFile::Failure::None; }
};

// The whole of the ordinary file `path`, refused as TooLarge when it holds more than `maxBytes`:
// judged by its size before the first byte is read, and again while reading, since it may grow.
OrdinaryFileContents readOrdinaryFile(const QString &path, qint64 maxBytes);

// Why a file of `mode` (the type bits of st_mode) that is not an ordinary file is refused: the
// system's words for a folder, "Not an ordinary file" for a FIFO, a device or a socket.
QString notOrdinaryReason(mode_t mode);

// Takes O_NONBLOCK off `fd` once it is known to be an ordinary file: it was opened with it so that a
// FIFO could not hold the open, and I/O on an ordinary file should then wait as usual on any file
// system that would treat the flag otherwise. errno is set when it returns false.
bool clearNonBlocking(int fd);
