#include "Cp1251Text.h"

#include "KazakhPlacement.h"

#include <QStringEncoder>

QByteArray toCodePage1251(QStringView text)
{
    // The encoder writes byte 0x1A (SUB) for a character the code page lacks, so such characters
    // are found one by one and written as "?" instead.
    QStringEncoder encoder("windows-1251");
    const QString placed = toKazakhPlacement(text.toString());
    QByteArray bytes;
    bytes.reserve(placed.size());
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const QChar c = placed[i];
        if (c.isHighSurrogate() && i + 1 < placed.size() && placed[i + 1].isLowSurrogate()) {
            ++i; // a character beyond the 16-bit range: one "?" for the pair
            bytes += '?';
            continue;
        }
        const QByteArray encoded = encoder.encode(QStringView(&c, 1));
        const bool lacking = encoded.size() != 1 || (encoded[0] == '\x1A' && c != u'\x1A');
        bytes += lacking ? QByteArray("?") : encoded;
    }
    return bytes;
}
