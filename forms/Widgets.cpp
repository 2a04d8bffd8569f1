/*
 * Builds the fonts, palettes and labels the windows are made of. Face substitutions are registered
 * with Qt by family name, so fonts made here keep asking for the original face even where another
 * is drawn.
 */
#include "Widgets.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace Widgets {

QFont font(const QString &family, qreal pointSize, bool bold)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont dialogFont()
{
    return font(SansSerifFace.toString(), 8.25);
}

void substituteMissingFaces()
{
    QFont::insertSubstitutions(SansSerifFace.toString(),
                               {QStringLiteral("Liberation Sans Narrow"), ArialFace.toString()});
    QFont::insertSubstitution(KazakhDisplayFace.toString(), QStringLiteral("Liberation Serif"));
}

void setColors(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    const bool isButton = qobject_cast<QAbstractButton *>(widget) != nullptr;
    // An invalid colour leaves its roles untouched, so passing QColor() as the text changes the
    // background alone.
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Text, text);
    }
    if (background.isValid()) {
        // A button takes its face colour from the Button role, other widgets their background from
        // Window.
        palette.setColor(isButton ? QPalette::Button : QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        // A label or frame shows its Window colour only with auto-fill on; a button draws its own
        // face, so there it stays off.
        widget->setAutoFillBackground(!isButton);
    }
    widget->setPalette(palette);
}

void setWindowBackground(QWidget *window, const QColor &background)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, const QString &name, QStringView caption, const QRect &place,
              const QFont &font)
{
    QLabel *l = placed(new QLabel(caption.toString(), parent), name, place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace Widgets
