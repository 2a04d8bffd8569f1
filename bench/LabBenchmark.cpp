// talmir-teacher's lab tab on a lab's results folder: four computers' logs of one 40-question test.
//
//   bench_lab [RUNS...]   for 100 and 100 000 runs (or the counts given): the time from opening the
//                tab until every run is read and shown, and the longest the window's event loop
//                waited meanwhile (a 5 ms timer measures it); the memory the tab then holds (the
//                heap in use, and per run, beside the logs' size); then, one line after another appended to
//                one log with the tab open, the median of: the folder reader's reading that takes the line
//                in, the figures taken in and the shown test's recomputed, a whole redraw of the tab, and the
//                time from the append until the line is on the screen (the system's notice of the change,
//                then the tab's 100 ms pause before it redraws).
//
// Runs on the offscreen platform unless told otherwise.

#include "LabFolderReader.h"
#include "LabLogs.h"
#include "LabResults.h"
#include "LabTab.h"
#include "ReportCommand.h"
#include "ResidentMemory.h"
#include "SilentServices.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

constexpr int NewLines = 15;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs the event loop until `done`, measuring the longest wait between two ticks of a 5 ms timer.
template <typename Done> double runUntil(Done done, double &longestGapMs)
{
    QElapsedTimer since;
    since.start();
    QElapsedTimer gap;
    gap.start();
    longestGapMs = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGapMs = std::max(longestGapMs, msSince(gap));
        gap.restart();
    });
    ticks.start();
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return msSince(since);
}

void appendTo(const QString &path, const QByteArray &line)
{
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(line) != line.size())
        std::abort();
}

// Bytes of the heap in use now.
std::size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void measure(int runs)
{
    const QTemporaryDir lab;
    const qint64 bytes = LabLogs::writeLab(lab.path(), runs);
    const QTemporaryDir home;
    QSettings settings(home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    SilentDialogs dialogs;
    NoPrograms programs;
    SystemClock clock;
    TeacherServices services{dialogs, programs, settings, clock};

    const std::size_t heapBefore = heapInUse();
    QElapsedTimer opening;
    opening.start();
    LabFeed feed(lab.path(), services.folderPoll);
    LabTab tab(services, feed);
    feed.start();
    tab.resize(1024, 700);
    tab.show();                                                                  // which makes its widgets
    tab.findChild<QCheckBox *>(QStringLiteral("labSinceOn"))->setChecked(false); // the logs are of 2026-12-22
    const auto *status = tab.findChild<QLabel *>(QStringLiteral("labStatus"));
    const auto shown = [&](qint64 count) {
        return [&, count] {
            return tab.results().runs() == count && status->text().contains(QString::number(count));
        };
    };
    double longestGap = 0;
    runUntil(shown(runs), longestGap);
    const double shownMs = msSince(opening);
    std::printf("%8d runs %7.1f MiB: read and shown in %7.1f ms, the window waited at most %5.1f ms\n", runs,
                double(bytes) / 1048576, shownMs, longestGap);
    const double kept = double(heapInUse() - std::min(heapBefore, heapInUse()));
    std::printf(
        "%8s the tab holds %.1f MiB of heap, %.0f B a run (the logs: %.0f B a run), resident %.0f MiB\n", "",
        kept / 1048576, kept / runs, double(bytes) / runs, double(residentKiB()) / 1024);

    // The same lab read by a reader and figures of the bench's own, to time each step alone.
    LabFolderReader reader(lab.path());
    LabResults results;
    std::vector<LabReading> firstParts;
    QElapsedTimer first;
    first.start();
    reader.read([&](LabReading &&part) { firstParts.push_back(std::move(part)); });
    const double firstReadMs = msSince(first);
    first.restart();
    for (LabReading &part : firstParts)
        results.take(std::move(part));
    const double takeInMs = msSince(first);
    // talmir-report on the same folder, for the load the machine is under.
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    first.restart();
    runReportCommand({QStringLiteral("talmir-report"), lab.path(), QStringLiteral("--json")}, out, err);
    std::printf(
        "%8s the reader alone: %.1f ms; the figures take its runs in in %.1f ms; talmir-report --json "
        "%.1f ms\n",
        "", firstReadMs, takeInMs, msSince(first));
    const LabTestKey test = *results.latestTest();

    QRandomGenerator random(99);
    const QString sha256 = QString::fromLatin1(test.first);
    std::vector<double> readMs, takeMs, redrawMs, onScreenMs;
    for (int line = 1; line <= NewLines; ++line) {
        const QByteArray bytes = LabLogs::line(sha256, random);
        QElapsedTimer appended;
        appended.start();
        appendTo(lab.filePath(QStringLiteral("lab-1.jsonl")), bytes);
        double gap = 0;
        runUntil(shown(runs + line), gap);
        onScreenMs.push_back(msSince(appended));

        std::vector<LabReading> parts;
        QElapsedTimer step;
        step.start();
        reader.read([&](LabReading &&part) { parts.push_back(std::move(part)); });
        readMs.push_back(msSince(step));
        step.restart();
        for (LabReading &part : parts)
            results.take(std::move(part));
        const std::optional<TestStatistics> figures = results.statistics(test, false);
        if (!figures || figures->runs != runs + line)
            std::abort();
        takeMs.push_back(msSince(step));
        step.restart();
        tab.setLanguage(ToolLanguage::Russian); // redraws every view
        redrawMs.push_back(msSince(step));
    }
    std::printf("%8s one new line after %d: read %.3f ms, taken in %.3f ms, redrawn %.3f ms, on the screen "
                "%.1f ms after the append\n",
                "", runs, median(readMs), median(takeMs), median(redrawMs), median(onScreenMs));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QList<int> counts;
    for (const QString &count : application.arguments().mid(1))
        counts.append(count.toInt());
    if (counts.isEmpty())
        counts = {100, 100000};
    for (int runs : counts)
        measure(runs);
    return 0;
}
