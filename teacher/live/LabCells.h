#pragma once

#include <QColor>
#include <QString>

class QTableWidget;

// Sets the text (and the background, when valid) of a cell of `table`, reusing its item, so that a
// view refreshed on every new run keeps its scroll position and selection.
void setLabCell(QTableWidget *table, int row, int column, const QString &text, const QColor &background = {});

// A background from red (0) through yellow to green (1), light enough to read black text on.
QColor shareColour(double share);
