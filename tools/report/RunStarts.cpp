#include "RunStarts.h"

#include <QHashFunctions>
#include <QVarLengthArray>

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
    // The computer and the start in UTF-8, as a reader that made no QStrings keeps them (without an
    // allocation per line, which most lines are finishes), or the same again from the QStrings.
    QVarLengthArray<char, 256> key;
    const auto append = [&](QByteArrayView bytes) { key.append(bytes.data(), bytes.size()); };
    if (run.texts == RunTexts::BytesOnly) {
        append(QByteArrayView(run.hostBytes.data(), qsizetype(run.hostBytes.size())));
        key.append('\0');
        append(QByteArrayView(run.startedBytes.data(), qsizetype(run.startedBytes.size())));
    } else {
        append(run.host.toUtf8());
        key.append('\0');
        append(run.started.toUtf8());
    }
    return quint64(qHashBits(key.constData(), std::size_t(key.size()), std::size_t(0x5441'4C4D'4952)));
}
