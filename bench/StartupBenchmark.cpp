// Start-up cost of the main windows beside a bare Qt main window with a menu bar: the pupil
// programs' and talmir-teacher's, empty and with a test open, its results folder holding 100 000
// runs (which the window must not wait for).
//
//   bench_startup            time from construction to first paint, each kind in one process,
//                            then the resident memory of one process per kind
//   bench_startup --cold KIND one child process: shows a window of KIND (timed, untimed, teacher,
//                            teacher-test, bare) as the first window of the process, as a pupil or
//                            a teacher starts the program, and prints the time to its first paint in
//                            us and its resident memory in KiB
//
// Run it on a display, or with QT_QPA_PLATFORM=offscreen.

#include "Clock.h"
#include "Form1.h"
#include "LabLogs.h"
#include "MessageBox.h"
#include "ModalShower.h"
#include "OpenFileDialog.h"
#include "ProcessStarter.h"
#include "RandomSource.h"
#include "ResidentMemory.h"
#include "ResultsDestination.h"
#include "SilentServices.h"
#include "TeacherResultsFolder.h"
#include "TeacherWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Nothing in a start-up touches these; they only fill the window's seams.
class NoDialog final : public OpenFileDialog
{
public:
    QString chooseFile(QWidget *) override { return {}; }
};

struct Harness
{
    SystemClock clock;
    SystemResultsDestination results;
    SystemRandom random;
    ModalMessageBox messages;
    BlockingModalShower modal;
    NoDialog openDialog;
    SystemProcessStarter processes;
    PupilRecord pupil;
    // The teacher's: settings of the bench's own, the lab and the test of the parent process.
    SilentDialogs dialogs;
    NoPrograms programs;
    QTemporaryDir home;
    QSettings settings{home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    TeacherServices teacher{dialogs, programs, settings, clock};

    Harness()
    {
        settings.setValue(QStringLiteral("interface/language"), QStringLiteral("ru"));
        setTeacherResultsFolder(settings, qEnvironmentVariable(LabVariable));
    }

    static constexpr const char *LabVariable = "TALMIR_BENCH_LAB";

    Services services()
    {
        return Services{clock, results, random, messages, modal, openDialog, processes, [] {}};
    }
};

// Ends `loop` at the first paint of the watched widget.
class FirstPaint final : public QObject
{
public:
    explicit FirstPaint(QEventLoop &loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &m_loop;
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(Harness &)>;

std::unique_ptr<QWidget> makeBare(Harness &)
{
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"));
    window->setCentralWidget(new QWidget);
    window->resize(667, 417);
    return window;
}

WindowMaker makeForm(Edition edition)
{
    return [edition](Harness &harness) {
        return std::unique_ptr<QWidget>(std::make_unique<Form1>(edition, harness.pupil, harness.services()));
    };
}

// Microseconds from construction to the first paint.
qint64 timeToFirstPaint(Harness &harness, const WindowMaker &make)
{
    QEventLoop loop;
    FirstPaint watcher(loop);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window = make(harness);
    window->installEventFilter(&watcher);
    window->show();
    loop.exec();
    const qint64 elapsed = timer.nsecsElapsed() / 1000;
    window->removeEventFilter(&watcher);
    return elapsed;
}

WindowMaker makeTeacher(bool withTest)
{
    return [withTest](Harness &harness) {
        const QString lab = qEnvironmentVariable(Harness::LabVariable);
        const QStringList arguments =
            withTest ? QStringList{lab + QStringLiteral("/tests/") + QStringLiteral("talmir2005_bench.txt")}
                     : QStringList();
        return std::unique_ptr<QWidget>(std::make_unique<TeacherWindow>(harness.teacher, arguments));
    };
}

WindowMaker makerFor(const QString &kind)
{
    if (kind == QLatin1String("teacher"))
        return makeTeacher(false);
    if (kind == QLatin1String("teacher-test"))
        return makeTeacher(true);
    if (kind == QLatin1String("timed"))
        return makeForm(Edition::Timed);
    if (kind == QLatin1String("untimed"))
        return makeForm(Edition::Untimed);
    return makeBare;
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The lab the teacher's window is pointed at, made once by the parent for its children too.
    QTemporaryDir lab;
    if (qEnvironmentVariableIsEmpty(Harness::LabVariable)) {
        LabLogs::writeLab(lab.path(), 100000);
        LabLogs::writeFile(lab.filePath(QStringLiteral("tests/talmir2005_bench.txt")), LabLogs::testFile());
        qputenv(Harness::LabVariable, QFile::encodeName(lab.path()));
    }
    Harness harness;

    if (arguments.size() == 3 && arguments[1] == QLatin1String("--cold")) {
        const qint64 us = timeToFirstPaint(harness, makerFor(arguments[2]));
        std::printf("%lld %ld\n", static_cast<long long>(us), residentKiB());
        return 0;
    }

    const QStringList kinds = {QStringLiteral("bare"), QStringLiteral("timed"), QStringLiteral("untimed"),
                               QStringLiteral("teacher"), QStringLiteral("teacher-test")};
    constexpr int Rounds = 30;
    std::vector<std::vector<qint64>> times(kinds.size());
    for (int round = -1; round < Rounds; ++round) { // round -1 warms the caches and is not counted
        for (qsizetype k = 0; k < kinds.size(); ++k) {
            const qint64 us = timeToFirstPaint(harness, makerFor(kinds[k]));
            if (round >= 0)
                times[k].push_back(us);
        }
    }
    const double bare = median(times[0]);
    std::printf("Construction to first paint, warm (font and style caches filled), median of %d:\n", Rounds);
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        const double m = median(times[k]);
        std::printf("  %-12s %8.0f us   %.2fx bare\n", qPrintable(kinds[k]), m, m / bare);
    }

    constexpr int ColdRuns = 9;
    std::printf("First window of a fresh process (cold), median of %d processes each:\n", ColdRuns);
    std::vector<std::vector<qint64>> coldTimes(kinds.size());
    std::vector<std::vector<qint64>> residents(kinds.size());
    for (int run = 0; run < ColdRuns; ++run) {
        for (qsizetype k = 0; k < kinds.size(); ++k) {
            QProcess child;
            child.start(application.applicationFilePath(), {QStringLiteral("--cold"), kinds[k]});
            child.waitForFinished(30000);
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            coldTimes[k].push_back(figures.value(0).toLongLong());
            residents[k].push_back(figures.value(1).toLongLong());
        }
    }
    const double bareCold = median(coldTimes[0]);
    const double bareResident = median(residents[0]);
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        const double cold = median(coldTimes[k]);
        const double resident = median(residents[k]);
        std::printf("  %-12s %8.0f us   %.2fx bare   resident %6.0f KiB   %.2fx bare\n", qPrintable(kinds[k]),
                    cold, cold / bareCold, resident, resident / bareResident);
    }
    return 0;
}
