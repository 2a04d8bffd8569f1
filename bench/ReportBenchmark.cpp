// talmir-report over a school's results folder (SchoolLab.h: twelve logs, four tests of 20 to 40
// questions, as the programs write them), each figure side by side with its anchor, measured in
// the same run, in turns, the page cache warm:
//
//   --json on 100 000 and on 1 000 000 runs   against `cat` of the same logs to /dev/null
//   --xlsx on 100 000 runs                     against --json on the same logs; the workbook's size
//   --json --runs on 100 000 runs, peak memory against --json's peak memory
//
// The program is the built talmir-report (or the one named second: `bench_report 0-3 OTHER`, to
// set another build beside it), started as a process of its own; times are the
// median of five turns, memory the peak resident set the system reports for it. The benchmark pins
// itself, and so the programs it starts, to processors 0 to 3 (as `taskset -c 0-3` does) unless
// it is given other ones: `bench_report 0-7`.

#include "SchoolLab.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Turns = 5;

struct Measured
{
    double seconds = 0;
    double peakMiB = 0;
};

// Runs `program` with `arguments`, its standard output and error to /dev/null, and prints its time
// in seconds and its peak resident set in KiB. Done by a process of its own (this program again,
// started afresh): a program started by a larger one inherits its peak as its own.
int runAndMeasure(char *program, char **arguments)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 1);
        dup2(devNull, 2);
        execvp(program, arguments);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    std::printf("%f %ld\n", timer.nsecsElapsed() / 1e9, usage.ru_maxrss);
    return 0;
}

Measured runOnce(const QByteArray &program, const QList<QByteArray> &arguments)
{
    QProcess measuring;
    QStringList measured{QStringLiteral("--run"), QFile::decodeName(program)};
    for (const QByteArray &argument : arguments)
        measured << QFile::decodeName(argument);
    measuring.start(QCoreApplication::applicationFilePath(), measured);
    if (!measuring.waitForFinished(-1) || measuring.exitStatus() != QProcess::NormalExit ||
        measuring.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", program.constData());
        std::abort();
    }
    const QList<QByteArray> figures = measuring.readAllStandardOutput().trimmed().split(' ');
    return {figures.value(0).toDouble(), figures.value(1).toDouble() / 1024};
}

struct Command
{
    QByteArray program;
    QList<QByteArray> arguments;
};

// The median time and the highest peak of each command, run in turns.
std::vector<Measured> inTurns(const std::vector<Command> &commands)
{
    std::vector<std::vector<double>> times(commands.size());
    std::vector<Measured> result(commands.size());
    for (int turn = 0; turn < Turns; ++turn) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const Measured once = runOnce(commands[c].program, commands[c].arguments);
            times[c].push_back(once.seconds);
            result[c].peakMiB = std::max(result[c].peakMiB, once.peakMiB);
        }
    }
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::sort(times[c].begin(), times[c].end());
        result[c].seconds = times[c][Turns / 2];
    }
    return result;
}

QList<QByteArray> logsOf(const QString &folder)
{
    QList<QByteArray> logs;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name))
        logs << QFile::encodeName(QDir(folder).filePath(name));
    return logs;
}

QByteArray processors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        std::abort();
    QByteArray list;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            list += (list.isEmpty() ? "" : ",") + QByteArray::number(cpu);
    }
    return list;
}

void pin(const QByteArray &range)
{
    const QList<QByteArray> ends = range.split('-');
    const int first = ends.value(0).toInt();
    const int last = ends.value(ends.size() - 1).toInt();
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = first; cpu <= last; ++cpu)
        CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0)
        std::abort();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 2 && std::strcmp(argv[1], "--run") == 0)
        return runAndMeasure(argv[2], argv + 2);
    QCoreApplication application(argc, argv);
    pin(argc > 1 ? QByteArray(argv[1]) : QByteArrayLiteral("0-3"));
    const QByteArray report =
        argc > 2 ? QByteArray(argv[2]) : QFile::encodeName(QStringLiteral(TALMIR_REPORT_PROGRAM));
    std::printf("%s on processors %s, %d turns each, median time, peak memory\n\n", report.constData(),
                processors().constData(), Turns);
    std::printf("%-28s %10s %9s %9s   %-12s %9s %9s %8s\n", "", "runs", "MiB", "s", "anchor", "s", "x anchor",
                "goal");
    const auto row = [](const char *what, int runs, double mib, double value, const char *anchor, double base,
                        const char *goal) {
        std::printf("%-28s %10d %9.1f %9.3f   %-12s %9.3f %9.2f %8s\n", what, runs, mib, value, anchor, base,
                    value / base, goal);
    };
    for (int runs : {100000, 1000000}) {
        const QTemporaryDir lab;
        const double mib = SchoolLab::write(lab.path(), runs) / 1048576.0;
        const QByteArray folder = QFile::encodeName(lab.path());
        const Command cat{"cat", logsOf(lab.path())};
        const Command json{report, {"--json", folder}};
        if (runs > 100000) {
            const std::vector<Measured> m = inTurns({cat, json});
            row("--json", runs, mib, m[1].seconds, "cat", m[0].seconds, "<= 2.5");
            continue;
        }
        const QByteArray workbook = QFile::encodeName(lab.filePath(QStringLiteral("report.xlsx")));
        const Command xlsx{report, {"--xlsx", workbook, folder}};
        const Command runList{report, {"--json", "--runs", folder}};
        const std::vector<Measured> m = inTurns({cat, json, xlsx, runList});
        row("--json", runs, mib, m[1].seconds, "cat", m[0].seconds, "<= 3");
        row("--xlsx", runs, mib, m[2].seconds, "--json", m[1].seconds, "<= 3");
        std::printf("%-28s %10d %9.1f %9.1f MB\n", "  the workbook's size", runs, mib,
                    QFileInfo(lab.filePath(QStringLiteral("report.xlsx"))).size() / 1e6);
        std::printf("%-28s %10d %9.1f %9.1f   %-12s %9.1f %9.2f %8s   (peak MiB)\n", "--json --runs, memory",
                    runs, mib, m[3].peakMiB, "--json", m[1].peakMiB, m[3].peakMiB / m[1].peakMiB, "<= 2");
    }
    return 0;
}
