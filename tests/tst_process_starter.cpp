// A program started on its own reads the null device, never the caller's input (where a question
// it asked would wait for an answer nobody gives), and gets the variables it was started with over
// the caller's environment.

#include "ProcessStarter.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const char *const ReportArgument = "--report-input";

// In the child: how many bytes its standard input gave before its end, and two variables.
int reportInput(const char *path)
{
    qint64 bytes = 0;
    char buffer[256];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
        bytes += qint64(got);
    QFile report(QString::fromLocal8Bit(path));
    if (!report.open(QIODevice::WriteOnly))
        return 1;
    report.write(QByteArray::number(bytes) + ' ' + qgetenv("TALMIR_GIVEN") + ' ' + qgetenv("TALMIR_KEPT"));
    return 0;
}

// The caller's standard input is a pipe that stays open and holds a line, for as long as it lives.
class InputHeldOpen
{
public:
    InputHeldOpen()
    {
#ifdef _WIN32
        m_saved = GetStdHandle(STD_INPUT_HANDLE);
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        // Only the reading end is inherited: a child that reads it sees its end once this goes.
        m_held = CreatePipe(&m_read, &m_write, &inheritable, 0) &&
                 SetHandleInformation(m_write, HANDLE_FLAG_INHERIT, 0) &&
                 SetStdHandle(STD_INPUT_HANDLE, m_read);
        DWORD written = 0;
        m_held = m_held && WriteFile(m_write, "y\r\n", 3, &written, nullptr);
#else
        int ends[2];
        m_saved = dup(STDIN_FILENO);
        // Only the reading end is inherited: a child that reads it sees its end once this goes.
        m_held = pipe2(ends, O_CLOEXEC) == 0 && dup2(ends[0], STDIN_FILENO) == STDIN_FILENO &&
                 write(ends[1], "y\n", 2) == 2;
        close(ends[0]);
        m_write = ends[1];
#endif
    }
    ~InputHeldOpen()
    {
#ifdef _WIN32
        SetStdHandle(STD_INPUT_HANDLE, m_saved);
        CloseHandle(m_read);
        CloseHandle(m_write);
#else
        dup2(m_saved, STDIN_FILENO);
        close(m_saved);
        close(m_write);
#endif
    }
    InputHeldOpen(const InputHeldOpen &) = delete;
    InputHeldOpen &operator=(const InputHeldOpen &) = delete;
    bool held() const
    {
        return m_held;
    }

private:
    bool m_held = false;
#ifdef _WIN32
    HANDLE m_saved, m_read = nullptr, m_write = nullptr;
#else
    int m_saved, m_write = -1;
#endif
};

} // namespace

class TestProcessStarter : public QObject
{
    Q_OBJECT

private slots:
    void readsNullDeviceAndGetsItsVariables();
};

void TestProcessStarter::readsNullDeviceAndGetsItsVariables()
{
    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("report.txt"));
    qputenv("TALMIR_GIVEN", "caller's");
    qputenv("TALMIR_KEPT", "kept");
    {
        const InputHeldOpen input;
        QVERIFY(input.held());
        SystemProcessStarter starter;
        QVERIFY(starter.startDetached({QCoreApplication::applicationFilePath(),
                                       {QString::fromLatin1(ReportArgument), report},
                                       {{QStringLiteral("TALMIR_GIVEN"), QStringLiteral("given")}}}));
        // A child reading the caller's input would wait here until the pipe closes.
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(report), QByteArray("0 given kept"), 10000);
    }
    qunsetenv("TALMIR_GIVEN");
    qunsetenv("TALMIR_KEPT");
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], ReportArgument) == 0)
        return reportInput(argv[2]);
    QCoreApplication application(argc, argv);
    TestProcessStarter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_process_starter.moc"
