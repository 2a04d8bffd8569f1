// talmir-report --json, --html and --xlsx over a lab's results logs: 25 000 to 100 000 runs of a
// 40-question test, as the programs write them, with the stored copy of the test beside them,
// against `cat` of the same logs to /dev/null (the page cache warm). The figures show the time per
// run staying flat as the logs grow, how far the JSON is from the time it takes to read the logs,
// and the page (its journal capped) and the workbook (every run) against the JSON.
//
//   bench_report    prints, per number of runs, the size of the logs, the --json time in ms and
//                   per run in us, the cat time in ms and the --json time as a multiple of it, and
//                   the --html and --xlsx times in ms and as a multiple of the --json time (best of
//                   three each); then --json and cat again on one processor, where the report
//                   reads its logs one batch at a time

#include "LabLogs.h"
#include "ReportCommand.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <sched.h>

namespace {

qint64 reportOnce(const QString &folder, const QStringList &output)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    QElapsedTimer timer;
    timer.start();
    const ToolExit status =
        runReportCommand(QStringList{QStringLiteral("talmir-report"), folder} + output, out, err);
    const qint64 elapsed = timer.nsecsElapsed();
    if (status != ToolExit::Done || out.data().isEmpty())
        std::abort();
    return elapsed;
}

// `cat` of every log of the folder to /dev/null: the time it takes just to read them.
qint64 catOnce(const QString &folder)
{
    QStringList logs;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.jsonl")}, QDir::Files))
        logs << QDir(folder).filePath(name);
    QProcess cat;
    cat.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    cat.start(QStringLiteral("cat"), logs);
    if (!cat.waitForFinished(-1) || cat.exitStatus() != QProcess::NormalExit || cat.exitCode() != 0)
        std::abort();
    return timer.nsecsElapsed();
}

template <typename Run> qint64 bestOfThree(Run run)
{
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int attempt = 0; attempt < 3; ++attempt)
        fastest = std::min(fastest, run());
    return fastest;
}

// With `everyOutput` the page and the workbook too.
void measure(bool everyOutput)
{
    std::printf("%10s %10s %12s %12s %10s %8s", "runs", "MiB", "json ms", "us per run", "cat ms", "x cat");
    if (everyOutput)
        std::printf(" %12s %8s %12s %8s", "html ms", "x json", "xlsx ms", "x json");
    std::printf("\n");
    for (int runs : {25000, 50000, 100000}) {
        const QTemporaryDir lab;
        const qint64 bytes = LabLogs::writeLab(lab.path(), runs);
        const QTemporaryDir written;
        const auto best = [&](const QStringList &output) {
            return bestOfThree([&] { return reportOnce(lab.path(), output); });
        };
        const qint64 json = best({QStringLiteral("--json")});
        const qint64 cat = bestOfThree([&] { return catOnce(lab.path()); });
        std::printf("%10d %10.1f %12.1f %12.2f %10.1f %8.1f", runs, bytes / 1048576.0, json / 1e6,
                    json / 1e3 / runs, cat / 1e6, double(json) / double(cat));
        if (everyOutput) {
            // The page draws the first 2000 runs in its journal; the workbook holds them all.
            const qint64 html =
                best({QStringLiteral("--html"), written.filePath(QStringLiteral("report.html"))});
            const qint64 xlsx =
                best({QStringLiteral("--xlsx"), written.filePath(QStringLiteral("report.xlsx"))});
            std::printf(" %12.1f %8.2f %12.1f %8.2f", html / 1e6, double(html) / double(json), xlsx / 1e6,
                        double(xlsx) / double(json));
        }
        std::printf("\n");
    }
}

} // namespace

int main()
{
    std::printf("Every processor\n");
    measure(true);
    // The report reads with as many threads as the processors it may run on.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        std::abort();
    std::printf("One processor\n");
    measure(false);
    return 0;
}
