/*
 * Lays out rows as columns padded with blanks. Each added row is stored as one joined string while
 * the column widths grow, so lines are produced only afterwards, when the widest cell is known.
 * Both write and toString take their lines from forEachLine.
 */
#include "TerminalTable.h"

#include "TerminalText.h"

#include <algorithm>

namespace {

constexpr QChar CellEnd = u'\t';

} // namespace

TerminalTableBuilder::TerminalTableBuilder(const QStringList &header) : m_widths(header.size(), 0)
{
    add(header);
}

void TerminalTableBuilder::add(const QStringList &row)
{
    QString joined;
    for (qsizetype column = 0; column < row.size(); ++column) {
        if (column > 0)
            joined += CellEnd;
        joined += terminalText(row[column]);
        // A row may have more cells than the header: under two headings, a third cell opens a new
        // column of width 0.
        if (column == m_widths.size())
            m_widths.append(0);
        m_widths[column] = std::max(m_widths[column], row[column].size());
    }
    m_rows.append(joined);
}

// The same buffer is reused for each line, so `line` must copy what it wants to keep.
template <typename Line> void TerminalTableBuilder::forEachLine(Line line) const
{
    QString text;
    for (const QString &row : m_rows) {
        text.truncate(0);
        qsizetype column = 0;
        for (const QStringView cell : QStringView(row).tokenize(CellEnd)) {
            if (column > 0)
                text += u"  ";
            text += cell;
            const qsizetype width = column < m_widths.size() ? m_widths[column] : 0;
            text.resize(text.size() + width - cell.size(), u' ');
            ++column;
        }
        // The last column's padding would only be trailing blanks.
        while (text.endsWith(u' '))
            text.chop(1);
        text += u'\n';
        line(text);
    }
}

void TerminalTableBuilder::write(QIODevice &out) const
{
    QByteArray block;
    forEachLine([&](const QString &text) {
        block += text.toUtf8();
        // Output goes out in blocks of about 64 KB, which avoids both a write per line and a copy
        // of the whole table.
        if (block.size() >= 64 * 1024) {
            out.write(block);
            block.truncate(0);
        }
    });
    // Writes what is left below the block size.
    out.write(block);
}

QString TerminalTableBuilder::toString() const
{
    QString out;
    forEachLine([&](const QString &text) { out += text; });
    return out;
}

QString terminalTable(const QStringList &header, const QList<QStringList> &rows)
{
    TerminalTableBuilder table(header);
    for (const QStringList &row : rows)
        table.add(row);
    return table.toString();
}
