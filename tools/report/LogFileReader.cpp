#include "LogFileReader.h"

#include "Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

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
            const qsizetype take = std::min<qsizetype>(m_maxLineBytes + 1 - m_pending.size(), stop - at);
            if (lineEnd && m_pending.isEmpty() && take == stop - at) {
                m_onLine(++m_lines, QByteArrayView(at, take)); // the usual case: no copy
                at = lineEnd + 1;
                continue;
            }
            m_pending.append(at, take);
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
    if (!m_pending.isEmpty())
        m_onLine(++m_lines, m_pending);
    m_pending.clear();
    m_cut = false;
}

namespace {

// Feeds what `read(data, capacity)` gives (a count, 0 at the end, -1 on failure) to the splitter.
template <typename Read>
bool splitBlocks(Read read, LogBlocks &blocks, const std::function<void(const QByteArray &block)> &onBlock,
                 LogLineSplitter &splitter)
{
    for (;;) {
        QByteArray &block = blocks.unheld();
        const qint64 count = read(block.data(), LogBlocks::BlockBytes);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        onBlock(block);
        splitter.feed(QByteArrayView(block.constData(), count));
    }
    splitter.finish();
    return true;
}

LogFileFailure readStandardInput(LogBlocks &blocks,
                                 const std::function<void(const QByteArray &block)> &onBlock,
                                 LogLineSplitter &splitter)
{
    int error = 0;
    const auto read = [&](char *data, qint64 capacity) -> qint64 {
        const ssize_t count =
            retryOnSignal([&] { return ::read(STDIN_FILENO, data, static_cast<size_t>(capacity)); });
        error = errno;
        return count;
    };
    if (splitBlocks(read, blocks, onBlock, splitter))
        return {};
    return {OrdinaryFile::Failure::ReadFailed, qt_error_string(error)};
}

} // namespace

QByteArray &LogBlocks::unheld()
{
    // Blocks are handed on and let go of on the reading thread alone, so a count of one is sure.
    const auto free =
        std::find_if(m_blocks.begin(), m_blocks.end(), [](QByteArray &block) { return block.isDetached(); });
    if (free != m_blocks.end())
        return *free;
    return m_blocks.emplace_back(BlockBytes, Qt::Uninitialized);
}

LogFileFailure readLogFile(const QString &path, qsizetype maxLineBytes, LogBlocks &blocks,
                           const std::function<void(const QByteArray &block)> &onBlock,
                           const LogLineSplitter::LineHandler &onLine)
{
    LogLineSplitter splitter(maxLineBytes, onLine);
    if (path == StandardInputPath)
        return readStandardInput(blocks, onBlock, splitter);
    OrdinaryFile file(path);
    if (!file.isOpen())
        return {file.failure(), file.reason()};
    if (!splitBlocks([&](char *data, qint64 capacity) { return file.read(data, capacity); }, blocks, onBlock,
                     splitter))
        return {file.failure(), file.reason()};
    return {};
}
