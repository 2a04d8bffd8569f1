// Exit and closing the main window end the real process at once, even with the registration and
// results windows created and hidden. The test starts itself as the child program.

#include "Form1.h"
#include "SystemServices.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

const char *const ChildVariable = "TALMIR_EXIT_CHILD";

// The child: a real main window with the real services; `how` ends it.
int runChild(int argc, char **argv, const QByteArray &how)
{
    QApplication application(argc, argv);
    PupilRecord pupil;
    SystemServices system;
    Form1 form(Edition::Timed, pupil, system.services());
    form.show();
    form.dialog();
    form.resultat();
    QTimer::singleShot(0, [&] {
        if (how == "exit")
            form.mnuExit->trigger();
        else
            form.close();
        std::puts("handler went on after the end");
    });
    application.exec();
    std::puts("event loop returned");
    return 3;
}

} // namespace

class TestProgramExit : public QObject
{
    Q_OBJECT

private slots:
    void endsAtOnce_data();
    void endsAtOnce();
};

void TestProgramExit::endsAtOnce_data()
{
    QTest::addColumn<QByteArray>("how");
    QTest::newRow("Exit menu item") << QByteArray("exit");
    QTest::newRow("closing the main window") << QByteArray("close");
}

void TestProgramExit::endsAtOnce()
{
    QFETCH(QByteArray, how);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), QString::fromLatin1(how));
    // The child's window goes where the test's own do: offscreen on Debian, Windows' own under
    // Wine, which has no offscreen platform.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(), QByteArray());
}

int main(int argc, char **argv)
{
    const QByteArray how = qgetenv(ChildVariable);
    if (!how.isEmpty())
        return runChild(argc, argv, how);
    QApplication application(argc, argv);
    TestProgramExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_exit.moc"
