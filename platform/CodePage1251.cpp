#include "CodePage1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace CodePage1251 {

qsizetype decode(QByteArrayView bytes, QChar *out)
{
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return -1;
    const QChar *end = decoder.appendToBuffer(out, bytes);
    return decoder.hasError() ? -1 : end - out;
}

const ByteTable &byteTable()
{
    static const ByteTable table = [] {
        ByteTable bytes{};
        // The encoder writes byte 0x1A (SUB) for a character the code page lacks, so a SUB counts
        // only for the character SUB itself.
        QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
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

} // namespace CodePage1251
