#include "rules/StylesheetChoice.h"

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

} // namespace rules
