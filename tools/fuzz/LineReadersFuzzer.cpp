// libFuzzer target: any bytes as a results log, each line read by both of LogLineReader's ways.
// A line that the reader of the programs' own layout takes must be one that the JSON parser takes
// too, into the same run to the last bit; and the reader as talmir-report uses it (that layout
// first, the parser for the rest, in place in the block with whatever bytes follow the line) names
// every line's fault exactly as the parser alone does. Both ways agree as well when they keep only
// the lines' bytes.

#include "LogFileReader.h"
#include "LogLineReader.h"
#include "WrittenLineReader.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameRun(const LoggedRun &a, const LoggedRun &b)
{
    return a == b && std::bit_cast<std::uint64_t>(a.percent) == std::bit_cast<std::uint64_t>(b.percent);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    LogLineReader parser;
    LogLineReader reader;
    LoggedRun parsed;
    LoggedRun written;
    LoggedRun read;
    LogLineReader bytesParser;
    bytesParser.setTexts(RunTexts::BytesOnly);
    LoggedRun parsedBytes;
    LoggedRun writtenBytes;
    QByteArray inPlace;
    LogLineSplitter splitter(LogLineReader::MaxLineBytes, [&](qint64, QByteArrayView line) {
        const std::optional<LogLineFault> parserFault = parser.readAnyJson(line, parsed);
        if (readWrittenLine(line, written) && (parserFault || !sameRun(written, parsed)))
            std::abort();
        // Digits after the line's end, where a log's last line without LF may have a block's stale bytes.
        inPlace = line.toByteArray() + QByteArray(LogPiecePadding, '1');
        const std::optional<LogLineFault> fault =
            reader.read(QByteArrayView(inPlace).first(line.size()), read, LinePadding::Readable);
        if (fault.has_value() != parserFault.has_value())
            std::abort();
        if (fault && (fault->kind != parserFault->kind || fault->key != parserFault->key))
            std::abort();
        if (!fault && !sameRun(read, parsed))
            std::abort();
        // And the same run in the bytes alone, as a report that lists no runs reads them.
        const std::optional<LogLineFault> bytesFault = bytesParser.readAnyJson(line, parsedBytes);
        if (bytesFault.has_value() != parserFault.has_value() ||
            (readWrittenLine(line, writtenBytes, RunTexts::BytesOnly) &&
             (bytesFault || !sameRun(writtenBytes, parsedBytes))))
            std::abort();
    });
    splitter.feed(bytes);
    splitter.finish();
    return 0;
}
