#pragma once

#include "LoggedRun.h"

#include <QtGlobal>

#include <utility>
#include <vector>

// The starts and the finishes of one test's runs, told apart by the program's session (its
// computer and the moment it started), to count the starts that no finish followed: a window
// closed, a crash, a computer switched off. Within a session each start's first question was
// shown at a moment of its own, so that starts shown at two moments need two finishes; a start
// line written again (the same moment) counts once, and no start takes a finish away from its
// run. In whatever order the lines come (a database's export keeps none). A finish costs 8 bytes,
// a hash of its session, and a start 16, with a hash of its moment.
class RunStarts
{
public:
    void addStart(const LoggedRun &start) { m_starts.push_back({sessionHash(start), shownHash(start)}); }
    void addFinish(const LoggedRun &finish) { m_finishes.push_back(sessionHash(finish)); }
    void join(const RunStarts &later);
    // The runs started and not finished.
    qint64 unfinished() const;

private:
    static quint64 sessionHash(const LoggedRun &run);
    static quint64 shownHash(const LoggedRun &start);

    std::vector<std::pair<quint64, quint64>> m_starts; // the session's hash, the moment's

    std::vector<quint64> m_finishes;
};
