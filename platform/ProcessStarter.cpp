/*
 * Hands the description to a local QProcess and starts it detached, so the program outlives that
 * object.
 */
#include "ProcessStarter.h"

#include <QProcess>
#include <QProcessEnvironment>

bool SystemProcessStarter::startDetached(const DetachedProgram &program)
{
    QProcess process;
    process.setProgram(program.program);
    process.setArguments(program.arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!program.variables.isEmpty()) {
        // The environment set replaces the inherited one whole, hence this copy.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] : program.variables)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
    }
    return process.startDetached();
}
