/*
 * Checks how the user's text size step acts in two places: as a factor on the system's text scale,
 * and as a move along the ordered stylesheets. Both results are held within bounds, so extreme or
 * unknown values still give usable sizes.
 */
#include "rules/TextSize.h"
#include "rules/StylesheetChoice.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(TextSizeTest, StepsScaleTheSystemSizeWithinBounds) {
    struct Case {
        int stored;
        double system;
        double scale;
    };
    // The step factor multiplies the system scale, 1.4 x 1.5 = 2.1, but a system scale of 3.0 ends
    // at 2.0 and one of 0.1 at 0.8.
    const auto cases = std::to_array<Case>({
        {0, 1.0, 1.0},
        {-1, 1.0, 0.875},
        {1, 1.0, 1.2},
        {2, 1.0, 1.4},
        {2, 1.5, 2.1},
        {0, 3.0, 2.0},
        {0, 0.1, 0.8},
        {7, 1.25, 1.25}, // unknown: system
    });
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(rules::textScaleFor(rules::textStepOf(c.stored), c.system), c.scale)
            << c.stored << " at " << c.system;
}

TEST(TextSizeTest, PagesMoveOneSheetPerStepWithinTheSix) {
    struct Case {
        int densityClass;
        int step;
        const char* sheet;
    };
    // Class 320 starts one sheet below the largest, so step 2 stops at kelvo_xlg.css; step -9
    // likewise stops at the smallest.
    const auto cases = std::to_array<Case>({
        {240, 0, "kelvo.css"},
        {240, 1, "kelvo_lg.css"},
        {240, 2, "kelvo_xlg.css"},
        {240, -1, "kelvo_sm.css"},
        {320, 2, "kelvo_xlg.css"},
        {160, -1, "kelvo_xsm.css"},
        {160, 0, "kelvo_sm.css"},
        {320, -1, "kelvo.css"},
        {160, -9, "kelvo_xxsm.css"},
    });
    for (const Case& c : cases)
        EXPECT_EQ(rules::stylesheetFor(c.densityClass, c.step), c.sheet)
            << c.densityClass << " step " << c.step;
    EXPECT_EQ(rules::nightStylesheet("kelvo_lg.css"), "kelvo_lg_night.css");
    EXPECT_EQ(rules::nightStylesheet("kelvo.css"), "kelvo_night.css");
}

} // namespace
