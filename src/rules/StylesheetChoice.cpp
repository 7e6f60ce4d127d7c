#include "rules/StylesheetChoice.h"

#include <algorithm>
#include <array>

namespace rules {

std::string_view stylesheetFor(int densityClass) {
    switch (densityClass) {
    case 160:
        return "kelvo_sm.css";
    case 240:
        return "kelvo.css";
    case 320:
        return "kelvo_lg.css";
    default:
        return "kelvo.css";
    }
}

std::string_view stylesheetFor(int densityClass, int textStep) {
    static constexpr std::array<std::string_view, 6> kSizes{"kelvo_xxsm.css", "kelvo_xsm.css",
                                                            "kelvo_sm.css",   "kelvo.css",
                                                            "kelvo_lg.css",   "kelvo_xlg.css"};
    const std::string_view base = stylesheetFor(densityClass);
    const auto at = std::find(kSizes.begin(), kSizes.end(), base) - kSizes.begin();
    const auto moved = std::clamp<std::ptrdiff_t>(at + textStep, 0, kSizes.size() - 1);
    return kSizes[static_cast<std::size_t>(moved)];
}

std::string nightStylesheet(std::string_view sheet) {
    std::string night(sheet);
    const std::size_t dot = night.rfind(".css");
    return dot == std::string::npos ? night : night.insert(dot, "_night");
}

} // namespace rules
