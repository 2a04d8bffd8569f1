#include "Cp1251Text.h"

#include "CodePage1251.h"
#include "KazakhPlacement.h"

#include <array>
#include <optional>

namespace {

// Calls `visit(character, byte)` for each character of `text` after Kazakh placement, with its
// code page byte, or with nothing when the code page lacks the character. ASCII is the code page's
// first half as it is, so a text of ASCII alone (such as a new test's) needs no table: the table
// is not made at the desk's start.
template <typename Visit> void forEachCodePageByte(QStringView text, Visit visit)
{
    const CodePage1251::ByteTable *bytes = nullptr;
    const QString placed = toKazakhPlacement(text.toString());
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const QChar c = placed[i];
        if (c.isHighSurrogate() && i + 1 < placed.size() && placed[i + 1].isLowSurrogate()) {
            ++i; // a character beyond the 16-bit range
            visit(QChar::surrogateToUcs4(c, placed[i]), std::optional<char>());
            continue;
        }
        if (c.unicode() < 0x80) {
            visit(char32_t(c.unicode()), std::optional<char>(char(c.unicode())));
            continue;
        }
        if (!bytes)
            bytes = &CodePage1251::byteTable();
        const qint16 byte = (*bytes)[c.unicode()];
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
