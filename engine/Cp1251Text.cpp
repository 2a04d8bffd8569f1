#include "Cp1251Text.h"

#include "KazakhPlacement.h"

#include <QStringEncoder>

#include <array>
#include <optional>

namespace {

// The code page byte of every character of the 16-bit range, or -1 where the code page lacks it.
// Encoding a character at a time costs about 40 ns, so the table is made once, at first use, from
// the code page's own encoder. The encoder writes byte 0x1A (SUB) for a character the code page
// lacks, so a SUB counts only for the character SUB itself.
const std::array<qint16, 0x10000> &codePageBytes()
{
    static const std::array<qint16, 0x10000> table = [] {
        std::array<qint16, 0x10000> bytes{};
        QStringEncoder encoder("windows-1251");
        for (char32_t u = 0; u < 0x10000; ++u) {
            const QChar c{char16_t(u)};
            if (c.isSurrogate()) {
                bytes[u] = -1;
                continue;
            }
            const QByteArray encoded = encoder.encode(QStringView(&c, 1));
            const bool lacking = encoded.size() != 1 || (encoded[0] == '\x1A' && u != 0x1A);
            bytes[u] = lacking ? qint16(-1) : qint16(quint8(encoded[0]));
        }
        return bytes;
    }();
    return table;
}

// Calls `visit(character, byte)` for each character of `text` after Kazakh placement, with its
// code page byte, or with nothing when the code page lacks the character.
template <typename Visit> void forEachCodePageByte(QStringView text, Visit visit)
{
    const std::array<qint16, 0x10000> &bytes = codePageBytes();
    const QString placed = toKazakhPlacement(text.toString());
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const QChar c = placed[i];
        if (c.isHighSurrogate() && i + 1 < placed.size() && placed[i + 1].isLowSurrogate()) {
            ++i; // a character beyond the 16-bit range
            visit(QChar::surrogateToUcs4(c, placed[i]), std::optional<char>());
            continue;
        }
        const qint16 byte = bytes[c.unicode()];
        visit(char32_t(c.unicode()), byte < 0 ? std::nullopt : std::optional<char>(char(byte)));
    }
}

} // namespace

QByteArray toCodePage1251(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCodePageByte(text, [&](char32_t, std::optional<char> byte) { bytes += byte.value_or('?'); });
    return bytes;
}

QList<char32_t> charactersOutsideCodePage1251(QStringView text)
{
    QList<char32_t> lacking;
    forEachCodePageByte(text, [&](char32_t character, std::optional<char> byte) {
        if (!byte)
            lacking.append(character);
    });
    return lacking;
}
