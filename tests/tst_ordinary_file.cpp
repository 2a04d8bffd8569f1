// Reading a named file: ordinary files only, without blocking, and no more than a ceiling.

#include "NamedPipe.h"
#include "OrdinaryFile.h"
#include "SystemErrorWords.h"

#include <QTemporaryDir>
#include <QTest>

using Failure = OrdinaryFile::Failure;
using namespace std::chrono_literals;

// The "failure" column in refuses_data() holds this enum in a QVariant, and QFETCH takes it out
// again by its type.
Q_DECLARE_METATYPE(OrdinaryFile::Failure)

class TestOrdinaryFile : public QObject
{
    Q_OBJECT

private slots:
    void readsWholeFileUpToTheCeiling_data();
    void readsWholeFileUpToTheCeiling();
    void refuses_data();
    void refuses();
    void refusesFifoWithoutWaitingForAWriter();
    void readsInPieces();

private:
    // Returns the path only after the file is closed, since the local QFile flushes and closes as
    // it goes out of scope. A name used again is truncated first, so each row may rewrite
    // "file.txt". A failed or short write aborts the run, because a test on a half-written file
    // would prove nothing.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the scratch file");
        return file.fileName();
    }

    QTemporaryDir m_dir;
};

void TestOrdinaryFile::readsWholeFileUpToTheCeiling_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("ceiling");
    QTest::newRow("empty file") << QByteArray() << qint64(10);
    // The line ends must come back as CR LF, so a reader that translated text would fail here.
    QTest::newRow("below the ceiling") << QByteArray("1\r\n2\r\n") << qint64(10);
    // Ten bytes against a ceiling of ten: the limit is inclusive. The row with eleven bytes in
    // refuses_data() holds the other side.
    QTest::newRow("exactly the ceiling") << QByteArray("0123456789") << qint64(10);
    // 3 << 20 is 3145728 bytes, under the ceiling of 4194304.
    QTest::newRow("larger than one read") << QByteArray(3 << 20, 'x') << qint64(4 << 20);
}

void TestOrdinaryFile::readsWholeFileUpToTheCeiling()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, ceiling);
    const OrdinaryFileContents contents = readOrdinaryFile(writeFile("file.txt", bytes), ceiling);
    QVERIFY2(contents.ok(), qPrintable(contents.reason));
    QCOMPARE(contents.bytes, bytes);
}

void TestOrdinaryFile::refuses_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no path") << QString() << Failure::CannotOpen << systemErrorWords(ENOENT);
    QTest::newRow("missing file") << m_dir.filePath("missing.txt") << Failure::CannotOpen
                                  << systemErrorWords(ENOENT);
    // A folder shares its failure with devices but keeps the system's own words as the reason.
    QTest::newRow("folder") << m_dir.path() << Failure::NotOrdinary << systemErrorWords(EISDIR);
    // Endless: read whole, it would exhaust the memory; on Windows its null device.
#ifdef _WIN32
    const QString device = QStringLiteral("NUL");
#else
    const QString device = QStringLiteral("/dev/zero");
#endif
    QTest::newRow("a device") << device << Failure::NotOrdinary << QStringLiteral("Not an ordinary file");
    // The 10 in the reason is the ceiling passed in refuses(); change both together.
    QTest::newRow("one byte over the ceiling") << writeFile("large.txt", QByteArray(11, 'x'))
                                               << Failure::TooLarge << QStringLiteral("Larger than 10 bytes");
}

void TestOrdinaryFile::refuses()
{
    QFETCH(QString, path);
    QFETCH(Failure, failure);
    QFETCH(QString, reason);
    const OrdinaryFileContents contents = readOrdinaryFile(path, 10);
    QCOMPARE(contents.failure, failure);
    QCOMPARE(contents.reason, reason);
    // A refusal hands over no partial content, even when the file is merely too large.
    QVERIFY(contents.bytes.isEmpty());
}

void TestOrdinaryFile::refusesFifoWithoutWaitingForAWriter()
{
    const NamedPipe pipe;
    QVERIFY(pipe.made());
    OrdinaryFileContents contents;
    // A plain blocking open of a FIFO for reading waits for a writer, and none comes here, so the
    // time limit turns a hang into a failure.
    QVERIFY(pipe.returnsWithin(5s, [&] { contents = readOrdinaryFile(pipe.path(), 10); }));
    QCOMPARE(contents.failure, Failure::NotOrdinary);
}

void TestOrdinaryFile::readsInPieces()
{
    OrdinaryFile file(writeFile("pieces.txt", "abcdefg"));
    QVERIFY(file.isOpen());
    QCOMPARE(file.sizeWhenOpened(), 7);
    char piece[3];
    QByteArray all;
    // With three bytes at most per call, seven bytes take at least three reads, such as 3, 3 and
    // 1. The loop ends on zero and on a negative count alike, so the check of failure() below
    // tells the end of the file from an error.
    for (qint64 count; (count = file.read(piece, sizeof piece)) > 0;)
        all.append(piece, count);
    QCOMPARE(all, "abcdefg");
    QCOMPARE(file.failure(), Failure::None);
}

QTEST_GUILESS_MAIN(TestOrdinaryFile)
#include "tst_ordinary_file.moc"
