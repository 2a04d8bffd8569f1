#include "LogFileReader.h"

#include "Descriptor.h"
#include "SystemErrorWords.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include <unistd.h>

void LogLineSplitter::feed(QByteArrayView block)
{
    const char *at = block.data();
    const char *end = at + block.size();
    while (at != end) {
        const auto *lineEnd =
            static_cast<const char *>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        const char *stop = lineEnd ? lineEnd : end;
        if (!m_cut) {
            // With a limit of 10 and 4 bytes pending, at most 7 more are taken, so the line stops
            // at 11. The room is never negative, since an uncut line has at most the limit
            // pending.
            const qsizetype take = std::min<qsizetype>(m_maxLineBytes + 1 - m_pending.size(), stop - at);
            if (lineEnd && m_pending.isEmpty() && take == stop - at) {
                m_onLine(++m_lines, QByteArrayView(at, take)); // the usual case: no copy
                at = lineEnd + 1;
                continue;
            }
            m_pending.append(at, take);
            // Once this is set, the rest of the line is passed over up to its LF without being
            // stored.
            m_cut = m_pending.size() > m_maxLineBytes;
        }
        if (!lineEnd)
            return;
        m_onLine(++m_lines, m_pending);
        m_pending.clear();
        m_cut = false;
        at = lineEnd + 1;
    }
}

void LogLineSplitter::finish()
{
    // A log that ends in an LF leaves nothing pending, so no empty last line is reported.
    if (!m_pending.isEmpty())
        m_onLine(++m_lines, m_pending);
    m_pending.clear();
    m_cut = false;
}

namespace {

// Gives the pieces of what `read(data, capacity)` gives (a count, 0 at the end, -1 on failure).
template <typename Read>
bool readPieces(Read read, LogBlocks &blocks, const std::function<void(const LogPiece &piece)> &onPiece)
{
    const qsizetype maxLine = blocks.maxLineBytes();
    QByteArray previous; // the block that the start of the current line lies in
    QByteArrayView carried;
    bool cutting = false; // passing over the rest of a line that was given cut
    for (;;) {
        QByteArray &block = blocks.unheld();
        char *data = block.data();
        if (!carried.isEmpty())
            std::memcpy(data, carried.data(), static_cast<std::size_t>(carried.size()));
        // A pipe gives some KiB a read: the block is filled first, or its pieces would hold a few lines
        // each. The lines read before a failure are still given.
        qint64 count = 0;
        bool failed = false;
        while (count < blocks.blockBytes()) {
            const qint64 got = read(data + carried.size() + count, blocks.blockBytes() - count);
            failed = got < 0;
            if (got <= 0)
                break;
            count += got;
        }
        if (failed && count == 0)
            return false;
        const char *start = data;
        char *end = data + carried.size() + count;
        // What lies after a piece is never parsed, but it is read: let it be known bytes.
        std::memset(end, ' ', LogPiecePadding);
        if (count == 0 && !failed) {
            if (!carried.isEmpty())
                onPiece({block, QByteArrayView(start, end)});
            return true;
        }
        if (cutting) {
            const auto *lineEnd =
                static_cast<const char *>(std::memchr(start, '\n', std::size_t(end - start)));
            cutting = !lineEnd;
            start = lineEnd ? lineEnd + 1 : end;
        }
        // The last line end, found from the block's end: a line or so back (memrchr is GNU's alone).
        const auto lastEnd = std::find(std::make_reverse_iterator(static_cast<const char *>(end)),
                                       std::make_reverse_iterator(start), '\n');
        const char *rest = lastEnd.base();
        if (rest != start)
            onPiece({block, QByteArrayView(start, rest)});
        if (failed)
            return false;
        carried = QByteArrayView(rest, end);
        if (carried.size() > maxLine) {
            onPiece({block, carried.first(maxLine + 1)});
            carried = {};
            cutting = true;
        }
        previous = block;
    }
}

LogFileFailure readStandardInput(LogBlocks &blocks, const std::function<void(const LogPiece &piece)> &onPiece)
{
    int error = 0;
    const auto read = [&](char *data, qint64 capacity) -> qint64 {
        const ssize_t count =
            retryOnSignal([&] { return ::read(STDIN_FILENO, data, static_cast<size_t>(capacity)); });
        error = errno;
        return count;
    };
    if (readPieces(read, blocks, onPiece))
        return {};
    return {OrdinaryFile::Failure::ReadFailed, systemErrorWords(error)};
}

} // namespace

QByteArray &LogBlocks::unheld()
{
    // Blocks are handed on and let go of on the reading thread alone, so a count of one is sure.
    const auto free =
        std::find_if(m_blocks.begin(), m_blocks.end(), [](QByteArray &block) { return block.isDetached(); });
    if (free != m_blocks.end())
        return *free;
    return m_blocks.emplace_back(m_maxLineBytes + 1 + m_blockBytes + LogPiecePadding, Qt::Uninitialized);
}

LogFileFailure readLogPieces(const QString &path, LogBlocks &blocks,
                             const std::function<void(const LogPiece &piece)> &onPiece)
{
    if (path == StandardInputPath)
        return readStandardInput(blocks, onPiece);
    OrdinaryFile file(path);
    if (!file.isOpen())
        return {file.failure(), file.reason()};
    if (!readPieces([&](char *data, qint64 capacity) { return file.read(data, capacity); }, blocks, onPiece))
        return {file.failure(), file.reason()};
    return {};
}
