// Decoding code page 1251 in pieces: the same text as one decode, and a failure never reads as text.

#include "Cp1251Decoder.h"

#include <QStringDecoder>
#include <QTest>

namespace {

QByteArray everyByte()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

// Gives back nothing for the piece after the first, as Qt's decoder does for 512 MiB and more.
class FailingAfterFirstPiece final : public Cp1251Decoder
{
public:
    using Cp1251Decoder::Cp1251Decoder;

protected:
    qsizetype decodePiece(QByteArrayView piece, QChar *out) override
    {
        return m_pieces++ == 0 ? Cp1251Decoder::decodePiece(piece, out) : 0;
    }

private:
    int m_pieces = 0;
};

} // namespace

class TestCp1251Decoder : public QObject
{
    Q_OBJECT

private slots:
    void piecesDecodeAsTheWhole_data();
    void piecesDecodeAsTheWhole();
    void failedPieceIsAnErrorAndAddsNothing();
};

void TestCp1251Decoder::piecesDecodeAsTheWhole_data()
{
    QTest::addColumn<qsizetype>("pieceSize");
    QTest::newRow("one byte a piece") << qsizetype(1);
    QTest::newRow("pieces cut at odd places") << qsizetype(7);
    QTest::newRow("exactly two pieces") << qsizetype(256);
    QTest::newRow("one piece for all") << Cp1251Decoder::DefaultPieceSize;
}

void TestCp1251Decoder::piecesDecodeAsTheWhole()
{
    QFETCH(qsizetype, pieceSize);
    const QByteArray bytes = everyByte().repeated(2);
    const QString whole = QStringDecoder("windows-1251").decode(bytes);
    QCOMPARE(whole.size(), bytes.size());
    QCOMPARE(whole[0xC0], u'А');
    QCOMPARE(whole[0x98], QChar(0x98)); // the code page's one unassigned byte

    Cp1251Decoder decoder(pieceSize);
    QString text = QStringLiteral("before:");
    decoder.decode(bytes, text);
    QCOMPARE(text, QStringLiteral("before:") + whole);
    QCOMPARE(decoder.decode(QByteArrayView()), QString());
}

void TestCp1251Decoder::failedPieceIsAnErrorAndAddsNothing()
{
    FailingAfterFirstPiece decoder(4);
    QString text = QStringLiteral("kept");
    QVERIFY_THROWS_EXCEPTION(DecodingError, decoder.decode(QByteArray("12345678"), text));
    QCOMPARE(text, QStringLiteral("kept"));
}

QTEST_GUILESS_MAIN(TestCp1251Decoder)
#include "tst_cp1251_decoder.moc"
