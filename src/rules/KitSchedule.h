#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// A calendar day, as the kit keeps it (YYYY-MM-DD text in the user database).
using Day = std::chrono::year_month_day;

// How near an item's replace-by day is: Now once the day has come (or gone), Soon within the
// next kSoonDays days, Later after that.
enum class ReplaceUrgency { Later, Soon, Now };

inline constexpr int kSoonDays = 30;
inline constexpr int kCheckupMonths = 6;

// The day of a "YYYY-MM-DD" text; std::nullopt for anything else or an impossible day.
[[nodiscard]] std::optional<Day> parseDay(std::string_view text);
// The "YYYY-MM-DD" text of a day.
[[nodiscard]] std::string dayText(Day day);

[[nodiscard]] ReplaceUrgency urgencyOf(Day replaceBy, Day today);
// Whether the item belongs in "Due soon" and in the reminders' count.
[[nodiscard]] bool isDue(Day replaceBy, Day today);

// The day the next check-up falls due: six months after the last, on the month's last day when
// the month is shorter (31 August -> 28 or 29 February).
[[nodiscard]] Day checkupDueOn(Day lastCheckup);
// Whether the six months have passed; with no check-up kept there is nothing to remind of yet.
[[nodiscard]] bool isCheckupDue(std::optional<Day> lastCheckup, Day today);

} // namespace rules
