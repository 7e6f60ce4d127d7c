/*
 * Pins the calendar rules against one fixed day: reading and writing ISO dates, sorting a
 * replace-by day into three urgencies, and finding when a six-month checkup falls due. The current
 * day is passed into the calls that need it, so results do not depend on the clock. Cases sit on
 * both sides of the boundaries, so a shift by one day fails.
 */
#include "rules/KitSchedule.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace std::chrono;
using rules::Day;
using rules::ReplaceUrgency;

// The checkup cases are built around this day, six months after 2 June 2026, so it cannot change
// alone.
constexpr Day kToday{year{2026}, December, day{2}};

TEST(KitSchedule, DayTextRoundTripsAndRefusesImpossibleDays) {
    EXPECT_EQ(rules::parseDay("2027-03-14"), (Day{year{2027}, March, day{14}}));
    EXPECT_EQ(rules::dayText(Day{year{2027}, March, day{4}}), "2027-03-04");
    for (const char* bad : {"", "2027-3-14", "2027-02-29", "2027-13-01", "14 Mar 2027",
                            "2027-03-14 ", "2027/03/14", "20a7-03-14", "2027-00-10"})
        EXPECT_FALSE(rules::parseDay(bad)) << bad;
    EXPECT_TRUE(rules::parseDay("2028-02-29"));
}

TEST(KitSchedule, UrgencyAtTheEdgesOfThirtyDays) {
    struct UrgencyCase {
        int daysFromToday;
        ReplaceUrgency urgency;
    };
    const auto cases = std::to_array<UrgencyCase>({{-400, ReplaceUrgency::Now},
                                                   {-1, ReplaceUrgency::Now},
                                                   {0, ReplaceUrgency::Now},
                                                   {1, ReplaceUrgency::Soon},
                                                   {30, ReplaceUrgency::Soon},
                                                   {31, ReplaceUrgency::Later},
                                                   {365, ReplaceUrgency::Later}});
    for (const auto& c : cases) {
        // Going through sys_days carries the offset over month and year ends: 30 days after 2
        // December 2026 is 1 January 2027.
        const Day replaceBy{sys_days{kToday} + days{c.daysFromToday}};
        EXPECT_EQ(rules::urgencyOf(replaceBy, kToday), c.urgency) << c.daysFromToday;
        // Due covers both Now and Soon, so 30 days ahead is due and 31 is not.
        EXPECT_EQ(rules::isDue(replaceBy, kToday), c.urgency != ReplaceUrgency::Later)
            << c.daysFromToday;
    }
}

TEST(KitSchedule, CheckupSixMonthsLaterOnTheSameDayOrTheMonthsLast) {
    EXPECT_EQ(rules::checkupDueOn(Day{year{2026}, June, day{2}}), kToday);
    // February has no 31st, so the result falls back to its last day: 28 in 2027, 29 in the leap
    // year 2028.
    EXPECT_EQ(rules::checkupDueOn(Day{year{2026}, August, day{31}}), (Day{year{2027}, February, day{28}}));
    EXPECT_EQ(rules::checkupDueOn(Day{year{2027}, August, day{31}}), (Day{year{2028}, February, day{29}}));
    EXPECT_EQ(rules::checkupDueOn(Day{year{2026}, July, day{15}}), (Day{year{2027}, January, day{15}}));
}

TEST(KitSchedule, CheckupDueFromTheDaySixMonthsHavePassed) {
    EXPECT_FALSE(rules::isCheckupDue(std::nullopt, kToday));
    EXPECT_TRUE(rules::isCheckupDue(Day{year{2026}, June, day{2}}, kToday));
    // A checkup on 3 June falls due on 3 December, one day after kToday.
    EXPECT_FALSE(rules::isCheckupDue(Day{year{2026}, June, day{3}}, kToday));
    EXPECT_TRUE(rules::isCheckupDue(Day{year{2025}, January, day{1}}, kToday));
    EXPECT_FALSE(rules::isCheckupDue(kToday, kToday));
}

} // namespace
