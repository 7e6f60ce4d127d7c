/*
 * Computes where a logo and an icon group go in a window, in one of two arrangements. The entry
 * point turns away an empty area, then picks the landscape or portrait helper by comparing the
 * sides. Each helper fits the icon group to its half of the screen and shrinks it further on a
 * large low-density screen. Nothing is kept between calls.
 */
#include "rules/IconScreenLayout.h"

namespace rules {

namespace {
constexpr double kLowDensityBelowDpi = 280;
constexpr double kLargeSideAbovePx = 1000;
constexpr double kIconHalfBottomFactor = 0.95;

bool isLandscape(double width, double height) {
    return height < width;
}

// Both limits are strict: 280 dpi or exactly 1000 px is not large. Landscape passes the width,
// portrait the height.
bool isLargeLowDensity(double physicalDpi, double namedSidePx) {
    return physicalDpi < kLowDensityBelowDpi && namedSidePx > kLargeSideAbovePx;
}

IconScreenLayout landscapeLayout(double w, double h, double r, double t, double dpi) {
    const double p = w / h;
    const double halfWidth = w / 2 / r; // design units
    const bool large = isLargeLowDensity(dpi, w);
    IconScreenLayout layout{};
    layout.landscape = true;
    layout.logoSize = halfWidth;
    // w / p is h, so this is -t / (r + 1 / p); kept in the written form so the units mix the same.
    layout.logoHalfTop = (h - t - w / p) / (r + 1 / p);
    layout.iconHalfBottom = kIconHalfBottomFactor * t;
    // For 1920 x 1080 at ratio 2, halfWidth is 480 and the scale 1.2; on a large low-density
    // screen they give 0.96 and a right offset of 48.
    const double fitScale = halfWidth / kIconGroupWidth;
    layout.iconScale = large ? fitScale * 0.8 : fitScale;
    layout.iconRightOffset = large ? halfWidth - halfWidth * 0.9 : 0;
    return layout;
}

IconScreenLayout portraitLayout(double w, double h, double r, double t, double dpi) {
    const double p = w / h;
    const bool large = isLargeLowDensity(dpi, h);
    IconScreenLayout layout{};
    layout.landscape = false;
    layout.logoSize = w / r;
    layout.logoHalfTop = ((h - t) / 2 - w) / (r + p);
    layout.iconHalfBottom = kIconHalfBottomFactor * t;
    const double widthFit = w / r / kIconGroupWidth;
    const double heightFit = h / 2 / r / kIconGroupHeight;
    // The tighter fit wins, so the group overflows neither way. For 1080 x 1920 at ratio 2,
    // widthFit is 1.35 and heightFit about 1.59, so the scale is 1.35 * 0.9 = 1.215, or 1.08 when
    // large.
    if (widthFit < heightFit)
        layout.iconScale = widthFit * (large ? 0.8 : 0.9);
    else
        layout.iconScale = heightFit * (large ? 0.7 : 0.8);
    layout.iconRightOffset = 0;
    return layout;
}
} // namespace

IconScreenLayout iconScreenLayout(double usableWidthPx, double usableHeightPx, double scaleRatio,
                                  double titleBarHeight, double physicalDpi) {
    // A window not yet sized (0 x 0 at start-up) would give W / H = NaN in every formula.
    if (!(usableWidthPx > 0 && usableHeightPx > 0))
        return IconScreenLayout{isLandscape(usableWidthPx, usableHeightPx), 0, 0, 0, 0, 0};
    // Both sides are above zero here, as the negated test also catches NaN. scaleRatio must be
    // above zero too: both helpers divide by it.
    if (isLandscape(usableWidthPx, usableHeightPx))
        return landscapeLayout(usableWidthPx, usableHeightPx, scaleRatio, titleBarHeight,
                               physicalDpi);
    return portraitLayout(usableWidthPx, usableHeightPx, scaleRatio, titleBarHeight, physicalDpi);
}

} // namespace rules
