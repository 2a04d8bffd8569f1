#pragma once

#include <QString>
#include <QStringView>

// A pupil's texts stay on one line wherever they go: the registration boxes, the protocol record
// (where a line break would let a pupil write records of his own) and the results log. Every
// control character (C0, DEL, C1: tab, CR, LF, ESC, NUL, NEL, ...) and the line and paragraph
// separators U+2028 and U+2029 count as one blank each; nothing else is changed, nothing trimmed.
bool breaksSingleLine(QChar c);

// `text` with every character that breaksSingleLine() as a blank.
QString singleLine(QStringView text);
