#pragma once

#include <QByteArray>

// One line of the protocol record, with its items in print zones of 14 columns: every item after
// the first starts at the next zone start (columns 1, 15, 29, ...) strictly after the column where
// the previous item ended. An empty item still takes its zone. Columns count the bytes as written.
class PrintZoneLine
{
public:
    static constexpr int ZoneWidth = 14;

    void add(const QByteArray &item);
    // The line with its CR LF; the last item is followed directly by the line end.
    QByteArray finished() const { return m_bytes + "\r\n"; }

private:
    QByteArray m_bytes;
    qsizetype m_lastEnd = 0; // column where the previous item ended; 0 before the first
};
