#pragma once

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

// The rows under a header row, each column as wide as its widest text and two blanks between
// columns, one line per row ending in LF. Control characters in a text (a pupil may type anything)
// are shown as "?" so that they cannot steer the terminal.
QString terminalTable(const QStringList &header, const QList<QStringList> &rows);

// The same table gathered a row at a time, for more rows than fit in memory as lists of texts:
// each row is kept as one string (its texts, made safe, joined by a tab, which a safe text cannot
// hold) beside the column widths so far, and written out a line at a time, in UTF-8.
class TerminalTableBuilder
{
public:
    explicit TerminalTableBuilder(const QStringList &header);
    void add(const QStringList &row);
    void write(QIODevice &out) const;
    QString toString() const;

private:
    template <typename Line> void forEachLine(Line line) const;

    QList<QString> m_rows; // the header first
    QList<qsizetype> m_widths;
};
