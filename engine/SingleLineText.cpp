#include "SingleLineText.h"

#include <algorithm>

bool breaksSingleLine(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString singleLine(QStringView text)
{
    QString line = text.toString();
    std::replace_if(line.begin(), line.end(), breaksSingleLine, u' ');
    return line;
}
