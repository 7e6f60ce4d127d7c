#pragma once

#include "sheet/PlanRows.h"
#include "sheet/SheetLabels.h"
#include "sheet/SheetModel.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sheet {

// How many meeting places the wallet card carries.
inline constexpr std::size_t kCardMeetingPlaces = 2;

// Lays the family's plan out as the printable sheet: page 1 with members, meeting places, local
// emergency numbers and key numbers; then locations, policies, utilities and the supply kit;
// the wallet card last. Social security numbers are masked; empty lists keep their heading and
// say so. `shownDate` is printed as given.
[[nodiscard]] Sheet buildSheet(const PlanRows& plan, std::string_view shownDate,
                               const SheetLabels& labels = {});

// A social security number as the sheet prints it: "•••-••-" and its last four digits. Fewer
// than four digits are masked whole; an empty text stays empty. The number itself never shows.
[[nodiscard]] std::string maskSocialSecurityNumber(std::string_view typed);

// "Family Emergency Plan YYYY-MM-DD.pdf" for an ISO date "YYYY-MM-DD".
[[nodiscard]] std::string planFileName(std::string_view isoDate);

} // namespace sheet
