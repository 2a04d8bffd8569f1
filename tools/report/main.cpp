// talmir-report: what a class got right and wrong, per test and per question, from the results
// logs of a lab.

#include "ReportCommand.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A page or CSV past the file-size limit then fails with EFBIG and is reported, instead of
    // killing the tool and leaving its temporary file behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly) || !err.open(stderr, QIODevice::WriteOnly))
        return NothingRead;
    return runReportCommand(QCoreApplication::arguments(), out, err);
}
