#pragma once

#include "OrdinaryFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>
#include <functional>
#include <vector>

// Cuts a results log into lines as its bytes come in, without holding more than one line: each
// line goes to `onLine` with its number (from 1) and its bytes without the LF. A last line without
// LF (torn, or still being written) is passed on like the others by `finish`. A line longer than
// `maxLineBytes` is cut to one byte more than that, so that the receiver sees it is too long.
class LogLineSplitter
{
public:
    using LineHandler = std::function<void(qint64 line, QByteArrayView bytes)>;

    LogLineSplitter(qsizetype maxLineBytes, LineHandler onLine)
        : m_maxLineBytes(maxLineBytes), m_onLine(std::move(onLine))
    {
    }

    void feed(QByteArrayView block);
    void finish();

private:
    qsizetype m_maxLineBytes;
    LineHandler m_onLine;
    QByteArray m_pending; // the start of a line that the last block ended in
    bool m_cut = false;   // the pending line already holds more than a line may
    qint64 m_lines = 0;
};

struct LogFileFailure
{
    OrdinaryFile::Failure failure = OrdinaryFile::Failure::None;
    QString reason; // as OrdinaryFile::reason
    bool failed() const { return failure != OrdinaryFile::Failure::None; }
};

// The path that stands for standard input, as for most tools: lines piped from a database.
inline constexpr QStringView StandardInputPath = u"-";

// Bytes that can be read after the end of any line of a LogPiece: what simdjson's parser asks.
inline constexpr qsizetype LogPiecePadding = 64;

// Whole lines of a log in one of the blocks it is read in: each ended by LF but a last one that
// the log ends without one or that was cut for being longer than any line may be.
// LogPiecePadding bytes can be read after the end of `bytes`.
struct LogPiece
{
    QByteArray block; // shared: the piece keeps the block from being read into again
    QByteArrayView bytes;
};

// Calls `onLine(bytes)` for each line of `lines` (a LogPiece's bytes), without its LF, until it
// returns false; returns where the lines not given begin.
template <typename OnLine> qsizetype forEachLine(QByteArrayView lines, OnLine onLine)
{
    const char *at = lines.data();
    const char *end = at + lines.size();
    while (at != end) {
        const auto *lineEnd =
            static_cast<const char *>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        const char *stop = lineEnd ? lineEnd : end;
        const bool more = onLine(QByteArrayView(at, stop - at));
        at = lineEnd ? lineEnd + 1 : end;
        if (!more)
            break;
    }
    return at - lines.data();
}

// The blocks a log is read in, kept from log to log: each block is read into one that nobody else
// holds any more, or into a new one, so that the memory is not asked of the system again per block.
// A block holds the start of a line that the block before ended in, up to `maxLineBytes` + 1 bytes,
// then up to `blockBytes` read, then LogPiecePadding bytes.
class LogBlocks
{
public:
    static constexpr qsizetype BlockBytes = 4 << 20;

    explicit LogBlocks(qsizetype maxLineBytes, qsizetype blockBytes = BlockBytes)
        : m_maxLineBytes(maxLineBytes), m_blockBytes(blockBytes)
    {
    }

    qsizetype maxLineBytes() const { return m_maxLineBytes; }
    qsizetype blockBytes() const { return m_blockBytes; }
    QByteArray &unheld();

private:
    qsizetype m_maxLineBytes;
    qsizetype m_blockBytes;
    std::vector<QByteArray> m_blocks;
};

// Reads the results log `path` in blocks, and gives its lines to `onPiece` as they come, in
// order, a piece per block as a rule, in place: only the start of a line that lies across two
// blocks is copied to the next one. A line longer than `blocks.maxLineBytes()` that lies across
// blocks is cut to one byte more than that: the receiver sees that it is too long. Only an ordinary file is
// read, or standard input for StandardInputPath, whatever it is (a pipe as a rule). On a failure the lines
// read so far have been given, the line torn by it not.
LogFileFailure readLogPieces(const QString &path, LogBlocks &blocks,
                             const std::function<void(const LogPiece &piece)> &onPiece);
