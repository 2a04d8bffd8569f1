// talmir-convert: questions from Moodle's Aiken and GIFT formats into the program's test file, and back.

#include "ConvertCommand.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly) || !err.open(stderr, QIODevice::WriteOnly))
        return NothingWritten;
    return runConvertCommand(QCoreApplication::arguments(), out, err, isatty(STDOUT_FILENO) == 1);
}
