#pragma once

#include "RuntimeError.h"

#include <QString>

// The test file could not be opened or read (no path chosen, missing, a folder, unreadable).
class FileOpenError : public RuntimeError
{
public:
    explicit FileOpenError(const QString &reason) : RuntimeError(reason.toStdString()), m_reason(reason) {}
    const QString &reason() const { return m_reason; }

private:
    QString m_reason;
};

// The file was read, but it leaves the test nothing sound to step through.
class RefusedTestError : public RuntimeError
{
public:
    enum class Reason
    {
        NoQuestion,      // fewer than seven lines: nothing to ask, and the grade would divide by 0
        HundredQuestions // 700 lines and no trailer: the last Next would read past the order table
    };
    explicit RefusedTestError(Reason reason) : RuntimeError("refused test file"), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};
