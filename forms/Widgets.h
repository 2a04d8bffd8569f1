#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Small helpers that give a control its place, font and colours the way the window tables list
// them. Every font is asked for by face, point size and weight.
namespace Widgets {

QFont font(const QString &family, qreal pointSize, bool bold = false);

// Sets the text colour and, when `background` is valid, paints that background.
void setColors(QWidget *widget, const QColor &text, const QColor &background = QColor());

} // namespace Widgets
