#pragma once

#include "ProtocolEntry.h"

#include <QStringView>

#include <span>
#include <variant>

inline constexpr int ProtocolRecordLines = 8;

// QChar::isSpace, with the answer for ASCII and for the Cyrillic letters that protocol lines start
// and end with given at once: Qt looks every other character up in its Unicode tables, and doing so
// twice a line was a tenth of the reading time.
inline bool isProtocolSpace(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u == u' ' || (u >= u'\t' && u <= u'\r');
    if (u >= 0x400 && u < 0x530)
        return false;
    return c.isSpace();
}

// QStringView::trimmed by the same rule.
inline QStringView trimmedLine(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isProtocolSpace(text[begin]))
        ++begin;
    while (end > begin && isProtocolSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Reads the eight lines of one record, the first of them its separator line, into an entry. Items stand
// in 14-column print zones as this program writes them, or with nothing in between, as a record whose
// items were written joined holds them. `firstLine` is the separator's line number, used for the
// entry and for any damage.
std::variant<ProtocolEntry, ProtocolDamage> parseProtocolRecord(std::span<const QStringView> lines,
                                                                int firstLine);
