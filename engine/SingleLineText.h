#pragma once

#include <QString>
#include <QStringView>

// A pupil's texts stay on one line wherever they go: the registration boxes, the protocol record
// (where a line break would let a pupil write records of his own) and the results log. Every
// control character (C0, DEL, C1: tab, CR, LF, ESC, NUL, NEL, ...) and the line and paragraph
// separators U+2028 and U+2029 count as one blank each; nothing else is changed, nothing trimmed.
// Those are exactly the characters of the categories Cc, Zl and Zp; named here by code, since the
// protocol reader asks this of every character it reads and a look-up in Qt's Unicode tables was
// half of its time.
inline bool breaksSingleLine(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

// `text` with every character that breaksSingleLine() as a blank.
QString singleLine(QStringView text);
