// talmir-protocol: the teacher's view of the protocol file, one row per finished test.

#include "ProtocolCommand.h"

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
    return runProtocolCommand(QCoreApplication::arguments(), out, err);
}
