#include "rules/PhoneNumberRule.h"

#include <algorithm>

namespace rules {

std::string phoneDigits(std::string_view typed) {
    std::string digits;
    // Only ASCII digits count: other scripts' digits and letters are dropped like any sign.
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

std::string phoneDisplay(std::string_view tenDigits) {
    if (tenDigits.size() != 10)
        return std::string(tenDigits);
    std::string text;
    text.reserve(14);
    text.append("(").append(tenDigits.substr(0, 3)).append(") ");
    text.append(tenDigits.substr(3, 3)).append("-").append(tenDigits.substr(6));
    return text;
}

std::string phoneDisplayNoArea(std::string_view sevenDigits) {
    if (sevenDigits.size() != 7)
        return std::string(sevenDigits);
    std::string text(sevenDigits.substr(0, 3));
    text.append("-").append(sevenDigits.substr(3));
    return text;
}

std::optional<std::string> applyPhoneRule(std::string_view typed, PhoneForm form) {
    const std::string digits = phoneDigits(typed);
    switch (digits.size()) {
    case 0:
        if (form == PhoneForm::Optional)
            return std::string();
        return std::nullopt;
    case 3:
        if (form == PhoneForm::ShortNumber)
            return digits;
        return std::nullopt;
    case 7:
        return phoneDisplayNoArea(digits);
    case 10:
        return phoneDisplay(digits);
    default:
        return std::nullopt;
    }
}

} // namespace rules
