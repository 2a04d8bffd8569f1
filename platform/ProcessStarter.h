#pragma once

#include <QString>
#include <QStringList>

// Starts a program as a separate process that the caller never waits for. The program and its
// arguments are passed as they are, never through a shell.
class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;
    // False when the program could not be started at all.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

class SystemProcessStarter final : public ProcessStarter
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
};
