/*
 * Fills table cells in place and turns a share into a background tint for them.
 */
#include "LabCells.h"

#include <QTableWidget>

#include <algorithm>

void setLabCell(QTableWidget *table, int row, int column, const QString &text, const QColor &background)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
    if (item->text() != text)
        item->setText(text);
    // An invalid colour is written too, as an empty brush, which clears the tint a reused item had
    // before.
    item->setBackground(background.isValid() ? QBrush(background) : QBrush());
}

QColor shareColour(double share)
{
    const double clamped = std::clamp(share, 0.0, 1.0);
    return QColor::fromHsvF(float(clamped / 3), 0.35f, 1.0f); // hue 0 red, 1/3 green
}
