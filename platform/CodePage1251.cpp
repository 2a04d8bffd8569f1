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
        bytes.fill(-1);
        // The characters the code page holds are those its 256 bytes decode to and that encode
        // back to their byte: 256 calls of the converter, where a call for every character of the
        // 16-bit range would take a few milliseconds, at talmir-teacher's start among others, and
        // could only add look-alikes that do not come back as themselves.
        char all[256];
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QChar characters[256];
        if (decode(QByteArrayView(all, 256), characters) != 256)
            return bytes;
        QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const QByteArray back = encoder.encode(QStringView(&characters[b], 1));
            if (back.size() == 1 && quint8(back[0]) == b && !characters[b].isSurrogate())
                bytes[characters[b].unicode()] = qint16(b);
        }
        return bytes;
    }();
    return table;
}

} // namespace CodePage1251
