// Appending a whole record under a lock: the torn-tail repair, failures reported with the system's
// reason, anything but an ordinary file refused without waiting, a record cut off by the file-size
// limit or not flushed taken out again, the modes of a new file, and several processes appending
// at once without interleaving or losing a record.

#include "ExclusiveAppend.h"
#include "NamedPipe.h"
#include "SystemErrorWords.h"
#include "TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestExclusiveAppend : public QObject
{
    Q_OBJECT

private slots:
    void tailBeforeTheRecord_data();
    void tailBeforeTheRecord();
    void failureNamesTheReason_data();
    void failureNamesTheReason();
    void fifoIsRefusedWithoutWaiting();
    void recordCutOffByTheSizeLimitIsTakenOut();
    void recordThatCannotBeFlushedIsTakenOut();
    void newFileGetsExactlyItsModeExistingKeepsItsOwn();
    void concurrentWritersNeverInterleave();
};

namespace {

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
    QCOMPARE(fileBytes(path), after);
}

void TestExclusiveAppend::failureNamesTheReason_data()
{
    QTest::addColumn<QString>("path"); // "@" is a scratch folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << u"@/no/Protokol.txt"_s << systemErrorWords(ENOENT);
    QTest::newRow("a folder") << u"@"_s << systemErrorWords(EISDIR);
    // Nothing written to a device can be taken back, and a terminal would show it.
#ifdef _WIN32
    QTest::newRow("a device") << u"NUL"_s << u"Not an ordinary file"_s;
#else
    QTest::newRow("a device") << u"/dev/full"_s << u"Not an ordinary file"_s;
    QTest::newRow("a terminal's device") << u"/dev/tty"_s << u"Not an ordinary file"_s;
#endif
}

void TestExclusiveAppend::failureNamesTheReason()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const AppendResult result = appendExclusively(path.replace(u'@', dir.path()), "rec\r\n");
    QVERIFY(!result.written);
    // /dev/tty cannot be opened at all where the tests run without a terminal.
    if (path != u"/dev/tty" || result.reason != qt_error_string(ENXIO))
        QCOMPARE(result.reason, reason);
}

// A record longer than a pipe holds would wait for a reader forever, and a short one would go into
// the pipe and be lost.
void TestExclusiveAppend::fifoIsRefusedWithoutWaiting()
{
#ifdef _WIN32
    QSKIP("A pipe lives in no folder on Windows: tst_windows_files appends to a named pipe");
#else
    const NamedPipe pipe(u"Protokol.txt"_s);
    QVERIFY(pipe.made());
    for (const qsizetype size : {qsizetype(10), qsizetype(200000)}) {
        AppendResult result;
        QVERIFY(
            pipe.returnsWithin(10s, [&] { result = appendExclusively(pipe.path(), QByteArray(size, 'x')); }));
        QVERIFY(!result.written);
        QCOMPARE(result.reason, u"Not an ordinary file"_s);
    }
    // Nothing went into the pipe.
    const int fd = ::open(QFile::encodeName(pipe.path()).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    char byte;
    QCOMPARE(::read(fd, &byte, 1), ssize_t(0));
    ::close(fd);
#endif
}

// The helper appends record 0 (about 120 bytes) and then record 1 (about 6000 bytes) to a file
// that may grow by 1000 bytes: the second one is written in part before the limit stops it.
void TestExclusiveAppend::recordCutOffByTheSizeLimitIsTakenOut()
{
#ifdef _WIN32
    QSKIP("Windows has no file-size limit");
#else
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
    QCOMPARE(fileBytes(path), expected);
    QCOMPARE(QString::fromLocal8Bit(appender.readAllStandardError()).trimmed(), qt_error_string(EFBIG));
#endif
}

// A flush that fails (an NFS server gone, a disk that reports an error) leaves the record unsure:
// it is taken out, and the append says so.
void TestExclusiveAppend::recordThatCannotBeFlushedIsTakenOut()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"Protokol.txt"_s);
    const QByteArray before = "earlier\r\ntorn";
    writeFile(path, before);
    AppendOptions options;
    int flushes = 0;
    options.disk.flush = [&](int) {
        ++flushes;
        errno = EIO;
        return -1;
    };
    const AppendResult result = appendExclusively(path, "rec\r\n", options);
    QVERIFY(!result.written);
    QCOMPARE(result.reason, systemErrorWords(EIO));
    QCOMPARE(flushes, 1);
    QCOMPARE(fileBytes(path), before);
}

// A new file gets its mode whatever the umask: a lab's log must stay readable by the teacher's
// account under a umask of 077, and a protocol file writable by its owner under one of 0277.
void TestExclusiveAppend::newFileGetsExactlyItsModeExistingKeepsItsOwn()
{
#ifdef _WIN32
    QSKIP("NTFS has no modes: a new file takes the rights of its folder");
#else
    const QTemporaryDir dir;
    const QString privateFile = dir.filePath(u"Protokol.txt"_s);
    const QString sharedFile = dir.filePath(u"pc-ivan.jsonl"_s);
    const QString existing = dir.filePath(u"old.txt"_s);
    writeFile(existing, "old\r\n");
    QVERIFY(::chmod(QFile::encodeName(existing).constData(), 0664) == 0);
    AppendOptions shared;
    shared.createMode = 0644;
    const mode_t umaskBefore = ::umask(0277);
    const bool written = appendExclusively(privateFile, "rec\r\n").written &&
                         appendExclusively(sharedFile, "rec\r\n", shared).written &&
                         appendExclusively(existing, "rec\r\n").written;
    ::umask(umaskBefore);
    QVERIFY(written);

    const auto modeOf = [](const QString &path) {
        struct stat status
        {
        };
        ::stat(QFile::encodeName(path).constData(), &status);
        return QString::number(status.st_mode & 07777, 8);
    };
    QCOMPARE(modeOf(privateFile), u"600"_s);
    QCOMPARE(modeOf(sharedFile), u"644"_s);
    QCOMPARE(modeOf(existing), u"664"_s);
#endif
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

    const QByteArray bytes = fileBytes(path);
    const QByteArray torn = "torn tail of a crashed run\r\n";
    QVERIFY(bytes.startsWith(torn));
    checkRecords(bytes.mid(torn.size()), writers, perWriter);
}

QTEST_GUILESS_MAIN(TestExclusiveAppend)
#include "tst_exclusive_append.moc"
