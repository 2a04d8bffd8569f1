#pragma once

#include "OrdinaryFile.h"
#include "RuntimeError.h"

#include <QString>

// The test file could not be opened or read (no path chosen, missing, unreadable), or it was
// refused unread (not an ordinary file, larger than a test can be).
class FileOpenError : public RuntimeError
{
public:
    FileOpenError(OrdinaryFile::Failure failure, const QString &reason)
        : RuntimeError(reason.toStdString()), m_failure(failure), m_reason(reason)
    {
    }
    OrdinaryFile::Failure failure() const { return m_failure; }
    const QString &reason() const { return m_reason; }

private:
    OrdinaryFile::Failure m_failure;
    QString m_reason;
};

// The file was read, but it leaves the test nothing sound to step through. Refused from its line
// count before anything of it is stored.
class RefusedTestError : public RuntimeError
{
public:
    enum class Reason
    {
        NoQuestion,      // fewer than seven lines: nothing to ask, and the grade would divide by 0
        HundredQuestions // 700 lines and no trailer: the last Next would read past the order table
    };
    RefusedTestError(Reason reason, int lineCount)
        : RuntimeError("refused test file"), m_reason(reason), m_lineCount(lineCount)
    {
    }
    Reason reason() const { return m_reason; }
    int lineCount() const { return m_lineCount; }

private:
    Reason m_reason;
    int m_lineCount;
};
