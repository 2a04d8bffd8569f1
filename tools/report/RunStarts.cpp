#include "RunStarts.h"

#include <QHashFunctions>

#include <algorithm>

namespace {

std::vector<quint64> sortedOnce(std::vector<quint64> hashes)
{
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    return hashes;
}

} // namespace

void RunStarts::join(const RunStarts &later)
{
    m_starts.insert(m_starts.end(), later.m_starts.begin(), later.m_starts.end());
    m_finishes.insert(m_finishes.end(), later.m_finishes.begin(), later.m_finishes.end());
}

qint64 RunStarts::unfinished() const
{
    const std::vector<quint64> starts = sortedOnce(m_starts);
    const std::vector<quint64> finishes = sortedOnce(m_finishes);
    qint64 count = 0;
    std::size_t f = 0;
    for (const quint64 start : starts) {
        while (f < finishes.size() && finishes[f] < start)
            ++f;
        if (f == finishes.size() || finishes[f] != start)
            ++count;
    }
    return count;
}

quint64 RunStarts::runHash(const LoggedRun &run)
{
    // Two runs whose hashes meet would only have a start counted as finished: no finished run is
    // ever hidden by it.
    // The bytes of the line, as a reader that made no QStrings keeps them, or the same again.
    const QByteArray key = run.texts == RunTexts::BytesOnly
                               ? QByteArray(run.hostBytes.data(), qsizetype(run.hostBytes.size())) + '\0' +
                                     QByteArray(run.startedBytes.data(), qsizetype(run.startedBytes.size()))
                               : run.host.toUtf8() + '\0' + run.started.toUtf8();
    return quint64(qHash(key, std::size_t(0x5441'4C4D'4952)));
}
