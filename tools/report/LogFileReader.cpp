#include "LogFileReader.h"

#include <algorithm>
#include <cstring>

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

LogFileFailure readLogFile(const QString &path, qsizetype maxLineBytes,
                           const LogLineSplitter::LineHandler &onLine)
{
    OrdinaryFile file(path);
    if (!file.isOpen())
        return {file.failure(), file.reason()};
    LogLineSplitter splitter(maxLineBytes, onLine);
    constexpr qint64 BlockBytes = 1 << 20;
    QByteArray block(BlockBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(block.data(), BlockBytes);
        if (count < 0)
            return {file.failure(), file.reason()};
        if (count == 0)
            break;
        splitter.feed(QByteArrayView(block.constData(), count));
    }
    splitter.finish();
    return {};
}
