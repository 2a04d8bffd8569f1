#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A program to start as a separate process: its arguments are passed as they are, never through a
// shell, and `variables` are set for it alone, over the caller's own environment.
struct DetachedProgram
{
    QString program;
    QStringList arguments;
    QList<std::pair<QString, QString>> variables;
};

// Starts a program that the caller never waits for. Its standard input is the null device: nothing
// started this way reads the caller's console or terminal, where a question it asked would wait
// for an answer nobody gives.
class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;
    // False when the program could not be started at all.
    virtual bool startDetached(const DetachedProgram &program) = 0;
};

class SystemProcessStarter final : public ProcessStarter
{
public:
    bool startDetached(const DetachedProgram &program) override;
};
