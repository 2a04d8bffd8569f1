// A program that reaches the file-size limit while it appends its record lives on: the write fails
// with its reason, the part already written is taken out again, and the window goes on. The test
// starts itself as the child program, with a small limit, through the programs' own entry point.

#include "ExclusiveAppend.h"
#include "Program.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

const char *const ChildVariable = "TALMIR_SIZE_LIMIT_FILE";
constexpr rlim_t Limit = 4096;

// Runs in the child once its event loop is going: the program is fully started by then.
void appendPastTheLimit()
{
    QTimer::singleShot(0, [] {
        const QString path = qEnvironmentVariable(ChildVariable);
        const AppendResult result = appendExclusively(path, QByteArray(2 * Limit, 'x') + "\r\n");
        std::printf("%s\n", result.written ? "written" : qPrintable(result.reason));
        std::fflush(stdout);
        std::_Exit(0);
    });
}

} // namespace

class TestFileSizeLimit : public QObject
{
    Q_OBJECT

private slots:
    void writePastTheLimitFailsAndLeavesNoFragment();
};

void TestFileSizeLimit::writePastTheLimitFailsAndLeavesNoFragment()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Protokol.txt"));
    const QByteArray before = "earlier record\r\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), path);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setChildProcessModifier([] {
        const rlimit fileSize{Limit, Limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    });
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit); // not killed by SIGXFSZ
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), qt_error_string(EFBIG));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        qAddPreRoutine(appendPastTheLimit);
        return runProgram(Edition::Untimed, argc, argv);
    }
    QCoreApplication application(argc, argv);
    TestFileSizeLimit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_file_size_limit.moc"
