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

#include "ReportCommand.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <sched.h>

namespace {

constexpr int Questions = 40;

QByteArray testFile()
{
    QByteArray bytes;
    for (int q = 1; q <= Questions; ++q) {
        bytes += QByteArray::number(q % 5 + 1) + "\r\nQuestion " + QByteArray::number(q) + "?\r\n";
        for (int a = 1; a <= 5; ++a)
            bytes += "Answer " + QByteArray::number(a) + "\r\n";
    }
    return bytes + "50\r\n70\r\n85\r\n20\r\n";
}

// A run of a pupil of the given skill, as the programs write it: keys by name, questions in a
// random order.
QByteArray line(const QString &sha256, QRandomGenerator &random)
{
    QList<int> order;
    for (int q = 1; q <= Questions; ++q)
        order << q;
    std::shuffle(order.begin(), order.end(), random);
    const double skill = random.generateDouble();
    QJsonArray answers;
    int correct = 0;
    for (int q : order) {
        const QString right(QChar(u'A' + q % 5));
        const int pick = random.bounded(6);
        const QJsonValue chosen = random.generateDouble() < skill ? QJsonValue(right)
                                  : pick == 5                     ? QJsonValue()
                                                                  : QJsonValue(QString(QChar(u'A' + pick)));
        const bool isCorrect = chosen == QJsonValue(right);
        correct += isCorrect;
        answers.append(QJsonObject{{QStringLiteral("q"), q},
                                   {QStringLiteral("right"), right},
                                   {QStringLiteral("chosen"), chosen},
                                   {QStringLiteral("correct"), isCorrect}});
    }
    const double percent = 100.0 * correct / Questions;
    const QJsonObject object{
        {QStringLiteral("v"), 1},
        {QStringLiteral("edition"), QStringLiteral("timed")},
        {QStringLiteral("language"), QStringLiteral("kk")},
        {QStringLiteral("host"), QStringLiteral("lab-07")},
        {QStringLiteral("test"), QJsonObject{{QStringLiteral("name"), QStringLiteral("talmir2005_Тарих.txt")},
                                             {QStringLiteral("sha256"), sha256},
                                             {QStringLiteral("questions"), Questions},
                                             {QStringLiteral("thresholds"), QJsonArray{50, 70, 85}},
                                             {QStringLiteral("minutes"), 20}}},
        {QStringLiteral("pupil"), QJsonObject{{QStringLiteral("class"), QStringLiteral("9")},
                                              {QStringLiteral("letter"), QStringLiteral("Ә")},
                                              {QStringLiteral("name"), QStringLiteral("Айгүл Нұрланқызы")},
                                              {QStringLiteral("school"), QStringLiteral("12")}}},
        {QStringLiteral("started"), QStringLiteral("2026-12-22T09:30:00+05:00")},
        {QStringLiteral("finished"), QStringLiteral("2026-12-22T09:50:00+05:00")},
        {QStringLiteral("by_time"), false},
        {QStringLiteral("correct"), correct},
        {QStringLiteral("percent"), percent},
        {QStringLiteral("grade"), percent < 50    ? 2
                                  : percent < 70  ? 3
                                  : percent <= 85 ? 4
                                                  : 5},
        {QStringLiteral("answers"), answers},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// A lab of four computers sharing `runs` runs; 500 different lines, repeated.
qint64 writeLab(const QString &folder, int runs)
{
    const QByteArray test = testFile();
    const QString sha256 =
        QString::fromLatin1(QCryptographicHash::hash(test, QCryptographicHash::Sha256).toHex());
    QDir(folder).mkpath(QStringLiteral("tests"));
    writeFile(QStringLiteral("%1/tests/%2.txt").arg(folder, sha256), test);
    QRandomGenerator random(13);
    QList<QByteArray> lines;
    for (int i = 0; i < 500; ++i)
        lines << line(sha256, random);
    qint64 bytes = 0;
    constexpr int Computers = 4;
    for (int computer = 0; computer < Computers; ++computer) {
        QByteArray log;
        for (int run = computer; run < runs; run += Computers)
            log += lines[run % lines.size()];
        writeFile(folder + QStringLiteral("/lab-%1.jsonl").arg(computer), log);
        bytes += log.size();
    }
    return bytes;
}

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
        const qint64 bytes = writeLab(lab.path(), runs);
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
