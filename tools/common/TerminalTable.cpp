#include "TerminalTable.h"

#include "TerminalText.h"

#include <algorithm>

QString terminalTable(const QStringList &header, const QList<QStringList> &rows)
{
    QList<qsizetype> widths(header.size(), 0);
    qsizetype size = 0;
    const auto measure = [&](const QStringList &row) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], row[column].size());
            size += row[column].size() + 2;
        }
    };
    measure(header);
    for (const QStringList &row : rows)
        measure(row);

    QString out;
    out.reserve(size + rows.size() + 1);
    const auto print = [&](const QStringList &row) {
        const qsizetype lineStart = out.size();
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                out += u"  ";
            out += terminalText(row[column]);
            out.resize(out.size() + widths[column] - row[column].size(), u' ');
        }
        // The last column's padding would only be trailing blanks.
        while (out.size() > lineStart && out.endsWith(u' '))
            out.chop(1);
        out += u'\n';
    };
    print(header);
    for (const QStringList &row : rows)
        print(row);
    return out;
}
