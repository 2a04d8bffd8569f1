#pragma once

#include "LoggedRun.h"

#include <QtGlobal>

#include <vector>

// The starts and the finishes of one test's runs, told apart by the run (its computer and the
// moment its program started), to count the starts that no finish followed: a window closed, a
// crash, a computer switched off. In whatever order the lines come (a database's export keeps
// none), and however often a start is written or forged: a start counts once, and never takes
// a finish away from its run. Each line costs 8 bytes, a hash of its run.
class RunStarts
{
public:
    void addStart(const LoggedRun &start) { m_starts.push_back(runHash(start)); }
    void addFinish(const LoggedRun &finish) { m_finishes.push_back(runHash(finish)); }
    void join(const RunStarts &later);
    // The runs started and not finished.
    qint64 unfinished() const;

private:
    static quint64 runHash(const LoggedRun &run);

    std::vector<quint64> m_starts;
    std::vector<quint64> m_finishes;
};
