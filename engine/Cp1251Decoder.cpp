/*
 * Decodes by cutting the input into pieces and writing them one after another into room reserved
 * in the caller's text; a piece that yields the wrong count restores the old length and throws.
 */
#include "Cp1251Decoder.h"

#include <algorithm>

// pieceSize must be above zero, since decode advances by it.
Cp1251Decoder::Cp1251Decoder(qsizetype pieceSize)
    : m_decoder("windows-1251", QStringConverter::Flag::Stateless), m_pieceSize(pieceSize)
{
}

void Cp1251Decoder::decode(QByteArrayView bytes, QString &text)
{
    const qsizetype largestPiece = std::min(m_pieceSize, bytes.size());
    // Qt's decoder may ask for more room than it fills; this surplus, added once, leaves even the
    // last piece enough.
    const qsizetype slack = m_decoder.requiredSpace(largestPiece) - largestPiece;
    const qsizetype before = text.size();
    qsizetype used = before;
    text.resize(before + bytes.size() + slack);
    for (qsizetype at = 0; at < bytes.size(); at += m_pieceSize) {
        const QByteArrayView piece = bytes.sliced(at, std::min(m_pieceSize, bytes.size() - at));
        if (decodePiece(piece, text.data() + used) != piece.size()) {
            text.resize(before);
            throw DecodingError();
        }
        used += piece.size();
    }
    text.resize(used);
}

QString Cp1251Decoder::decode(QByteArrayView bytes)
{
    QString text;
    decode(bytes, text);
    return text;
}

qsizetype Cp1251Decoder::decodePiece(QByteArrayView piece, QChar *out)
{
    if (!m_decoder.isValid())
        return -1;
    const QChar *end = m_decoder.appendToBuffer(out, piece);
    return m_decoder.hasError() ? -1 : end - out;
}
