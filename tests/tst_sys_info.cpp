// The About box's System Info button over a registry that answers as Windows does: which value is
// read in which order, how a value becomes a path, what is started and when the one message shows.

#include "FakeServices.h"
#include "PosixRegistry.h"
#include "RuntimeError.h"
#include "TestFiles.h"
#include "frmAbout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Runs the look-ups and the program start of frmAbout against fakes that supply the registry
// values and record opens, closes, starts and messages. StartSysInfo first asks this key for PATH,
// a complete program path; only if that is not found does it ask the location key for MSINFO, a
// folder to which the program name is added. GetKeyValue does the reading for both and is also
// tested alone, since its handling of types and sizes explains several outcomes of StartSysInfo.
// The last test puts PosixRegistry and real files in place of the fake registry.
const QByteArray ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// The box with every seam faked, and the scratch drive C: that the folder route looks into.
struct SysInfo
{
    ScratchHome home;
    FakeRegistry registry;
    RecordingProcessStarter processes;
    RecordingMessageBox messages;
    // Declared last because it is given the three members above: they are built before it and
    // destroyed after it.
    frmAbout box{registry, processes, messages};

    // Returns the programs in the order started. Arguments are not part of the result; they show
    // up as a warning in the test log.
    QStringList startedPrograms() const
    {
        QStringList programs;
        for (const auto &start : processes.started) {
            if (!start.arguments.isEmpty())
                qWarning("arguments passed to the tool");
            programs << start.program;
        }
        return programs;
    }
    // Refused opens and opens of missing keys are listed too, so the result shows which look-ups
    // were attempted, not which succeeded.
    QByteArrayList openedKeys() const
    {
        QByteArrayList keys;
        for (const auto &open : registry.opens)
            keys << open.subKey;
        return keys;
    }
};

// The bytes of a literal, NULs inside it included.
template <qsizetype N> QByteArray raw(const char (&literal)[N])
{
    // N counts the terminator the compiler adds, so N - 1 drops only that one: "a\0b\0" gives four
    // bytes. Without a length, QByteArray would stop at the first NUL.
    return QByteArray(literal, N - 1);
}

QByteArray bytes(std::initializer_list<quint8> values)
{
    QByteArray data;
    for (quint8 v : values)
        data.append(char(v));
    return data;
}

} // namespace

using Value = FakeRegistry::Value;
// Lets an optional value serve as a test data column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::optional<FakeRegistry::Value>)

class TestSysInfo : public QObject
{
    Q_OBJECT

private slots:
    void startSysInfo_data();
    void startSysInfo();
    void getKeyValue_data();
    void getKeyValue();
    void sizeZeroIsAnErrorThatClosesTheKey();
    void standInRegistryStartsAnInstalledTool();
};

void TestSysInfo::startSysInfo_data()
{
    QTest::addColumn<std::optional<Value>>("toolPath");   // value "PATH" of the tool's key
    QTest::addColumn<std::optional<Value>>("toolFolder"); // value "MSINFO" of the location key
    QTest::addColumn<QString>("fileOnDriveC");            // a file to create below drive C:
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<bool>("denyAccess");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<QByteArrayList>("opened");
    QTest::addColumn<bool>("message");

    // Builds a text value, type 1, with its terminator and no separate reported size.
    const auto text = [](const QByteArray &t) { return std::optional<Value>(Value{1, t + '\0', {}}); };
    const std::optional<Value> none;
    const QByteArrayList both{ToolKey, FolderKey};
    const QByteArrayList first{ToolKey};

    QTest::newRow("tool path: started unchanged, without looking for the file, folder not read")
        << text("C:\\Tools\\msinfo32.exe") << text("C:\\Info") << QString() << true << false
        << QStringList{"C:\\Tools\\msinfo32.exe"} << first << false;
    // MSINFO32.EXE does exist in the folder here, so a fallback to the folder route would show up
    // as a second key opened.
    QTest::newRow("tool path that cannot start: the message, the folder is not tried")
        << text("C:\\Tools\\gone.exe") << text("C:\\Info") << "Info/MSINFO32.EXE" << false << false
        << QStringList{"C:\\Tools\\gone.exe"} << first << true;
    // The file is created in small letters but looked for and started in capitals, so the search
    // must ignore case as Windows does, even on a file system that does not.
    QTest::newRow("only the folder, holding MSINFO32.EXE: the program file is started")
        << none << text("C:\\Program Files\\Info") << "Program Files/Info/msinfo32.exe" << true << false
        << QStringList{"C:\\Program Files\\Info\\MSINFO32.EXE"} << both << false;
    QTest::newRow("only the folder, without MSINFO32.EXE: the message, nothing started")
        << none << text("C:\\Program Files\\Info") << "Program Files/Info/other.exe" << true << false
        << QStringList{} << both << true;
    QTest::newRow("neither value: the message")
        << none << none << QString() << true << false << QStringList{} << both << true;
    // Both values and the file are in place, which leaves the refusal as the only reason for
    // failing.
    QTest::newRow("keys refused for the access mask: as if missing")
        << text("C:\\Tools\\msinfo32.exe") << text("C:\\Info") << "Info/MSINFO32.EXE" << true << true
        << QStringList{} << both << true;
    // GetKeyValue raises an error for size 0. StartSysInfo turns it into the message and goes no
    // further, unlike a missing value, which leads on to the folder.
    QTest::newRow("tool path of size 0: the message at once, the folder is not tried")
        << std::optional<Value>(Value{1, QByteArray(), 0u}) << text("C:\\Info") << "Info/MSINFO32.EXE" << true
        << false << QStringList{} << first << true;
    // A value of another type counts as found but leaves the text alone, so the path is still
    // empty when it is started.
    QTest::newRow("tool path of another type: the empty path is started and fails")
        << std::optional<Value>(Value{3, "\x01\x02", {}}) << text("C:\\Info") << "Info/MSINFO32.EXE" << false
        << false << QStringList{""} << first << true;
    // The folder text stays empty for the same reason, and adding "\MSINFO32.EXE" to it gives a
    // path from the root of the drive, where this row puts the file.
    QTest::newRow("folder of another type: MSINFO32.EXE in the root of drive C:")
        << none << std::optional<Value>(Value{3, "\x01\x02", {}}) << "MSINFO32.EXE" << true << false
        << QStringList{"\\MSINFO32.EXE"} << both << false;
}

void TestSysInfo::startSysInfo()
{
    QFETCH(std::optional<Value>, toolPath);
    QFETCH(std::optional<Value>, toolFolder);
    QFETCH(QString, fileOnDriveC);
    QFETCH(bool, startSucceeds);
    QFETCH(bool, denyAccess);
    QFETCH(QStringList, started);
    QFETCH(QByteArrayList, opened);
    QFETCH(bool, message);

    SysInfo sys;
    // An empty optional creates neither the value nor its key, so the look-up fails at the open.
    if (toolPath)
        sys.registry.keys[ToolKey]["PATH"] = *toolPath;
    if (toolFolder)
        sys.registry.keys[FolderKey]["MSINFO"] = *toolFolder;
    if (!fileOnDriveC.isEmpty())
        sys.home.write(QStringLiteral("talmir/drive_c/") + fileOnDriveC, "MZ");
    sys.registry.denyAccess = denyAccess;
    sys.processes.succeed = startSucceeds;

    sys.box.StartSysInfo();

    QCOMPARE(sys.startedPrograms(), started);
    QCOMPARE(sys.openedKeys(), opened);
    QCOMPARE(sys.messages.shown, message ? QStringList{Unavailable} : QStringList{});
    // Every look-up closes what it opened, whatever became of it.
    QCOMPARE(sys.registry.closes.size(), sys.registry.opens.size());
}

// The rows fix three rules: text loses at most one NUL at its end, data may fill 1024 bytes but
// not exceed them, and a type other than text or number is found without touching the caller's
// text.
void TestSysInfo::getKeyValue_data()
{
    QTest::addColumn<Value>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("keyValue"); // what the value text holds afterwards; it held "before"

    const QByteArray long1023(1023, 'x');
    QTest::newRow("text with its terminator loses it")
        << Value{1, raw("C:\\Info\0"), {}} << true << "C:\\Info";
    QTest::newRow("text without a terminator keeps every character")
        << Value{1, "C:\\Info", {}} << true << "C:\\Info";
    // Only the last NUL goes; the one in the middle stays, leaving three characters.
    QTest::newRow("text with a NUL inside keeps it")
        << Value{1, raw("a\0b\0"), {}} << true << QString::fromLatin1("a\0b", 3);
    // The reported size of 8 covers the seven characters and their terminator, so the four bytes
    // of junk behind them are never used.
    QTest::newRow("text cut at the reported size")
        << Value{1, raw("C:\\Info\0junk"), 8u} << true << "C:\\Info";
    QTest::newRow("1023 characters and the terminator fill the buffer")
        << Value{1, long1023 + '\0', {}} << true << QString::fromLatin1(long1023);
    QTest::newRow("1024 characters without a terminator fill the buffer")
        << Value{1, long1023 + 'y', {}} << true << QString::fromLatin1(long1023 + 'y');
    // This makes 1025 bytes, one too many. Not found also empties the text, so "before" must be
    // gone.
    QTest::newRow("1024 characters and a terminator do not fit: not found")
        << Value{1, long1023 + "y" + '\0', {}} << false << QString();
    // The last byte weighs most: 0x01020304 is 16777216 + 131072 + 768 + 4 = 16909060.
    QTest::newRow("number: four bytes little-endian, in decimal")
        << Value{4, bytes({0x04, 0x03, 0x02, 0x01}), {}} << true << "16909060";
    QTest::newRow("number with zero high bytes")
        << Value{4, bytes({0x00, 0x01, 0x00, 0x00}), {}} << true << "256";
    // Read as signed, the same four bytes would give -1.
    QTest::newRow("number read unsigned")
        << Value{4, bytes({0xFF, 0xFF, 0xFF, 0xFF}), {}} << true << "4294967295";
    QTest::newRow("binary value: found, the text left as it was")
        << Value{3, bytes({0x41, 0x42}), {}} << true << "before";
    QTest::newRow("several texts: found, the text left as it was")
        << Value{7, raw("a\0b\0\0"), {}} << true << "before";
}

void TestSysInfo::getKeyValue()
{
    QFETCH(Value, value);
    QFETCH(bool, found);
    QFETCH(QString, keyValue);
    SysInfo sys;
    sys.registry.keys["K"]["V"] = value;
    // A starting text that no row stores tells a value left alone from one that was emptied.
    QString text = QStringLiteral("before");

    QCOMPARE(sys.box.GetKeyValue(Registry::LocalMachine, QStringLiteral("K"), QStringLiteral("V"), text),
             found);
    QCOMPARE(text, keyValue);
    QCOMPARE(sys.registry.opens.size(), 1);
    const FakeRegistry::OpenCall &open = sys.registry.opens.first();
    QCOMPARE(open.root, Registry::LocalMachine);
    QCOMPARE(open.options, 0u);
    QCOMPARE(open.accessMask, 0x2003Fu);
    QCOMPARE(sys.registry.closes.size(), 1);
}

void TestSysInfo::sizeZeroIsAnErrorThatClosesTheKey()
{
    SysInfo sys;
    sys.registry.keys["K"]["V"] = Value{1, QByteArray(), 0u};
    QString text;
    // The key must be closed before the error leaves GetKeyValue, since the caller never gets the
    // handle.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, sys.box.GetKeyValue(Registry::LocalMachine, "K", "V", text));
    QCOMPARE(sys.registry.closes.size(), 1);

    // A missing key or value is no error: not found, the value text emptied, the handle closed.
    text = QStringLiteral("before");
    QVERIFY(!sys.box.GetKeyValue(Registry::LocalMachine, "K", "missing", text));
    QCOMPARE(text, QString());
    text = QStringLiteral("before");
    QVERIFY(!sys.box.GetKeyValue(Registry::LocalMachine, "missing", "V", text));
    QCOMPARE(text, QString());
    // One close from the look-up that threw and one from each of the two not found, including the
    // one whose key does not exist.
    QCOMPARE(sys.registry.closes.size(), 3);
}

// The registry of this system names the first installed program of its list; the box starts it.
void TestSysInfo::standInRegistryStartsAnInstalledTool()
{
#ifdef _WIN32
    QSKIP("the stand-in registry serves POSIX systems: Windows has a registry of its own");
#endif
    QTemporaryDir bin;
    // The first tool of the list is left out on purpose: the registry has to skip it and name the
    // second, although the third is there as well.
    for (const char *name : {"second-tool", "third-tool"}) {
        QFile program(bin.filePath(QLatin1String(name)));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // A search of PATH accepts only files that may be executed, so the permission matters
        // while the empty content does not.
        program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH");
    // With only the scratch folder in PATH, programs installed on the machine cannot affect the
    // result. It is set before the registry is built, so the search sees it whether it runs then
    // or at the look-up.
    qputenv("PATH", QFile::encodeName(bin.path()));
    PosixRegistry registry(
        {QStringLiteral("first-tool"), QStringLiteral("second-tool"), QStringLiteral("third-tool")});
    RecordingProcessStarter processes;
    RecordingMessageBox messages;
    frmAbout box(registry, processes, messages);
    box.StartSysInfo();
    // Restored before the checks, because a failing QCOMPARE returns from the function at once and
    // would leave the changed PATH behind.
    qputenv("PATH", oldPath);

    // Also guards the next line: when nothing was started, the test ends here instead of calling
    // first() on an empty list.
    QCOMPARE(processes.started.size(), 1);
    QCOMPARE(processes.started.first().program, bin.filePath(QStringLiteral("second-tool")));
    QVERIFY(messages.shown.isEmpty());
}

QTEST_MAIN(TestSysInfo)
#include "tst_sys_info.moc"
