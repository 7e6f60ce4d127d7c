/*
 * Pins down how a screen's dots per inch and platform become a density class, and how that class
 * becomes a scale ratio. One table of cases runs through a single parameterised test, once for
 * Android and once for other systems. Separate tests cover an unreadable density, the ratio and
 * the recognition of a platform from its system string.
 */
#include "rules/DeviceDensity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct DensityCase {
    double dpi;
    bool android;
    int expectedClass;
};

std::ostream& operator<<(std::ostream& os, const DensityCase& c) {
    return os << c.dpi << " dpi, " << (c.android ? "Android" : "other");
}

// Test names may hold only letters, digits and underscores, and must be unique within a suite:
// 139.9 becomes "Dpi139_9". Trimming zeros stops at the decimal point, so 140 keeps its own zero.
// The platform is left out, as the suite prefix already tells the two apart.
std::string caseName(const testing::TestParamInfo<DensityCase>& info) {
    std::string name = "Dpi" + std::to_string(info.param.dpi);
    name.erase(name.find_last_not_of('0') + 1); // 139.900000 -> 139.9, 140.000000 -> 140.
    if (name.back() == '.')
        name.pop_back();
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

class DensityTable : public testing::TestWithParam<DensityCase> {};

TEST_P(DensityTable, ClassifiesByFirstMatchingRow) {
    const DensityCase& c = GetParam();
    EXPECT_EQ(rules::densityClass(c.dpi, c.android), c.expectedClass);
}

// Both edges of the middle class belong to it: 200 and 280 give 240, while 199.99 gives 160 and
// 280.01 gives 320.
INSTANTIATE_TEST_SUITE_P(Android, DensityTable,
                         testing::Values(DensityCase{140, true, 160}, DensityCase{139.9, true, 160},
                                         DensityCase{199, true, 160},
                                         DensityCase{199.99, true, 160},
                                         DensityCase{200, true, 240}, DensityCase{280, true, 240},
                                         DensityCase{280.01, true, 320},
                                         DensityCase{281, true, 320}, DensityCase{400, true, 320},
                                         DensityCase{560, true, 320}, DensityCase{600, true, 320},
                                         DensityCase{0, true, 160}),
                         caseName);

// There is no middle class here; 200 goes straight to 320.
INSTANTIATE_TEST_SUITE_P(OtherSystems, DensityTable,
                         testing::Values(DensityCase{100, false, 160}, DensityCase{199, false, 160},
                                         DensityCase{200, false, 320}, DensityCase{250, false, 320},
                                         DensityCase{280, false, 320}, DensityCase{600, false, 320},
                                         DensityCase{1e6, false, 320}),
                         caseName);

// Comparisons such as less-than are false for NaN, so no bounded row can match it.
TEST(DensityClass, UnreadableDensityFallsThroughToTheLastRow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(rules::densityClass(nan, true), 320);
    EXPECT_EQ(rules::densityClass(nan, false), 320);
}

TEST(ScaleRatio, IsClassOverDesignDensity) {
    EXPECT_DOUBLE_EQ(rules::scaleRatio(160), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(rules::scaleRatio(240), 1.0);
    EXPECT_DOUBLE_EQ(rules::scaleRatio(320), 4.0 / 3.0);
}

// The match is case-sensitive and anchored at the start, and shorter text is simply no match.
TEST(PlatformTest, LooksOnlyAtTheFirstThreeCharactersExactly) {
    EXPECT_TRUE(rules::isAndroid("AND"));
    EXPECT_TRUE(rules::isAndroid("AND 13.0"));
    EXPECT_FALSE(rules::isAndroid("and 13.0"));
    EXPECT_FALSE(rules::isAndroid(" AND"));
    EXPECT_FALSE(rules::isAndroid("AN"));
    EXPECT_FALSE(rules::isAndroid(""));
    EXPECT_FALSE(rules::isAndroid("IOS 16.1"));

    EXPECT_TRUE(rules::isIOS("IOS 16.1"));
    EXPECT_FALSE(rules::isIOS("iOS 16.1"));
    EXPECT_FALSE(rules::isIOS("IO"));
    EXPECT_FALSE(rules::isIOS("AND 13.0"));
    EXPECT_FALSE(rules::isIOS("Linux 6.1"));
}

} // namespace
