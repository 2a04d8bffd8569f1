#include "LabLogTail.h"

#include "LogLineReader.h"

#include <algorithm>
#include <cstring>

namespace {

// Enough bytes before the offset to tell a log that was rewritten from the one that was read: the
// whole of a usual last line, whose end (the test's hash, its thresholds) is the same in every run of
// a test, and whose pupil, finish and answers come before it.
constexpr qsizetype SignatureBytes = 4096;

// Reads up to `size` bytes into `bytes`; the count read, -1 when the read failed.
qint64 readUpTo(OrdinaryFile &file, QByteArray &bytes, qint64 size)
{
    bytes.resize(size);
    qint64 used = 0;
    while (used < size) {
        const qint64 count = file.read(bytes.data() + used, size - used);
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        used += count;
    }
    bytes.truncate(used);
    return used;
}

// The LFs in `bytes`, found by memchr, which the C library makes fast.
qint64 lineCount(const QByteArray &bytes)
{
    qint64 count = 0;
    const char *at = bytes.constData();
    const char *end = at + bytes.size();
    while ((at = static_cast<const char *>(std::memchr(at, '\n', static_cast<std::size_t>(end - at))))) {
        ++count;
        ++at;
    }
    return count;
}

} // namespace

LabLogTail::LabLogTail(QString path) : m_path(std::move(path)) {}

LabLogTail::~LabLogTail() = default;

LabLogTail::Change LabLogTail::open()
{
    release();
    const std::optional<FileStamp> stamp = fileStamp(m_path);
    if (m_known && stamp && *stamp == m_stamp)
        return Change::Unchanged;
    auto file = std::make_unique<OrdinaryFile>(m_path);
    const auto unreachable = [&] {
        m_reason = file->reason();
        return Change::Unreachable;
    };
    if (!file->isOpen())
        return unreachable();
    const FileStamp opened = file->stampWhenOpened();
    // A log rewritten in place keeps its size but not its time: as nothing was appended, what was
    // read may have changed anywhere.
    const bool rewritten = opened.size == m_stamp.size && opened.modifiedNs != m_stamp.modifiedNs;
    const bool restart = m_known && (!opened.sameFile(m_stamp) || opened.size < m_offset || rewritten ||
                                     !holdsWhatWasRead(*file));
    if (!file->isOpen())
        return unreachable();
    if (restart)
        startOver();
    const bool wasKnown = m_known;
    m_stamp = opened;
    m_known = true;
    if (!restart && wasKnown && opened.size == m_offset)
        return Change::Unchanged;
    if (!file->seek(m_offset))
        return unreachable();
    m_file = std::move(file);
    return restart ? Change::Restarted : Change::Grown;
}

bool LabLogTail::holdsWhatWasRead(OrdinaryFile &file)
{
    if (m_signature.isEmpty())
        return true;
    QByteArray bytes;
    return file.seek(m_offset - m_signature.size()) &&
           readUpTo(file, bytes, m_signature.size()) == m_signature.size() && bytes == m_signature;
}

void LabLogTail::startOver()
{
    m_offset = 0;
    m_lines = 0;
    m_signature.clear();
    m_skipping = false;
    m_waiting = false;
}

void LabLogTail::remember(QByteArrayView consumed)
{
    m_offset += consumed.size();
    if (consumed.size() >= SignatureBytes) {
        m_signature = consumed.last(SignatureBytes).toByteArray();
    } else {
        m_signature.append(consumed.data(), consumed.size());
        m_signature = m_signature.right(SignatureBytes);
    }
}

LabLogChunk LabLogTail::take(qint64 maxBytes, bool &more)
{
    Q_ASSERT(maxBytes > LogLineReader::MaxLineBytes);
    LabLogChunk chunk;
    more = false;
    if (!m_file)
        return chunk;
    QByteArray block;
    if (!m_file->seek(m_offset) || readUpTo(*m_file, block, maxBytes) < 0) {
        m_reason = m_file->reason();
        release();
        return chunk;
    }
    more = block.size() == maxBytes;
    qsizetype start = 0;
    if (m_skipping) {
        const qsizetype end = block.indexOf('\n');
        if (end < 0) {
            remember(block);
            return chunk;
        }
        m_skipping = false;
        chunk.tooLongLine = ++m_lines;
        start = end + 1;
    }
    const qsizetype lastEnd = block.lastIndexOf('\n');
    qsizetype consumed = start;
    if (lastEnd >= start) {
        chunk.firstLine = m_lines + 1;
        chunk.bytes = block.sliced(start, lastEnd + 1 - start);
        m_lines += lineCount(chunk.bytes);
        consumed = lastEnd + 1;
    }
    // What follows the last LF is the start of a line: it waits for its end, unless it is already
    // longer than any line may be.
    const qsizetype rest = block.size() - consumed;
    if (rest > LogLineReader::MaxLineBytes) {
        m_skipping = true;
        consumed = block.size();
    }
    m_waiting = !m_skipping && rest > 0 && !more;
    remember(QByteArrayView(block).first(consumed));
    return chunk;
}

void LabLogTail::release()
{
    m_file.reset();
}
