#include "PrintZoneLine.h"

#include <algorithm>

void PrintZoneLine::add(const QByteArray &item)
{
    // The first zone start strictly after the previous item's last column.
    const qsizetype start = m_lastEnd == 0 ? 1 : ((m_lastEnd - 1) / ZoneWidth + 1) * ZoneWidth + 1;
    m_bytes.append(start - 1 - m_bytes.size(), ' ');
    m_bytes += item;
    // An empty item occupies its start column, so the next item goes to the zone after it.
    m_lastEnd = start + std::max<qsizetype>(item.size(), 1) - 1;
}
