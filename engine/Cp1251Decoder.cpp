/*
 * Decodes piece by piece straight into the string's own buffer, which is enlarged once beforehand;
 * each piece goes through the overridable decodePiece and its count is checked.
 */
#include "Cp1251Decoder.h"

#include "CodePage1251.h"

#include <algorithm>

Cp1251Decoder::Cp1251Decoder(qsizetype pieceSize) : m_pieceSize(pieceSize) {}

void Cp1251Decoder::decode(QByteArrayView bytes, QString &text)
{
    const qsizetype before = text.size();
    qsizetype used = before;
    text.resize(before + bytes.size());
    for (qsizetype at = 0; at < bytes.size(); at += m_pieceSize) {
        const QByteArrayView piece = bytes.sliced(at, std::min(m_pieceSize, bytes.size() - at));
        if (decodePiece(piece, text.data() + used) != piece.size()) {
            // Pieces already decoded are dropped too, so a caller that catches the error finds its
            // earlier text unchanged.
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
    return CodePage1251::decode(piece, out);
}
