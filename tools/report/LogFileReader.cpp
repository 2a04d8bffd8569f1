#include "LogFileReader.h"

#include <QByteArray>

#include <cstring>

LogFileFailure readLogFile(const QString &path, qsizetype maxLineBytes,
                           const std::function<void(qint64 line, QByteArrayView bytes)> &onLine)
{
    OrdinaryFile file(path);
    if (!file.isOpen())
        return {file.failure(), file.reason()};

    constexpr qint64 BlockBytes = 1 << 20;
    QByteArray block(BlockBytes, Qt::Uninitialized);
    QByteArray pending; // the start of a line that the block ended in
    bool cut = false;   // the pending line already holds more than a line may
    qint64 lineNumber = 0;
    for (;;) {
        const qint64 count = file.read(block.data(), BlockBytes);
        if (count < 0)
            return {file.failure(), file.reason()};
        if (count == 0)
            break;
        const char *at = block.constData();
        const char *end = at + count;
        while (at != end) {
            const auto *lineEnd =
                static_cast<const char *>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            const char *stop = lineEnd ? lineEnd : end;
            if (!cut) {
                const qsizetype room = maxLineBytes + 1 - pending.size();
                const qsizetype take = std::min<qsizetype>(room, stop - at);
                if (lineEnd && pending.isEmpty() && take == stop - at) {
                    onLine(++lineNumber, QByteArrayView(at, take)); // the usual case: no copy
                    at = lineEnd + 1;
                    continue;
                }
                pending.append(at, take);
                cut = pending.size() > maxLineBytes;
            }
            if (!lineEnd)
                break;
            onLine(++lineNumber, pending);
            pending.clear();
            cut = false;
            at = lineEnd + 1;
        }
    }
    if (!pending.isEmpty())
        onLine(++lineNumber, pending);
    return {};
}
