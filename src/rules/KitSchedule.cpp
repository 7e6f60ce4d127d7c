/*
 * Converts kit days to and from text and decides when an item or a check-up is due. Today's date
 * is always passed in, so results depend on the arguments alone. Comparisons go through sys_days,
 * a plain count of days, which makes month and year ends need no special care.
 */
#include "rules/KitSchedule.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace rules {

using namespace std::chrono;

namespace {
std::optional<int> digits(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, or "1x" would pass as 1.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
} // namespace

std::optional<Day> parseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Checked by hand because from_chars accepts a minus sign, so "-1" would otherwise pass as a
    // month.
    for (std::size_t i : {0U, 1U, 2U, 3U, 5U, 6U, 8U, 9U})
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    // With the characters known to be digits, none of these three is empty when dereferenced
    // below.
    const auto y = digits(text.substr(0, 4));
    const auto m = digits(text.substr(5, 2));
    const auto d = digits(text.substr(8, 2));
    const Day day{year{*y}, month{static_cast<unsigned>(*m)}, std::chrono::day{static_cast<unsigned>(*d)}};
    // Turns away days the calendar lacks, such as 2023-02-30.
    if (!day.ok())
        return std::nullopt;
    return day;
}

std::string dayText(Day day) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text.data();
}

ReplaceUrgency urgencyOf(Day replaceBy, Day today) {
    const auto daysLeft = (sys_days{replaceBy} - sys_days{today}).count();
    if (daysLeft <= 0)
        return ReplaceUrgency::Now;
    // 30 days left is still Soon, 31 is Later.
    return daysLeft <= kSoonDays ? ReplaceUrgency::Soon : ReplaceUrgency::Later;
}

bool isDue(Day replaceBy, Day today) {
    return urgencyOf(replaceBy, today) != ReplaceUrgency::Later;
}

Day checkupDueOn(Day lastCheckup) {
    // Added to the year and month alone, which carries into the next year and leaves the day to be
    // fitted afterwards: 31 October 2023 gives April 2024, then 30 April.
    const year_month later = year_month{lastCheckup.year(), lastCheckup.month()} + months{kCheckupMonths};
    const Day lastOfMonth{year_month_day_last{later.year(), month_day_last{later.month()}}};
    return lastCheckup.day() > lastOfMonth.day() ? lastOfMonth
                                                 : Day{later.year(), later.month(), lastCheckup.day()};
}

bool isCheckupDue(std::optional<Day> lastCheckup, Day today) {
    // An empty lastCheckup stops the test before it is dereferenced; the due day itself already
    // counts.
    return lastCheckup && sys_days{today} >= sys_days{checkupDueOn(*lastCheckup)};
}

} // namespace rules
