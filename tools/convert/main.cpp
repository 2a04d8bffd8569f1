// talmir-convert: questions from Moodle's Aiken and GIFT formats into the program's test file, and back.

#include "ConvertCommand.h"

#include "OutputCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QCoreApplication application(argc, argv);
    QFile out;
    QFile err;
    // On the descriptor, not through stdio, whose buffer would hide a failed write until exit.
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !err.open(stderr, QIODevice::WriteOnly))
        return NothingWritten;
    return runConvertCommand(QCoreApplication::arguments(), out, err, isatty(STDOUT_FILENO) == 1);
}
