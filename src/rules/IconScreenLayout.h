#pragma once

namespace rules {

// Where the logo and the icon group of an icon screen (home, basic preparedness, family plan hub)
// go. Sizes are in design units; the two offsets derived from the title bar height mix units
// exactly as the layout formulas do.
struct IconScreenLayout {
    bool landscape;         // H < W; a square window is portrait
    double logoSize;        // flashLogo width = height
    double logoHalfTop;     // outerFlashLogo top offset
    double iconHalfBottom;  // outerIconContainer bottom offset = 0.95 * T
    double iconScale;       // iconContainer uniform scale
    double iconRightOffset; // iconContainer right offset (0 except on a large low-density landscape
                            // screen)
};

// Design size of the icon group that iconScale applies to.
inline constexpr double kIconGroupWidth = 400;
inline constexpr double kIconGroupHeight = 302;

// The layout for a usable area of W x H device pixels, scale ratio r, title bar height T (design
// units) and physical density. A large low-density screen (below 280 dpi, the side along the
// halves' split above 1000 px) gets a smaller icon group. An empty area gives all sizes 0.
[[nodiscard]] IconScreenLayout iconScreenLayout(double usableWidthPx, double usableHeightPx,
                                                double scaleRatio, double titleBarHeight,
                                                double physicalDpi);

} // namespace rules
