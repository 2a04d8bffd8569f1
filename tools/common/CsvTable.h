#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// RFC 4180 CSV in UTF-8: a byte-order mark (so that a spreadsheet on a Russian or Kazakh Windows
// reads the Cyrillic as UTF-8), the header row, then the rows, every line ended by CR LF. A field
// with a comma, a double quote or a line break is quoted, its quotes doubled. A field that a
// spreadsheet would take for a formula (it starts with =, +, -, @, a tab or a CR) gets a leading
// apostrophe, since the pupil's texts are typed by the pupil. The columns in `figureColumns` hold
// the tool's own figures (counts, shares, correlations): they are written as they are, so that a
// negative figure stays a number in the spreadsheet.
QByteArray csvTable(const QStringList &header, const QList<QStringList> &rows,
                    const QList<qsizetype> &figureColumns = {});

// The same table a line at a time, for rows written as they are read: the byte-order mark and
// the header row, then one row appended to `out`.
QByteArray csvStart(const QStringList &header);
void appendCsvLine(QByteArray &out, const QStringList &texts, const QList<qsizetype> &figureColumns = {});
