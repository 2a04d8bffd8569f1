// Code page 1251 as the system converts it: every byte decodes to the character of the golden table
// (tests/data/cp1251.txt) and encodes back, in pieces the same text as one decode, and a failure never
// reads as text.

#include "CodePage1251.h"
#include "Cp1251Decoder.h"
#include "TestFiles.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray everyByte()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

// The golden table: the character of each byte, in the order of the bytes.
QString goldenCharacters()
{
    QString characters;
    for (const QByteArray &line : referenceFile(QStringLiteral("cp1251.txt")).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 2 || fields[0].toInt(nullptr, 16) != characters.size())
            qFatal("cp1251.txt: a line out of place: %s", line.constData());
        characters += QChar(char16_t(fields[1].toUInt(nullptr, 16)));
    }
    return characters;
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
    void everyByteDecodesAsTheGoldenTable();
    void everyCharacterOfTheTableEncodesToItsByte();
    void piecesDecodeAsTheWhole_data();
    void piecesDecodeAsTheWhole();
    void failedPieceIsAnErrorAndAddsNothing();
};

void TestCp1251Decoder::everyByteDecodesAsTheGoldenTable()
{
    const QString golden = goldenCharacters();
    QCOMPARE(golden.size(), 256);
    const QString decoded = Cp1251Decoder().decode(everyByte());
    QCOMPARE(decoded.size(), 256);
    for (int b = 0; b < 256; ++b) {
        if (decoded[b] != golden[b])
            QFAIL(qPrintable(u"byte %1 decodes to U+%2, the table says U+%3"_s.arg(b, 2, 16)
                                 .arg(int(decoded[b].unicode()), 4, 16, QChar(u'0'))
                                 .arg(int(golden[b].unicode()), 4, 16, QChar(u'0'))));
    }
}

void TestCp1251Decoder::everyCharacterOfTheTableEncodesToItsByte()
{
    const QString golden = goldenCharacters();
    const CodePage1251::ByteTable &bytes = CodePage1251::byteTable();
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue; // unassigned: what stands for it need not go back
        QCOMPARE(bytes[golden[b].unicode()], qint16(b));
    }
    // A few that the code page lacks, and never a look-alike in their place.
    for (const char16_t lacking : {u'Ә', u'\u20AD', u'ł', u'\uFFFD', u'\xD800'})
        QCOMPARE(bytes[lacking], qint16(-1));
}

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
    const QString whole = goldenCharacters().repeated(2);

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
