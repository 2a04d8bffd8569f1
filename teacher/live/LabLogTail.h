#pragma once

#include "FileStamp.h"
#include "OrdinaryFile.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Whole lines of a log, as the tail hands them on for reading.
struct LabLogChunk
{
    qint64 firstLine = 1; // the number (from 1) of the first line in `bytes`
    QByteArray bytes;     // whole lines, each ended by its LF
    // A line before `bytes` that was longer than any the programs write: passed over unread, only
    // its number kept (0 when there is none).
    qint64 tooLongLine = 0;
};

// One results log of the lab, read as it grows: each reading reads only the bytes after those already
// taken, so a new line costs the same however long the log has become. Lines are taken whole; a
// last line without its LF (still being written, or torn) waits for it. A log that shrank, was
// replaced by another file, was written to while its size stayed, or no longer ends its taken part
// in the bytes that were read there is read again from its start: the caller then forgets what it
// took from it.
class LabLogTail
{
public:
    enum class Change
    {
        Unchanged,   // nothing new since the last reading
        Grown,       // bytes after the offset to take
        Restarted,   // read again from the start
        Unreachable, // cannot be read now; what was taken stays taken
    };

    explicit LabLogTail(QString path);
    LabLogTail(const LabLogTail &) = delete;
    LabLogTail &operator=(const LabLogTail &) = delete;
    ~LabLogTail();

    Change open();
    // After an open that was Grown or Restarted: the next whole lines, up to `maxBytes` of them;
    // `more` says whether there may be more to take. `maxBytes` must exceed the longest line read.
    LabLogChunk take(qint64 maxBytes, bool &more);
    // Closes the file until the next open.
    void release();

    // Bytes after the offset as of the last open: what is left to take.
    qint64 bytesToTake() const { return m_stamp.size - m_offset; }
    // The log ends in part of a line, which waits for its LF.
    bool waitingLine() const { return m_waiting; }
    // Why the last open found the log unreachable.
    const QString &reason() const { return m_reason; }
    // When the log was last written, as of the last open (ns since the epoch).
    qint64 modifiedNs() const { return m_stamp.modifiedNs; }

private:
    bool holdsWhatWasRead(OrdinaryFile &file);
    void startOver();
    void remember(QByteArrayView consumed);

    QString m_path;
    std::unique_ptr<OrdinaryFile> m_file;
    FileStamp m_stamp;       // the file as of the last open that reached it
    bool m_known = false;    // an open has reached it
    qint64 m_offset = 0;     // bytes taken: every line before it is whole
    qint64 m_lines = 0;      // lines taken
    QByteArray m_signature;  // the last bytes before the offset, to see that they are still there
    bool m_skipping = false; // inside a line too long to read, passing over it up to its LF
    bool m_waiting = false;
    QString m_reason;
};
