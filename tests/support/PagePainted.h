#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Whether the web view's area of a window shot shows something other than the application's
// background, that is, whether the page has been painted.
inline bool pagePainted(const QImage& shot, const QRect& area) {
    const QColor background(0x02, 0x2A, 0x51);
    int painted = 0;
    for (int y = area.top() + 4; y < area.bottom(); y += 16)
        for (int x = area.left() + 4; x < area.right(); x += 16)
            if (shot.pixelColor(x, y) != background)
                ++painted;
    return painted > 20;
}
