/*
 * Checks which stylesheet a screen density leads to, first for single density classes and then for
 * the whole chain from dpi through the class to the sheet. The chain is walked upwards for both
 * platform settings, and the sheet must never become smaller on the way.
 */
#include "rules/StylesheetChoice.h"

#include "rules/DeviceDensity.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

TEST(StylesheetChoice, EachClassGetsItsSheet) {
    EXPECT_EQ(rules::stylesheetFor(160), "kelvo_sm.css");
    EXPECT_EQ(rules::stylesheetFor(240), "kelvo.css");
    EXPECT_EQ(rules::stylesheetFor(320), "kelvo_lg.css");
}

TEST(StylesheetChoice, UnknownClassGetsTheDesignDensitySheet) {
    for (int unknown : {0, -1, 120, 200, 480, 640})
        EXPECT_EQ(rules::stylesheetFor(unknown), "kelvo.css") << unknown;
}

TEST(StylesheetChoice, EveryClassificationEndsOnARealSheetThatGrowsWithDensity) {
    // Walking the density range, the chosen sheet only ever steps up, never back down.
    constexpr auto order =
        std::to_array<std::string_view>({"kelvo_xxsm.css", "kelvo_xsm.css", "kelvo_sm.css",
                                         "kelvo.css", "kelvo_lg.css", "kelvo_xlg.css"});
    // Turns a sheet name into its place in the size order; -1 marks a name outside the list, which
    // the first assertion below rejects.
    auto rank = [&](std::string_view sheet) {
        for (int i = 0; i < 6; ++i)
            if (order[i] == sheet)
                return i;
        return -1;
    };
    for (bool android : {true, false}) {
        int previous = -1;
        // Counting half dots as integers covers 60 to 700 dpi in exact steps of 0.5, so thresholds
        // between whole numbers are met too.
        for (int halfDpi = 120; halfDpi <= 1400; ++halfDpi) {
            const double dpi = halfDpi / 2.0;
            const int current = rank(rules::stylesheetFor(rules::densityClass(dpi, android)));
            ASSERT_GE(current, 0) << dpi;
            ASSERT_GE(current, previous) << dpi << (android ? " Android" : " other");
            previous = current;
        }
    }
}

} // namespace
