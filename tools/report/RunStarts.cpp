#include "RunStarts.h"

#include <QHashFunctions>
#include <QVarLengthArray>

#include <algorithm>

namespace {

template <typename T> std::vector<T> sorted(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// A text of a line in UTF-8: as a reader that made no QStrings keeps it (without an allocation per
// line, which most lines are finishes), or the same again from its QString.
void appendText(QVarLengthArray<char, 256> &key, const LoggedRun &run, std::string_view bytes,
                const QString &text)
{
    if (run.texts == RunTexts::BytesOnly) {
        key.append(bytes.data(), qsizetype(bytes.size()));
    } else {
        const QByteArray utf8 = text.toUtf8();
        key.append(utf8.constData(), utf8.size());
    }
}

quint64 hashOf(const QVarLengthArray<char, 256> &key)
{
    return quint64(qHashBits(key.constData(), std::size_t(key.size()), std::size_t(0x5441'4C4D'4952)));
}

} // namespace

void RunStarts::join(const RunStarts &later)
{
    m_starts.insert(m_starts.end(), later.m_starts.begin(), later.m_starts.end());
    m_finishes.insert(m_finishes.end(), later.m_finishes.begin(), later.m_finishes.end());
}

qint64 RunStarts::unfinished() const
{
    std::vector<std::pair<quint64, quint64>> starts = sorted(m_starts);
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    const std::vector<quint64> finishes = sorted(m_finishes);
    qint64 count = 0;
    auto finish = finishes.cbegin();
    for (auto start = starts.cbegin(); start != starts.cend();) {
        const quint64 session = start->first;
        const auto sessionEnd =
            std::find_if(start, starts.cend(), [&](const auto &s) { return s.first != session; });
        finish = std::lower_bound(finish, finishes.cend(), session);
        const auto finishedEnd = std::upper_bound(finish, finishes.cend(), session);
        count += std::max<qint64>(0, (sessionEnd - start) - (finishedEnd - finish));
        start = sessionEnd;
        finish = finishedEnd;
    }
    return count;
}

quint64 RunStarts::sessionHash(const LoggedRun &run)
{
    // Two sessions whose hashes meet would only have a start counted as finished: no finished run
    // is ever hidden by it.
    QVarLengthArray<char, 256> key;
    appendText(key, run, run.hostBytes, run.host);
    key.append('\0');
    appendText(key, run, run.startedBytes, run.started);
    return hashOf(key);
}

quint64 RunStarts::shownHash(const LoggedRun &start)
{
    QVarLengthArray<char, 256> key;
    appendText(key, start, start.shownBytes, start.shown);
    return hashOf(key);
}
