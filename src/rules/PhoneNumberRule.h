#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules {

// Which digit counts a phone entry field accepts.
enum class PhoneForm {
    Required,   // 7 or 10 digits (Key Numbers)
    Optional,   // 0, 7 or 10 digits; no digits stores empty text (meeting places, locations)
    ShortNumber // 3, 7 or 10 digits; three digits are stored bare (emergency numbers)
};

// The characters '0'..'9' of the typed text, in order; everything else is dropped, not translated.
[[nodiscard]] std::string phoneDigits(std::string_view typed);

// Ten digits as "(555) 123-4567"; any other length is returned unchanged.
[[nodiscard]] std::string phoneDisplay(std::string_view tenDigits);

// Seven digits as "123-4567"; any other length is returned unchanged.
[[nodiscard]] std::string phoneDisplayNoArea(std::string_view sevenDigits);

// The text to store for a typed number, or nullopt when the form refuses its digit count (the
// view says so in its own words).
[[nodiscard]] std::optional<std::string> applyPhoneRule(std::string_view typed, PhoneForm form);

} // namespace rules
