#pragma once

#include <QColor>
#include <QPalette>

// The named system colours the windows are drawn in, taken from the application palette so that
// they follow the desktop's colour scheme; Highlight aside.
namespace SystemColors {

inline QColor buttonFace()
{
    return QPalette().color(QPalette::Button);
} // colour 15
// The answer texts D and E are drawn in it on cyan: the palette's light blue of today's desktops
// would make them look disabled beside the dark blue of А to С, so it is the Windows standard
// scheme's Highlight, dark blue, whatever the desktop.
inline QColor highlight()
{
    return QColor(0x00, 0x00, 0x80);
} // colour 13
inline QColor windowText()
{
    return QPalette().color(QPalette::WindowText);
} // colour 8
inline QColor windowFrame()
{
    return QPalette().color(QPalette::Shadow);
} // colour 6
inline QColor activeCaption()
{
    return QPalette().color(QPalette::Highlight);
} // colour 2
inline QColor inactiveBorder()
{
    return QPalette().color(QPalette::Midlight);
} // colour 11
inline QColor inactiveCaptionText()
{
    return QPalette().color(QPalette::Inactive, QPalette::Base);
} // colour 19

} // namespace SystemColors
