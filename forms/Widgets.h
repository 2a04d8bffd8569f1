#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringView>

class QLabel;
class QWidget;

// Small helpers that give a control its place (a layout in twips), font and colours. Every font is
// asked for by face, point size and weight.
namespace Widgets {

// The faces the layout asks for by name (where the system lacks one, substituteMissingFaces stands
// another in). "KZ Times New Roman" is the Kazakh display font.
inline constexpr QStringView KazakhDisplayFace = u"KZ Times New Roman";
inline constexpr QStringView SansSerifFace = u"MS Sans Serif";
inline constexpr QStringView ArialFace = u"Arial";

QFont font(const QString &family, qreal pointSize, bool bold = false);

// The Windows default dialog font, "MS Sans Serif" 8.25, drawn as that face is everywhere else.
QFont dialogFont();

// "MS Sans Serif" is a Windows bitmap face that this system lacks. In fontconfig's usual fallback
// it is much wider and the captions laid out for it get cut off, so it is drawn in a narrow sans
// serif (Liberation Sans Narrow where installed) and, failing that, as Arial is. Until the Kazakh
// display font is installed, "KZ Times New Roman" is drawn in Liberation Serif, whose widths it
// shares, so the captions laid out for it fit before the installation too.
void substituteMissingFaces();

// Sets the text colour and, when `background` is valid, paints that background.
void setColors(QWidget *widget, const QColor &text, const QColor &background = QColor());

// Paints a window's own background: its labels take the colour too, but its text boxes keep
// their default colours, as they do on a form of any colour.
void setWindowBackground(QWidget *window, const QColor &background);

// Names a new control and puts it at its place.
template <typename Control> Control *placed(Control *control, const QString &name, const QRect &place)
{
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

// A label: the caption at the top left of a fixed place, clipped where it does not fit.
QLabel *label(QWidget *parent, const QString &name, QStringView caption, const QRect &place,
              const QFont &font);

} // namespace Widgets
