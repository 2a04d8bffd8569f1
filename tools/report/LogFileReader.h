#pragma once

#include "OrdinaryFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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

// The blocks a log is read in, kept from log to log: each block is read into one that nobody else
// holds any more, or into a new one, so that the memory is not asked of the system again per block.
class LogBlocks
{
public:
    static constexpr qsizetype BlockBytes = 4 << 20;

    QByteArray &unheld();

private:
    std::vector<QByteArray> m_blocks;
};

// Reads the results log `path` in blocks through a LogLineSplitter. Only an ordinary file is read,
// or standard input for StandardInputPath, whatever it is (a pipe as a rule). Each block is given
// to `onBlock` before its lines: a receiver that keeps the block (a shared QByteArray) may keep the
// views of the lines that lie in it; a line that lies across two blocks is in neither.
LogFileFailure readLogFile(const QString &path, qsizetype maxLineBytes, LogBlocks &blocks,
                           const std::function<void(const QByteArray &block)> &onBlock,
                           const LogLineSplitter::LineHandler &onLine);
