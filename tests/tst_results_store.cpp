// The results folder as the computers of a lab fill it: one log per computer with one line per
// finished test, the test stored once by its hash, a torn last line mended before the next, the
// modes of what is created, and failures that name the file and the system's reason.

#include "ResultsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestResultsStore : public QObject
{
    Q_OBJECT

private slots:
    void twoComputersShareOneFolder();
    void tornLastLineIsEndedFirst();
    void modesOfWhatIsCreated_data();
    void modesOfWhatIsCreated();
    void failureNamesTheFileAndTheReason_data();
    void failureNamesTheFileAndTheReason();
};

namespace {

const QByteArray TestBytes = "1\r\nQ1\r\nA\r\nB\r\nC\r\nD\r\nE\r\n50\r\n70\r\n85\r\n";
const QString Hash = u"00c0ffee"_s; // storing trusts the hash it is given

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

ResultsStoreResult store(const QString &folder, const QString &host, const QByteArray &line,
                         bool privateFiles = false)
{
    return storeResults(folder, host, line, TestBytes, Hash, privateFiles);
}

} // namespace

void TestResultsStore::twoComputersShareOneFolder()
{
    const QTemporaryDir dir;
    const QString folder = dir.filePath(u"lab/results"_s);
    for (const auto &[host, line] : {std::pair{u"pc-1"_s, "{\"n\":1}\n"}, std::pair{u"pc.2"_s, "{\"n\":2}\n"},
                                     std::pair{u"pc-1"_s, "{\"n\":3}\n"}}) {
        const ResultsStoreResult result = store(folder, host, line);
        QVERIFY2(result.written, qPrintable(result.path + u": "_s + result.reason));
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"pc-1.jsonl"_s, u"pc_2.jsonl"_s}));
    QCOMPARE(readAll(folder + u"/pc-1.jsonl"_s), QByteArray("{\"n\":1}\n{\"n\":3}\n"));
    QCOMPARE(readAll(folder + u"/pc_2.jsonl"_s), QByteArray("{\"n\":2}\n"));
    // One copy of the test, whole, and nothing left of the names it was written under.
    QCOMPARE(QDir(folder + u"/tests"_s).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{Hash + u".txt"_s});
    QCOMPARE(readAll(folder + u"/tests/"_s + Hash + u".txt"_s), TestBytes);
}

void TestResultsStore::tornLastLineIsEndedFirst()
{
    const QTemporaryDir dir;
    // A junk line stays as it is; the line cut off by a power cut gets its LF, so the new line
    // stands on its own. A CR LF line end from an editor counts as ended.
    const QByteArray before = "{\"n\":1}\r\nnot json at all\n{\"n\":2,\"pup";
    writeFile(dir.filePath(u"pc.jsonl"_s), before);
    QVERIFY(store(dir.path(), u"pc"_s, "{\"n\":3}\n").written);
    QCOMPARE(readAll(dir.filePath(u"pc.jsonl"_s)), before + "\n{\"n\":3}\n");
    QVERIFY(store(dir.path(), u"pc"_s, "{\"n\":4}\n").written);
    QCOMPARE(readAll(dir.filePath(u"pc.jsonl"_s)), before + "\n{\"n\":3}\n{\"n\":4}\n");
}

void TestResultsStore::modesOfWhatIsCreated_data()
{
    QTest::addColumn<bool>("privateFiles");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::newRow("the program's own folder: owner only") << true << 0700 << 0600;
    QTest::newRow("a folder the teacher chose: the umask decides") << false << 0750 << 0640;
}

void TestResultsStore::modesOfWhatIsCreated()
{
    QFETCH(bool, privateFiles);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    const QTemporaryDir dir;
    const mode_t previous = ::umask(027);
    const ResultsStoreResult result = store(dir.filePath(u"a/results"_s), u"pc"_s, "{}\n", privateFiles);
    ::umask(previous);
    QVERIFY(result.written);
    QCOMPARE(modeOf(dir.filePath(u"a"_s)), mode_t(folderMode));
    QCOMPARE(modeOf(dir.filePath(u"a/results"_s)), mode_t(folderMode));
    QCOMPARE(modeOf(dir.filePath(u"a/results/tests"_s)), mode_t(folderMode));
    QCOMPARE(modeOf(dir.filePath(u"a/results/pc.jsonl"_s)), mode_t(fileMode));
    QCOMPARE(modeOf(dir.filePath(u"a/results/tests/"_s) + Hash + u".txt"_s), mode_t(fileMode));
}

// `blocker` is put in the scratch folder before storing into "@/lab/results": "file:PATH" a
// file, "folder:PATH" a folder, "link:PATH" a link to the file "@/elsewhere". Paths are written
// "@/...".
void TestResultsStore::failureNamesTheFileAndTheReason_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("failedPath");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("lineWritten");
    QTest::addColumn<bool>("copyStored");
    const QString log = u"@/lab/results/pc.jsonl"_s;
    const QString copy = u"@/lab/results/tests/"_s + Hash + u".txt"_s;
    const QString notFolder = qt_error_string(ENOTDIR);
    QTest::newRow("results folder is a file")
        << u"file:@/lab/results"_s << u"@/lab/results"_s << notFolder << false << false;
    QTest::newRow("a folder above it is a file")
        << u"file:@/lab"_s << u"@/lab"_s << notFolder << false << false;
    QTest::newRow("log name taken by a folder")
        << u"folder:@/lab/results/pc.jsonl"_s << log << qt_error_string(EISDIR) << false << true;
    QTest::newRow("a link in place of the log is not followed")
        << u"link:@/lab/results/pc.jsonl"_s << log << qt_error_string(ELOOP) << false << true;
    QTest::newRow("tests folder is a file: the line still goes in")
        << u"file:@/lab/results/tests"_s << u"@/lab/results/tests"_s << notFolder << true << false;
    QTest::newRow("copy's name taken by a folder: the line still goes in")
        << u"folder:"_s + copy << copy << qt_error_string(EISDIR) << true << false;
}

void TestResultsStore::failureNamesTheFileAndTheReason()
{
    QFETCH(QString, blocker);
    QFETCH(QString, failedPath);
    QFETCH(QString, reason);
    QFETCH(bool, lineWritten);
    QFETCH(bool, copyStored);
    const QTemporaryDir dir;
    const auto at = [&](QString text) { return text.replace(u"@"_s, dir.path()); };
    const auto [kind, where] = std::pair{blocker.section(u':', 0, 0), at(blocker.section(u':', 1))};
    if (kind == u"file")
        writeFile(where, "x");
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(where));
    else {
        writeFile(at(u"@/elsewhere"_s), "theirs\n");
        QVERIFY(QDir().mkpath(QFileInfo(where).path()));
        QVERIFY(QFile::link(at(u"@/elsewhere"_s), where));
    }

    const ResultsStoreResult result = store(at(u"@/lab/results"_s), u"pc"_s, "{}\n");
    QVERIFY(!result.written);
    QCOMPARE(result.path, at(failedPath));
    QCOMPARE(result.reason, at(reason));
    QCOMPARE(readAll(at(u"@/lab/results/pc.jsonl"_s)) == "{}\n", lineWritten);
    QCOMPARE(readAll(at(u"@/lab/results/tests/"_s) + Hash + u".txt"_s) == TestBytes, copyStored);
    if (kind == u"link")
        QCOMPARE(readAll(at(u"@/elsewhere"_s)), QByteArray("theirs\n"));
}

QTEST_GUILESS_MAIN(TestResultsStore)
#include "tst_results_store.moc"
