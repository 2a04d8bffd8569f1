// libFuzzer target: any bytes as a protocol file, read as talmir-protocol reads it. Every entry it
// keeps is a sound record with no control character in its texts, every damage points into the
// file, the file read in pieces reads as the whole, and the rows turn into CSV and a table; it
// never crashes and never hangs.

#include "CsvTable.h"
#include "ProtocolFileReader.h"
#include "ProtocolRow.h"
#include "SingleLineText.h"
#include "TerminalTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void checkEntry(const ProtocolEntry &entry, int previousFirstLine)
{
    if (!entry.date.isValid() || !entry.start.isValid() || !entry.end.isValid())
        std::abort();
    if (entry.grade < 2 || entry.grade > 5 || entry.correct < 0 || entry.correct > entry.questions)
        std::abort();
    if (entry.firstLine <= previousFirstLine)
        std::abort();
    // The program writes none into a record, so a text that holds one was never its own.
    for (const QString *text : {&entry.pupilClass, &entry.pupilLetter, &entry.school, &entry.name}) {
        if (std::any_of(text->begin(), text->end(), breaksSingleLine))
            std::abort();
    }
}

// The reader takes a file in pieces cut anywhere, so the same bytes in small pieces, cut at places
// that the input itself chooses, must read exactly as the whole.
void checkPiecesReadAsWhole(const QByteArray &bytes, const ProtocolFileContent &whole)
{
    ProtocolFileContent pieces;
    Cp1251Decoder decoder;
    ProtocolFileReader reader([&](ProtocolEntry &&entry) { pieces.entries.append(entry); },
                              [&](ProtocolDamage &&damage) { pieces.damages.append(damage); }, decoder);
    const qsizetype pieceSize = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 13;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        reader.read(QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at)));
    reader.finish();
    if (pieces.entries.size() != whole.entries.size() || pieces.damages.size() != whole.damages.size())
        std::abort();
    for (qsizetype i = 0; i < whole.entries.size(); ++i) {
        if (pieces.entries[i].firstLine != whole.entries[i].firstLine ||
            pieces.entries[i].name != whole.entries[i].name)
            std::abort();
    }
    for (qsizetype i = 0; i < whole.damages.size(); ++i) {
        if (pieces.damages[i].line != whole.damages[i].line ||
            pieces.damages[i].kind != whole.damages[i].kind)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ProtocolFileContent content = readProtocolFile(bytes);
    checkPiecesReadAsWhole(bytes, content);
    const qsizetype lines = bytes.count('\n') + 1;

    QList<QStringList> rows;
    int previousFirstLine = 0;
    for (const ProtocolEntry &entry : content.entries) {
        checkEntry(entry, previousFirstLine);
        previousFirstLine = entry.firstLine;
        rows.append(protocolRow(entry));
    }
    for (const ProtocolDamage &damage : content.damages) {
        if (damage.line < 1 || damage.line > lines)
            std::abort();
    }
    const QStringList header = protocolColumnNames(ToolLanguage::English);
    csvTable(header, rows);
    terminalTable(header, rows);
    return 0;
}
