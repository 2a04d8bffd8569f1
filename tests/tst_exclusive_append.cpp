// Appending a whole record under a lock: the torn-tail repair, failures reported with the system's
// reason, a record cut off by the file-size limit taken out again, the modes of a new file, and
// several processes appending at once without interleaving or losing a record.

#include "ExclusiveAppend.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

class TestExclusiveAppend : public QObject
{
    Q_OBJECT

private slots:
    void tailBeforeTheRecord_data();
    void tailBeforeTheRecord();
    void failureNamesTheReason();
    void recordCutOffByTheSizeLimitIsTakenOut();
    void newFileIsPrivateExistingKeepsItsModes();
    void concurrentWritersNeverInterleave();
};

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void TestExclusiveAppend::tailBeforeTheRecord_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray record = "rec\r\n";
    QTest::newRow("no file yet: created with the record") << false << QByteArray() << record;
    QTest::newRow("empty file") << true << QByteArray() << record;
    QTest::newRow("clean tail") << true << QByteArray("old\r\n") << QByteArray("old\r\n" + record);
    QTest::newRow("torn tail gets its line end first")
        << true << QByteArray("old\r\nhal") << QByteArray("old\r\nhal\r\n" + record);
    QTest::newRow("tail torn after CR") << true << QByteArray("old\r") << QByteArray("old\r\r\n" + record);
    QTest::newRow("bare LF is not a line end here")
        << true << QByteArray("old\n") << QByteArray("old\n\r\n" + record);
    QTest::newRow("one byte") << true << QByteArray("x") << QByteArray("x\r\n" + record);
}

void TestExclusiveAppend::tailBeforeTheRecord()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Protokol.txt"));
    if (exists)
        writeFile(path, before);
    const AppendResult result = appendExclusively(path, "rec\r\n");
    QVERIFY2(result.written, qPrintable(result.reason));
    QCOMPARE(readAll(path), after);
}

void TestExclusiveAppend::failureNamesTheReason()
{
    const QTemporaryDir dir;
    const AppendResult missingFolder =
        appendExclusively(dir.filePath(QStringLiteral("no/Protokol.txt")), "rec\r\n");
    QVERIFY(!missingFolder.written);
    QCOMPARE(missingFolder.reason, qt_error_string(ENOENT));

    const AppendResult full = appendExclusively(QStringLiteral("/dev/full"), "rec\r\n");
    QVERIFY(!full.written);
    QCOMPARE(full.reason, qt_error_string(ENOSPC));
}

// The helper appends record 0 (about 120 bytes) and then record 1 (about 6000 bytes) to a file
// that may grow by 1000 bytes: the second one is written in part before the limit stops it.
void TestExclusiveAppend::recordCutOffByTheSizeLimitIsTakenOut()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Protokol.txt"));
    const QByteArray before = "torn tail";
    writeFile(path, before);

    QProcess appender;
    const rlim_t limit = before.size() + 1000;
    appender.setChildProcessModifier([limit] {
        // As the programs do at start: a write past the limit fails instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    });
    appender.start(QStringLiteral(PROTOCOL_APPENDER), {path, QStringLiteral("0"), QStringLiteral("2")});
    QVERIFY(appender.waitForFinished(60000));
    QCOMPARE(appender.exitStatus(), QProcess::NormalExit);
    QCOMPARE(appender.exitCode(), 1);

    QByteArray expected = before + "\r\n";
    expected += "begin 0 0\r\n" + QByteArray(100, 'a') + "\r\nend 0 0\r\n";
    QCOMPARE(readAll(path), expected);
    QCOMPARE(QString::fromLocal8Bit(appender.readAllStandardError()).trimmed(), qt_error_string(EFBIG));
}

void TestExclusiveAppend::newFileIsPrivateExistingKeepsItsModes()
{
    const QTemporaryDir dir;
    const QString created = dir.filePath(QStringLiteral("new.txt"));
    const QString existing = dir.filePath(QStringLiteral("old.txt"));
    writeFile(existing, "old\r\n");
    QVERIFY(::chmod(QFile::encodeName(existing).constData(), 0664) == 0);
    const mode_t umaskBefore = ::umask(0); // so that only the program decides the modes
    const bool written =
        appendExclusively(created, "rec\r\n").written && appendExclusively(existing, "rec\r\n").written;
    ::umask(umaskBefore);
    QVERIFY(written);

    const auto modeOf = [](const QString &path) {
        struct stat status
        {
        };
        ::stat(QFile::encodeName(path).constData(), &status);
        return QString::number(status.st_mode & 07777, 8);
    };
    QCOMPARE(modeOf(created), QStringLiteral("600"));
    QCOMPARE(modeOf(existing), QStringLiteral("664"));
}

// Counts the records that parse whole, in order, from `bytes`; fails on anything else.
static void checkRecords(const QByteArray &bytes, int writers, int perWriter)
{
    std::vector<int> next(writers, 0);
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.last(), QByteArray()); // the file ends with a line end
    QCOMPARE(lines.size() - 1, writers * perWriter * 3);
    for (qsizetype i = 0; i + 2 < lines.size(); i += 3) {
        const QList<QByteArray> begin = lines[i].chopped(1).split(' ');
        QCOMPARE(begin.size(), 3);
        QCOMPARE(begin[0], QByteArray("begin"));
        const int writer = begin[1].toInt();
        const int number = begin[2].toInt();
        QVERIFY(writer >= 0 && writer < writers);
        QCOMPARE(number, next[writer]); // each writer's records in its own order, none lost
        ++next[writer];
        QCOMPARE(lines[i + 1].size(), (number % 2 ? 6000 : 100) + 1);
        QVERIFY(lines[i + 1].chopped(1) == QByteArray(lines[i + 1].size() - 1, char('a' + writer)));
        QCOMPARE(lines[i + 2], "end " + begin[1] + ' ' + begin[2] + '\r');
    }
}

void TestExclusiveAppend::concurrentWritersNeverInterleave()
{
    constexpr int writers = 6;
    constexpr int perWriter = 60;
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Protokol.txt"));
    writeFile(path, "torn tail of a crashed run");

    std::vector<std::unique_ptr<QProcess>> processes;
    for (int w = 0; w < writers; ++w) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStringLiteral(PROTOCOL_APPENDER),
                       {path, QString::number(w), QString::number(perWriter)});
        processes.push_back(std::move(process));
    }
    for (const auto &process : processes) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    const QByteArray bytes = readAll(path);
    const QByteArray torn = "torn tail of a crashed run\r\n";
    QVERIFY(bytes.startsWith(torn));
    checkRecords(bytes.mid(torn.size()), writers, perWriter);
}

QTEST_GUILESS_MAIN(TestExclusiveAppend)
#include "tst_exclusive_append.moc"
