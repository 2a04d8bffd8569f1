#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows under a header row, each column as wide as its widest text and two blanks between
// columns, one line per row ending in LF. Control characters in a text (a pupil may type anything)
// are shown as "?" so that they cannot steer the terminal.
QString terminalTable(const QStringList &header, const QList<QStringList> &rows);
