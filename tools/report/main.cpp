// talmir-report: what a class got right and wrong, per test and per question, from the results
// logs of a lab.

#include "ReportCommand.h"

#include "OutputCheck.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly) || !err.open(stderr, QIODevice::WriteOnly))
        return NothingRead;
    return runReportCommand(QCoreApplication::arguments(), out, err);
}
