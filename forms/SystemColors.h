#pragma once

#include <QColor>
#include <QPalette>

// The named system colours the windows are drawn in, taken from the application palette so that
// they follow the desktop's colour scheme.
namespace SystemColors {

inline QColor buttonFace()
{
    return QPalette().color(QPalette::Button);
} // colour 15
inline QColor highlight()
{
    return QPalette().color(QPalette::Highlight);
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
