#pragma once

#include <QRect>
#include <QSize>

// Places and sizes of the windows are given in twips: 15 twips are one pixel at 96 dpi.
namespace Twips {

constexpr int toPixels(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

constexpr QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}

} // namespace Twips
