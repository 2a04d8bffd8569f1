#include "TerminalTable.h"

#include "TerminalText.h"

#include <algorithm>

QString terminalTable(const QStringList &header, const QList<QStringList> &rows)
{
    QList<QStringList> table{header};
    for (const QStringList &row : rows)
        table.append(row);
    for (QStringList &row : table) {
        for (QString &text : row)
            text = terminalText(text);
    }

    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList &row : table) {
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }

    QString out;
    for (const QStringList &row : table) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                line += u"  ";
            line += row[column].leftJustified(widths[column]);
        }
        // The last column's padding would only be trailing blanks.
        while (line.endsWith(u' '))
            line.chop(1);
        out += line + u'\n';
    }
    return out;
}
