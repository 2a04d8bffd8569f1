// The registry of this system: one key, one value naming the first installed system information
// program, answered with the result codes, type and sizes that Windows gives.

#include "PosixRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Points PATH at an empty temporary folder before each test and puts program files there as
// needed, so the programs of the real system cannot affect the result. The tests then go through
// the registry's calls in their order: open a key, query its value through the handle, close it.
// Each call answers with a result code and gives its results through reference arguments and the
// caller's buffer.
class TestPosixRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openKey_data();
    void openKey();
    void queryValue_data();
    void queryValue();
    void dataThatDoNotFitAskForMore();

private:
    void install(const QString &program);
    QByteArray m_oldPath;
    // Held by pointer so that each test can have a new, empty folder.
    std::unique_ptr<QTemporaryDir> m_bin;
};

namespace {

// The order is the order of preference: when both are installed, the first is named.
const QStringList Programs{QStringLiteral("first-tool"), QStringLiteral("second-tool")};
const QByteArray ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

} // namespace

// Runs before every data row as well. The old PATH must be saved before it is overwritten, as
// cleanup() restores it from m_oldPath.
void TestPosixRegistry::init()
{
    m_bin = std::make_unique<QTemporaryDir>();
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_bin->path()));
}

void TestPosixRegistry::cleanup()
{
    qputenv("PATH", m_oldPath);
    m_bin.reset();
}

// An empty file with the execute permission is enough, because the tests only look for programs
// and do not run them.
void TestPosixRegistry::install(const QString &program)
{
    QFile file(m_bin->filePath(program));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestPosixRegistry::openKey_data()
{
    QTest::addColumn<Registry::Key>("root");
    QTest::addColumn<QByteArray>("subKey");
    QTest::addColumn<qint32>("result");
    QTest::newRow("the tool's key") << Registry::LocalMachine << ToolKey << Registry::Success;
    QTest::newRow("the tool's key in other letter case")
        << Registry::LocalMachine << QByteArray("software\\MICROSOFT\\shared tools\\msinfo")
        << Registry::Success;
    // This name begins like the tool's key and the next row's is a parent of it; both must fail,
    // so a comparison of leading parts will not do.
    QTest::newRow("the folder key does not exist")
        << Registry::LocalMachine << QByteArray("SOFTWARE\\Microsoft\\Shared Tools Location")
        << Registry::FileNotFound;
    QTest::newRow("a parent key does not exist")
        << Registry::LocalMachine << QByteArray("SOFTWARE\\Microsoft") << Registry::FileNotFound;
    QTest::newRow("the same path under HKEY_CURRENT_USER does not exist")
        << Registry::Key(0x80000001) << ToolKey << Registry::FileNotFound;
}

void TestPosixRegistry::openKey()
{
    QFETCH(Registry::Key, root);
    QFETCH(QByteArray, subKey);
    QFETCH(qint32, result);
    PosixRegistry registry(Programs);
    Registry::Key key = 0;
    QCOMPARE(registry.RegOpenKeyExA(root, subKey, 0, 0x2003F, key), result);
    // Only a successful open gives a handle to check and to close.
    if (result == Registry::Success) {
        QVERIFY(key != 0);
        QCOMPARE(registry.RegCloseKey(key), Registry::Success);
    }
}

void TestPosixRegistry::queryValue_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QByteArray>("valueName");
    QTest::addColumn<qint32>("result");
    QTest::addColumn<QString>("program"); // the value names it, with its terminator

    QTest::newRow("both installed: the first of the list")
        << Programs << QByteArray("PATH") << Registry::Success << "first-tool";
    QTest::newRow("only the second installed")
        << QStringList{"second-tool"} << QByteArray("PATH") << Registry::Success << "second-tool";
    QTest::newRow("value name in other letter case")
        << QStringList{"second-tool"} << QByteArray("Path") << Registry::Success << "second-tool";
    // The key still opens with nothing installed; it is the value that is missing.
    QTest::newRow("none installed: no value")
        << QStringList{} << QByteArray("PATH") << Registry::FileNotFound << QString();
    QTest::newRow("another value name")
        << Programs << QByteArray("MSINFO") << Registry::FileNotFound << QString();
}

void TestPosixRegistry::queryValue()
{
    QFETCH(QStringList, installed);
    QFETCH(QByteArray, valueName);
    QFETCH(qint32, result);
    QFETCH(QString, program);
    // Installed before the registry is made, so the result does not depend on whether it searches
    // PATH when constructed or when asked.
    for (const QString &name : installed)
        install(name);
    PosixRegistry registry(Programs);
    Registry::Key key = 0;
    QCOMPARE(registry.RegOpenKeyExA(Registry::LocalMachine, ToolKey, 0, 0x2003F, key), Registry::Success);

    QByteArray buffer(1024, 'x');
    quint32 type = 0;
    // Goes in as the room in the buffer and comes back as the bytes of the value.
    quint32 size = 1024;
    QCOMPARE(registry.RegQueryValueExA(key, valueName, type, buffer.data(), size), result);
    if (result == Registry::Success) {
        // The terminating zero is part of the value and of its size: a path of 20 bytes gives 21.
        const QByteArray expected = QFile::encodeName(m_bin->filePath(program)) + '\0';
        QCOMPARE(type, Registry::TypeString);
        QCOMPARE(size, quint32(expected.size()));
        QCOMPARE(buffer.left(size), expected);
    }
    registry.RegCloseKey(key);
}

void TestPosixRegistry::dataThatDoNotFitAskForMore()
{
    install(QStringLiteral("first-tool"));
    PosixRegistry registry(Programs);
    Registry::Key key = 0;
    registry.RegOpenKeyExA(Registry::LocalMachine, ToolKey, 0, 0x2003F, key);
    // One more than the path, for the terminating zero.
    const auto needed = quint32(QFile::encodeName(m_bin->filePath(QStringLiteral("first-tool"))).size() + 1);

    QByteArray buffer(needed, 'x');
    quint32 type = 0;
    // One byte short, the closest miss: the path would fit, its terminator would not.
    quint32 size = needed - 1;
    QCOMPARE(registry.RegQueryValueExA(key, "PATH", type, buffer.data(), size), Registry::MoreData);
    QCOMPARE(size, needed);
    QVERIFY(!buffer.contains('\0')); // nothing written

    // `size` now holds the value set by the failed call, so the caller can repeat the query with
    // it unchanged.
    QCOMPARE(registry.RegQueryValueExA(key, "PATH", type, buffer.data(), size), Registry::Success);
    QCOMPARE(buffer.back(), '\0');
}

QTEST_GUILESS_MAIN(TestPosixRegistry)
#include "tst_posix_registry.moc"
