#pragma once

#include "RuntimeError.h"

#include <QByteArrayView>
#include <QString>

// The decoder gave back something other than one character per byte.
class DecodingError : public RuntimeError
{
public:
    DecodingError() : RuntimeError("code page 1251 could not be decoded") {}
};

// Code page 1251 to Unicode, a piece at a time, through the system's converter (CodePage1251). Qt's
// decoder gives back nothing at all (and on some versions does not even set its error flag) for one input
// of 512 MiB or more, so no call gets more than a piece; and every piece is checked, so that a failed
// decoding is an error, never an empty or a short text. The code page gives exactly one character per
// byte, so pieces may be cut anywhere.
class Cp1251Decoder
{
public:
    static constexpr qsizetype DefaultPieceSize = qsizetype(1) << 20;

    explicit Cp1251Decoder(qsizetype pieceSize = DefaultPieceSize);
    virtual ~Cp1251Decoder() = default;

    // Appends the text of `bytes` to `text`; throws DecodingError when the decoder fails.
    void decode(QByteArrayView bytes, QString &text);
    QString decode(QByteArrayView bytes);

protected:
    // Decodes one piece into `out`, which has room for one character per byte: the count of
    // characters written, -1 when the converter reports an error. A test puts a failing decoder here.
    virtual qsizetype decodePiece(QByteArrayView piece, QChar *out);

private:
    qsizetype m_pieceSize;
};
