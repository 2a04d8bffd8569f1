/*
 * Copies the text and blanks breaking characters in place, keeping its length.
 */
#include "SingleLineText.h"

#include <algorithm>

QString singleLine(QStringView text)
{
    QString line = text.toString();
    std::replace_if(line.begin(), line.end(), breaksSingleLine, u' ');
    return line;
}
