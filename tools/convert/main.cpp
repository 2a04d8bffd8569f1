// talmir-convert: questions from Moodle's Aiken and GIFT formats into the program's test file, and back.

#include "ConvertCommand.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>

#include <unistd.h>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A result past the file-size limit then fails to be written, with its reason, and the output
    // file stays as it was, instead of the tool being killed halfway.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication application(argc, argv);
    QFile out;
    QFile err;
    // Unbuffered, so that a failed write to standard output is seen and reported.
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !err.open(stderr, QIODevice::WriteOnly))
        return NothingWritten;
    return runConvertCommand(QCoreApplication::arguments(), out, err, isatty(STDOUT_FILENO) == 1);
}
