/*
 * Prepares the process and its standard streams, then runs the tool's command and returns its
 * ToolExit as the process's exit code.
 */
#include "ToolMain.h"

#include "FileSizeSignal.h"
#include "StandardStreams.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include <unistd.h>

int runToolMain(int argc, char *argv[], StandardOutput output, const ToolCommand &command)
{
    ignoreFileSizeSignal();
    useBinaryStandardStreams();
    // QCoreApplication::arguments() below needs this object, which stays alive until the command
    // has returned.
    QCoreApplication application(argc, argv);
    QFile out;
    QFile err;
    const bool outOpened = output == StandardOutput::Unbuffered
                               ? out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)
                               : out.open(stdout, QIODevice::WriteOnly);
    if (!outOpened || !err.open(stderr, QIODevice::WriteOnly))
        return int(ToolExit::Failed);
    return int(command(QCoreApplication::arguments(), out, err));
}
