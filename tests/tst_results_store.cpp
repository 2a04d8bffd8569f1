// The results folder as the computers and accounts of a lab fill it: one log per account with one
// line per finished test, the test stored once by its hash and replaced when its bytes differ, a
// torn last line mended before the next, the modes of what is created, the order of flush and
// rename, and failures of the log and of the copy told apart, with the file and the system's reason.

#include "NamedPipe.h"
#include "ResultsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestResultsStore : public QObject
{
    Q_OBJECT

private slots:
    void accountsShareOneFolder();
    void tornLastLineIsEndedFirst();
    void modesOfWhatIsCreated_data();
    void modesOfWhatIsCreated();
    void storedCopyIsKeptOnlyWhenItsBytesMatch_data();
    void storedCopyIsKeptOnlyWhenItsBytesMatch();
    void copyIsFlushedBeforeItIsRenamed();
    void copyThatCannotBeFlushedLeavesTheOldOne();
    void failureNamesTheFileAndTheReason_data();
    void failureNamesTheFileAndTheReason();
    void fifoInPlaceOfTheLogIsRefusedAtOnce();
    void logOfAnotherAccountIsRefused_data();
    void logOfAnotherAccountIsRefused();
    void testsFolderOfAnotherAccountIsNamed();
};

namespace {

const QByteArray TestBytes = "1\r\nQ1\r\nA\r\nB\r\nC\r\nD\r\nE\r\n50\r\n70\r\n85\r\n";
const QString Hash = u"00c0ffee"_s; // storing trusts the hash it is given
const QString Log = u"pc-ivan.jsonl"_s;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

mode_t modeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

QString copyIn(const QString &folder)
{
    return folder + u"/tests/"_s + Hash + u".txt"_s;
}

QString describe(const std::optional<StoreFailure> &failure)
{
    return failure ? failure->path + u": "_s + failure->reason : u"none"_s;
}

ResultsStoreResult store(const QString &folder, const QByteArray &line, bool privateFiles = false,
                         const QString &logName = Log, const DiskCalls &disk = DiskCalls::system())
{
    return storeResults({folder, logName, privateFiles}, line, TestBytes, Hash, disk);
}

// Stores without a failure of either part.
void storeCleanly(const QString &folder, const QByteArray &line, const QString &logName = Log)
{
    const ResultsStoreResult result = store(folder, line, false, logName);
    QVERIFY2(!result.log, qPrintable(describe(result.log)));
    QVERIFY2(!result.copy, qPrintable(describe(result.copy)));
}

// Another account of the lab: its uid owns what the test gives it.
constexpr uid_t OtherAccount = 4242;

void giveTo(const QString &path, uid_t owner)
{
    QCOMPARE(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
}

// Stores the line as OtherAccount would, in a process of that account: the failures, as describe
// gives them, log first, each on a line of its own.
QString storedAsTheOtherAccount(const QString &folder)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return u"no pipe"_s;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        QByteArray said = "not that account";
        if (::setgid(OtherAccount) == 0 && ::setuid(OtherAccount) == 0) {
            const ResultsStoreResult result = storeResults({folder, Log, false}, "{}\n", TestBytes, Hash);
            said = (describe(result.log) + u'\n' + describe(result.copy)).toUtf8();
        }
        const ssize_t written = ::write(pipe[1], said.constData(), static_cast<std::size_t>(said.size()));
        ::_exit(written == said.size() ? 0 : 1);
    }
    ::close(pipe[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(said);
}

} // namespace

void TestResultsStore::accountsShareOneFolder()
{
    const QTemporaryDir dir;
    const QString folder = dir.filePath(u"lab/results"_s);
    storeCleanly(folder, "{\"n\":1}\n", u"pc-1-ivan.jsonl"_s);
    storeCleanly(folder, "{\"n\":2}\n", u"pc-1-aigul.jsonl"_s);
    storeCleanly(folder, "{\"n\":3}\n", u"pc-1-ivan.jsonl"_s);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"pc-1-aigul.jsonl"_s, u"pc-1-ivan.jsonl"_s}));
    QCOMPARE(readAll(folder + u"/pc-1-ivan.jsonl"_s), QByteArray("{\"n\":1}\n{\"n\":3}\n"));
    QCOMPARE(readAll(folder + u"/pc-1-aigul.jsonl"_s), QByteArray("{\"n\":2}\n"));
    // One copy of the test, whole, and nothing left of the names it was written under.
    QCOMPARE(QDir(folder + u"/tests"_s).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{Hash + u".txt"_s});
    QCOMPARE(readAll(copyIn(folder)), TestBytes);
}

void TestResultsStore::tornLastLineIsEndedFirst()
{
    const QTemporaryDir dir;
    // A junk line stays as it is; the line cut off by a power cut gets its LF, so the new line
    // stands on its own. A CR LF line end from an editor counts as ended.
    const QByteArray before = "{\"n\":1}\r\nnot json at all\n{\"n\":2,\"pup";
    writeFile(dir.filePath(Log), before);
    storeCleanly(dir.path(), "{\"n\":3}\n");
    QCOMPARE(readAll(dir.filePath(Log)), before + "\n{\"n\":3}\n");
    storeCleanly(dir.path(), "{\"n\":4}\n");
    QCOMPARE(readAll(dir.filePath(Log)), before + "\n{\"n\":3}\n{\"n\":4}\n");
}

// The store makes "share/a/results" in a scratch folder "share" of `shareMode`, under the umask
// 077 that would keep everything from the teacher's account.
void TestResultsStore::modesOfWhatIsCreated_data()
{
    QTest::addColumn<bool>("privateFiles");
    QTest::addColumn<int>("shareMode");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::newRow("the program's own folder: owner only") << true << 01777 << 0700 << 0600;
    QTest::newRow("a sticky share for everyone stays so") << false << 01777 << 01777 << 0644;
    QTest::newRow("a sticky share of a group stays so") << false << 01770 << 01770 << 0644;
    QTest::newRow("a folder for the owner alone") << false << 0700 << 0700 << 0644;
}

void TestResultsStore::modesOfWhatIsCreated()
{
    QFETCH(bool, privateFiles);
    QFETCH(int, shareMode);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    const QTemporaryDir dir;
    const QString share = dir.filePath(u"share"_s);
    QVERIFY(QDir().mkdir(share));
    QCOMPARE(::chmod(QFile::encodeName(share).constData(), shareMode), 0);
    const mode_t previous = ::umask(077);
    const ResultsStoreResult result = store(share + u"/a/results"_s, "{}\n", privateFiles);
    ::umask(previous);
    QVERIFY(!result.log && !result.copy);
    for (const QString &folder : {u"/a"_s, u"/a/results"_s, u"/a/results/tests"_s})
        QCOMPARE(modeOf(share + folder), mode_t(folderMode));
    QCOMPARE(modeOf(share + u"/a/results/"_s + Log), mode_t(fileMode));
    QCOMPARE(modeOf(copyIn(share + u"/a/results"_s)), mode_t(fileMode));
}

void TestResultsStore::storedCopyIsKeptOnlyWhenItsBytesMatch_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("cut short by a power cut") << TestBytes.first(TestBytes.size() / 2);
    QTest::newRow("the right size, other bytes") << QByteArray(TestBytes).replace("Q1", "Q2");
    QTest::newRow("the test's bytes and a final newline, as an editor saves it") << TestBytes + "\n";
    QTest::newRow("the right bytes") << TestBytes;
}

void TestResultsStore::storedCopyIsKeptOnlyWhenItsBytesMatch()
{
    QFETCH(QByteArray, stored);
    const QTemporaryDir dir;
    writeFile(copyIn(dir.path()), stored);
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(copyIn(dir.path())).constData(), &before), 0);
    storeCleanly(dir.path(), "{}\n");
    QCOMPARE(readAll(copyIn(dir.path())), TestBytes);
    // A copy that differs is replaced by a rename, never rewritten where it stands; the right one
    // is left alone.
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(copyIn(dir.path())).constData(), &after), 0);
    QCOMPARE(after.st_ino == before.st_ino, stored == TestBytes);
}

void TestResultsStore::copyIsFlushedBeforeItIsRenamed()
{
    const QTemporaryDir dir;
    QStringList calls;
    const DiskCalls system = DiskCalls::system();
    DiskCalls disk{[&](int fd) {
                       struct stat status;
                       ::fstat(fd, &status);
                       calls.append(u"flush %1 bytes"_s.arg(status.st_size));
                       return system.flush(fd);
                   },
                   [&](int folder, const char *from, const char *to) {
                       calls.append(u"rename to "_s + QFile::decodeName(to));
                       return system.renameInFolder(folder, from, to);
                   }};
    QVERIFY(!store(dir.path(), "{}\n", false, Log, disk).copy);
    // The copy's bytes, the rename, then the flush of the log line.
    QCOMPARE(calls, (QStringList{u"flush %1 bytes"_s.arg(TestBytes.size()),
                                 u"rename to "_s + Hash + u".txt"_s, u"flush 3 bytes"_s}));
}

void TestResultsStore::copyThatCannotBeFlushedLeavesTheOldOne()
{
    const QTemporaryDir dir;
    const QByteArray damaged = "1\r\nQ";
    writeFile(copyIn(dir.path()), damaged);
    bool renamed = false;
    const DiskCalls disk{[](int) {
                             errno = EIO;
                             return -1;
                         },
                         [&](int, const char *, const char *) {
                             renamed = true;
                             return 0;
                         }};
    const ResultsStoreResult result = store(dir.path(), "{}\n", false, Log, disk);
    QCOMPARE(describe(result.copy), copyIn(dir.path()) + u": "_s + qt_error_string(EIO));
    QVERIFY(!renamed);
    QCOMPARE(readAll(copyIn(dir.path())), damaged);
    QCOMPARE(QDir(dir.filePath(u"tests"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{Hash + u".txt"_s});
    // The same failing flush keeps the log's line out.
    QCOMPARE(describe(result.log), dir.filePath(Log) + u": "_s + qt_error_string(EIO));
    QCOMPARE(readAll(dir.filePath(Log)), QByteArray());
}

// `blocker` is put in the scratch folder before storing into "@/lab/results": "file:PATH" a
// file, "folder:PATH" a folder, "link:PATH" a link to "@/elsewhere" (a file, or with
// "linkfolder:PATH" a folder). Paths are written "@/...". An empty failure is "none".
void TestResultsStore::failureNamesTheFileAndTheReason_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("logFailure");
    QTest::addColumn<QString>("copyFailure");
    const QString log = u"@/lab/results/"_s + Log + u": "_s;
    const QString copy = u"@/lab/results/tests/"_s + Hash + u".txt"_s;
    const QString notFolder = qt_error_string(ENOTDIR);
    const QString folderNotFolder = u"@/lab/results: "_s + notFolder;
    QTest::newRow("results folder is a file")
        << u"file:@/lab/results"_s << folderNotFolder << folderNotFolder;
    QTest::newRow("a folder above it is a file")
        << u"file:@/lab"_s << u"@/lab: "_s + notFolder << u"@/lab: "_s + notFolder;
    QTest::newRow("log name taken by a folder")
        << u"folder:@/lab/results/"_s + Log << log + qt_error_string(EISDIR) << u"none"_s;
    QTest::newRow("a link in place of the log is not followed")
        << u"link:@/lab/results/"_s + Log << log + qt_error_string(ELOOP) << u"none"_s;
    QTest::newRow("tests folder is a file: the line still goes in")
        << u"file:@/lab/results/tests"_s << u"none"_s << u"@/lab/results/tests: "_s + notFolder;
    QTest::newRow("a link in place of the tests folder is not followed")
        << u"linkfolder:@/lab/results/tests"_s << u"none"_s
        << u"@/lab/results/tests: "_s + qt_error_string(ELOOP);
    QTest::newRow("copy's name taken by a folder: the line still goes in")
        << u"folder:"_s + copy << u"none"_s << copy + u": "_s + qt_error_string(EISDIR);
    QTest::newRow("a link in place of the copy is not followed")
        << u"link:"_s + copy << u"none"_s << copy + u": "_s + qt_error_string(ELOOP);
}

void TestResultsStore::failureNamesTheFileAndTheReason()
{
    QFETCH(QString, blocker);
    QFETCH(QString, logFailure);
    QFETCH(QString, copyFailure);
    const QTemporaryDir dir;
    const auto at = [&](QString text) { return text.replace(u"@"_s, dir.path()); };
    const auto [kind, where] = std::pair{blocker.section(u':', 0, 0), at(blocker.section(u':', 1))};
    const QString elsewhere = at(u"@/elsewhere"_s);
    if (kind == u"file") {
        writeFile(where, "x");
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(where));
    } else {
        if (kind == u"linkfolder")
            QVERIFY(QDir().mkpath(elsewhere));
        else
            writeFile(elsewhere, "theirs\n");
        QVERIFY(QDir().mkpath(QFileInfo(where).path()));
        QVERIFY(QFile::link(elsewhere, where));
    }

    const ResultsStoreResult result = store(at(u"@/lab/results"_s), "{}\n");
    QCOMPARE(describe(result.log), at(logFailure));
    QCOMPARE(describe(result.copy), at(copyFailure));
    QCOMPARE(readAll(at(u"@/lab/results/"_s) + Log) == "{}\n", !result.log);
    QCOMPARE(readAll(at(copyIn(u"@/lab/results"_s))) == TestBytes, !result.copy);
    // Nothing reached the place a link points at.
    if (kind == u"link")
        QCOMPARE(readAll(elsewhere), QByteArray("theirs\n"));
    if (kind == u"linkfolder")
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
}

// A line longer than a pipe holds would wait for a reader forever; a short one would go into the
// pipe and be lost. Neither happens: the FIFO is refused before a byte is written, and the stored
// copy's FIFO likewise.
void TestResultsStore::fifoInPlaceOfTheLogIsRefusedAtOnce()
{
    const NamedPipe log(Log);
    QVERIFY(log.made());
    const QString folder = QFileInfo(log.path()).path();
    QVERIFY(QDir().mkpath(folder + u"/tests"_s));
    QCOMPARE(::mkfifo(QFile::encodeName(copyIn(folder)).constData(), 0600), 0);
    const QByteArray longLine = '{' + QByteArray(200000, 'x') + "}\n";
    ResultsStoreResult result;
    QVERIFY(log.returnsWithin(10s, [&] { result = store(folder, longLine); }));
    QCOMPARE(describe(result.log), log.path() + u": Not an ordinary file"_s);
    QCOMPARE(describe(result.copy), copyIn(folder) + u": Not an ordinary file"_s);
}

// In a folder every account can write, an account that makes another's log first (mode 666, before
// its first finish) would receive that account's lines: such a log is refused, the folder's own
// owner's aside (a share without owners shows every file as its).
void TestResultsStore::logOfAnotherAccountIsRefused_data()
{
    QTest::addColumn<bool>("folderOfTheSameOwner");
    QTest::newRow("planted by another account") << false;
    QTest::newRow("a share that shows one owner for all") << true;
}

void TestResultsStore::logOfAnotherAccountIsRefused()
{
    QFETCH(bool, folderOfTheSameOwner);
    if (::geteuid() != 0)
        QSKIP("giving a file to another account takes root");
    const QTemporaryDir dir;
    const QString log = dir.filePath(Log);
    writeFile(log, "");
    QCOMPARE(::chmod(QFile::encodeName(log).constData(), 0666), 0);
    giveTo(log, OtherAccount);
    if (folderOfTheSameOwner)
        giveTo(dir.path(), OtherAccount);

    const ResultsStoreResult result = store(dir.path(), "{}\n");
    QCOMPARE(describe(result.log), folderOfTheSameOwner
                                       ? u"none"_s
                                       : log + u": Owned by another account (uid %1)"_s.arg(OtherAccount));
    QCOMPARE(readAll(log), folderOfTheSameOwner ? QByteArray("{}\n") : QByteArray());
    // The start line goes the same way.
    QCOMPARE(describe(appendResultsLine({dir.path(), Log, false}, "{}\n")), describe(result.log));
    // In the account's own data folder nobody else can put a file: owners are not asked there.
    QVERIFY(!store(dir.path(), "{}\n", true).log);
}

// Whoever made tests/ first owns it: when it lets no one else in, the copy's failure names the
// folder, and the line still goes in.
void TestResultsStore::testsFolderOfAnotherAccountIsNamed()
{
    if (::geteuid() != 0)
        QSKIP("a second account takes root");
    const QTemporaryDir dir;
    const QString folder = dir.filePath(u"results"_s);
    QVERIFY(QDir().mkpath(folder + u"/tests"_s));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder + u"/tests"_s).constData(), 0755), 0);
    QCOMPARE(storedAsTheOtherAccount(folder), u"none\n"_s + folder + u"/tests: "_s + qt_error_string(EACCES));
    QCOMPARE(readAll(folder + u'/' + Log), QByteArray("{}\n"));
}

QTEST_GUILESS_MAIN(TestResultsStore)
#include "tst_results_store.moc"
