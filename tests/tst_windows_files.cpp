// The Windows system's own faults where the POSIX tests make a FIFO, a device or a file-size
// limit: a folder, a device, a pipe, a read-only file and a file another program holds open, in
// place of the protocol file or a test file. Each is refused at once, with the words the POSIX half
// gives, and leaves no fragment behind.

#include "ExclusiveAppend.h"
#include "NamedPipe.h"
#include "OrdinaryFile.h"
#include "PrivateFolders.h"
#include "SystemErrorWords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <windows.h>
#undef MessageBox

Q_DECLARE_METATYPE(OrdinaryFile::Failure)

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

std::wstring nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Holds `path` open as a program does that shares it with nobody, for as long as it lives.
class HeldOpen
{
public:
    explicit HeldOpen(const QString &path)
        : m_handle(::CreateFileW(nativeName(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { ::CloseHandle(m_handle); }
    HeldOpen(const HeldOpen &) = delete;
    HeldOpen &operator=(const HeldOpen &) = delete;
    bool held() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestWindowsFiles : public QObject
{
    Q_OBJECT

private slots:
    void appendRefusesWhatIsNoFile_data();
    void appendRefusesWhatIsNoFile();
    void appendToAPipeReturnsAtOnce();
    void readRefusesWhatIsNoFile_data();
    void readRefusesWhatIsNoFile();
    void appendWritesBesideAReader();
    void missingShareIsNamedByItsFirstFolder_data();
    void missingShareIsNamedByItsFirstFolder();
    void qtFilesFailuresInPosixWords();

private:
    QTemporaryDir m_dir;
};

void TestWindowsFiles::appendRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << u"folder"_s << u"Is a directory"_s;
    QTest::newRow("a device") << u"device"_s << u"Not an ordinary file"_s;
    QTest::newRow("a read-only file") << u"read-only"_s << u"Permission denied"_s;
    QTest::newRow("a file another program holds") << u"held"_s << u"Permission denied"_s;
}

void TestWindowsFiles::appendRefusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString path = m_dir.filePath(kind + u".txt"_s);
    std::optional<HeldOpen> holder;
    if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"device") {
        path = u"NUL"_s;
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("earlier\r\n") == 9);
        file.close();
        if (kind == u"read-only") {
            QVERIFY(::SetFileAttributesW(nativeName(path).c_str(), FILE_ATTRIBUTE_READONLY));
            QFile writer(path);
            if (writer.open(QIODevice::Append))
                QSKIP("this account may write a read-only file (Wine run by root)");
        } else {
            QVERIFY(holder.emplace(path).held());
        }
    }
    const AppendResult result = appendExclusively(path, "record\r\n");
    QVERIFY(!result.written);
    QCOMPARE(result.reason, reason);
    holder.reset();
    if (kind == u"read-only" || kind == u"held")
        QCOMPARE(contents(path), QByteArray("earlier\r\n"));
}

void TestWindowsFiles::appendToAPipeReturnsAtOnce()
{
    const NamedPipe pipe;
    QVERIFY(pipe.made());
    AppendResult result;
    QVERIFY(pipe.returnsWithin(5s, [&] { result = appendExclusively(pipe.path(), "record\r\n"); }));
    QVERIFY(!result.written);
    QCOMPARE(result.reason, u"Not an ordinary file"_s);
}

void TestWindowsFiles::readRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<OrdinaryFile::Failure>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << u"folder"_s << OrdinaryFile::Failure::NotOrdinary << u"Is a directory"_s;
    QTest::newRow("a device") << u"device"_s << OrdinaryFile::Failure::NotOrdinary
                              << u"Not an ordinary file"_s;
    QTest::newRow("a pipe") << u"pipe"_s << OrdinaryFile::Failure::NotOrdinary << u"Not an ordinary file"_s;
    QTest::newRow("missing") << u"missing"_s << OrdinaryFile::Failure::CannotOpen
                             << u"No such file or directory"_s;
}

void TestWindowsFiles::readRefusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(OrdinaryFile::Failure, failure);
    QFETCH(QString, reason);
    const NamedPipe pipe;
    QString path = m_dir.filePath(kind + u".txt"_s);
    if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == u"device")
        path = u"NUL"_s;
    else if (kind == u"pipe")
        path = pipe.path();
    OrdinaryFileContents read;
    QVERIFY(pipe.returnsWithin(5s, [&] { read = readOrdinaryFile(path, 1024); }));
    QCOMPARE(read.failure, failure);
    QCOMPARE(read.reason, reason);
}

// Qt names a Windows failure by the system's message; the tools show it in the POSIX half's words.
void TestWindowsFiles::qtFilesFailuresInPosixWords()
{
    const QString held = m_dir.filePath(u"held-by-another.txt"_s);
    const HeldOpen holder(held);
    QVERIFY(holder.held());
    QFile shared(held);
    QVERIFY(!shared.open(QIODevice::ReadOnly));
    QCOMPARE(fileErrorWords(shared), u"Permission denied"_s);
    QFile inMissingFolder(m_dir.filePath(u"missing/test.txt"_s));
    QVERIFY(!inMissingFolder.open(QIODevice::ReadOnly));
    QCOMPARE(fileErrorWords(inMissingFolder), u"No such file or directory"_s);
}

// A reader that shares the file (the lab tab reading a log) never stops a record from going in.
void TestWindowsFiles::appendWritesBesideAReader()
{
    const QString path = m_dir.filePath(u"log.jsonl"_s);
    AppendOptions lines;
    lines.lineEnd = "\n";
    QVERIFY(appendExclusively(path, "one\n", lines).written);
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QVERIFY(appendExclusively(path, "two\n", lines).written);
    QCOMPARE(reader.readAll(), QByteArray("one\ntwo\n"));
}

// A results folder on a share that is not there (a server switched off, a share's name mistyped)
// is refused by the first folder below the share: the server and the share are no folders to make.
void TestWindowsFiles::missingShareIsNamedByItsFirstFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("as the program names it") << u"//nosuchserver.invalid/share/results/tests"_s;
    QTest::newRow("as a teacher types it") << u"\\\\nosuchserver.invalid\\share\\results\\tests"_s;
}

void TestWindowsFiles::missingShareIsNamedByItsFirstFolder()
{
    QFETCH(QString, path);
    for (const auto make : {makePrivateFolders, makeSharedFolders}) {
        const std::optional<FolderFailure> failure = make(path);
        QVERIFY(failure);
        QCOMPARE(failure->folder, u"//nosuchserver.invalid/share/results"_s);
        QCOMPARE(failure->reason, u"No such file or directory"_s);
    }
}

QTEST_GUILESS_MAIN(TestWindowsFiles)
#include "tst_windows_files.moc"
