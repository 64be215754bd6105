// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include <QPoint>
#include <QRect>

#include <cmath>

// Layout is given in twips: 1/1440 inch, 15 to a logical pixel at 96 dots per inch.
namespace Twips {
constexpr int PerPixel = 15;

inline int toPixels(int twips)
{
    return int(std::lround(double(twips) / PerPixel));
}

inline QPoint point(int x, int y)
{
    return {toPixels(x), toPixels(y)};
}

// Edges are converted, not sizes, so controls that touch in twips touch in pixels.
inline QRect rect(int x, int y, int width, int height)
{
    const int left = toPixels(x);
    const int top = toPixels(y);
    return QRect(left, top, toPixels(x + width) - left, toPixels(y + height) - top);
}

inline QSize size(int width, int height)
{
    return rect(0, 0, width, height).size();
}
} // namespace Twips
