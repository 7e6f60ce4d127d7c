#include "rules/IconScreenLayout.h"

#include "rules/DeviceDensity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

constexpr double kTitleBar = 80; // design units
constexpr double kTolerance = 1e-9;

struct LayoutCase {
    const char* name;
    double width, height; // usable area, device pixels
    int densityClass;
    double dpi;
    bool landscape;
    double logoSize;
    double iconScale;
    double iconRightOffset;
};

std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.name;
}

class IconLayoutTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(IconLayoutTable, SizesLogoAndIconGroup) {
    const LayoutCase& c = GetParam();
    const auto layout = rules::iconScreenLayout(
        c.width, c.height, rules::scaleRatio(c.densityClass), kTitleBar, c.dpi);
    EXPECT_EQ(layout.landscape, c.landscape);
    EXPECT_NEAR(layout.logoSize, c.logoSize, kTolerance);
    EXPECT_NEAR(layout.iconScale, c.iconScale, kTolerance);
    EXPECT_NEAR(layout.iconRightOffset, c.iconRightOffset, kTolerance);
    EXPECT_NEAR(layout.iconHalfBottom, 0.95 * kTitleBar, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, IconLayoutTable,
    testing::Values(
        // Phone, width tighter (1.2 < 400/302): 1.2 * 0.9.
        LayoutCase{"PhonePortrait", 480, 800, 240, 240, false, 480, 1.08, 0},
        LayoutCase{"PhoneLandscape", 800, 480, 240, 240, true, 400, 1.0, 0},
        // Large low-density tablets in landscape: 0.8 of the fit and a tenth of the half inset.
        LayoutCase{"Tablet160Landscape", 1280, 800, 160, 160, true, 960, 1.92, 96},
        LayoutCase{"Tablet200Landscape", 1280, 800, 240, 200, true, 640, 1.28, 64},
        // Same area at high density is not "large low-density".
        LayoutCase{"Tablet320Landscape", 1280, 800, 320, 320, true, 480, 1.2, 0},
        LayoutCase{"At280DpiNotLowDensity", 1280, 800, 240, 280, true, 640, 1.6, 0},
        LayoutCase{"Width1000NotLarge", 1000, 600, 240, 200, true, 500, 1.25, 0},
        // Portrait names H: large by H although W is small.
        LayoutCase{"Tablet160Portrait", 800, 1280, 160, 160, false, 1200, 2.4, 0},
        LayoutCase{"LargeByHeightHeightTighter", 900, 1100, 240, 200, false, 900,
                   1100.0 / 2 / 302 * 0.7, 0},
        // Landscape names W: H above 1000 would not make it large, W above 1000 does.
        LayoutCase{"LargeByWidthOnly", 1100, 900, 240, 200, true, 550, 550.0 / 400 * 0.8, 55},
        // A square window is portrait; here the height is the tighter side: 300/302 * 0.8.
        LayoutCase{"SquareIsPortrait", 600, 600, 240, 240, false, 600, 300.0 / 302 * 0.8, 0}),
    [](const testing::TestParamInfo<LayoutCase>& testCase) { return testCase.param.name; });

TEST(IconLayout, LogoHalfTopMixesUnitsAsWritten) {
    // Landscape: (H - T - W/p) / (r + 1/p) = -T / (r + H/W).
    EXPECT_NEAR(rules::iconScreenLayout(800, 480, 1.0, kTitleBar, 240).logoHalfTop, -80 / 1.6,
                kTolerance);
    EXPECT_NEAR(rules::iconScreenLayout(1280, 800, 2.0 / 3.0, kTitleBar, 160).logoHalfTop,
                -80 / (2.0 / 3.0 + 0.625), kTolerance);
    // Portrait: ((H - T)/2 - W) / (r + p).
    EXPECT_NEAR(rules::iconScreenLayout(480, 800, 1.0, kTitleBar, 240).logoHalfTop,
                (360.0 - 480) / 1.6, kTolerance);
    EXPECT_NEAR(rules::iconScreenLayout(320, 960, 4.0 / 3.0, kTitleBar, 320).logoHalfTop,
                (440.0 - 320) / (4.0 / 3.0 + 1.0 / 3.0), kTolerance);
}

TEST(IconLayout, EmptyAreaGivesFiniteZeroLayout) {
    // The window reports 0 x 0 before it is first sized; NaN must not reach the view.
    const auto layout = rules::iconScreenLayout(0, 0, 1.0, kTitleBar, 240);
    EXPECT_FALSE(layout.landscape);
    for (double v : {layout.logoSize, layout.logoHalfTop, layout.iconHalfBottom, layout.iconScale,
                     layout.iconRightOffset})
        EXPECT_EQ(v, 0);
}

TEST(IconScreenLayout, OnlyAWiderThanHighAreaIsLandscape) {
    EXPECT_TRUE(rules::iconScreenLayout(800, 480, 1.0, kTitleBar, 240).landscape);
    EXPECT_FALSE(rules::iconScreenLayout(480, 900, 1.0, kTitleBar, 240).landscape);
    // A square window is portrait.
    EXPECT_FALSE(rules::iconScreenLayout(600, 600, 1.0, kTitleBar, 240).landscape);
}

} // namespace
