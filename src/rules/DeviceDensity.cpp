#include "rules/DeviceDensity.h"

namespace rules {

bool isAndroid(std::string_view runtimeVersionText) {
    return runtimeVersionText.starts_with("AND");
}

bool isIOS(std::string_view runtimeVersionText) {
    return runtimeVersionText.starts_with("IOS");
}

int densityClass(double physicalDpi, bool android) {
    // The rows are kept as the classification table states them, first match wins, even where
    // later rows give the same class: the table is the contract, not its simplification.
    if (physicalDpi < 140 && android)
        return 160;
    if (physicalDpi < 200)
        return 160;
    if (physicalDpi <= 280 && android)
        return 240;
    if (physicalDpi <= 400)
        return 320;
    if (physicalDpi <= 560)
        return 320;
    return 320;
}

double scaleRatio(int densityClass) {
    return static_cast<double>(densityClass) / kDesignDensity;
}

} // namespace rules
