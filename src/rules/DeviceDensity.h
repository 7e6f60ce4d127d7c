#pragma once

#include <string_view>

namespace rules {

// Density at which every screen, popup and skin is designed.
inline constexpr int kDesignDensity = 240;

// True when the runtime's version text begins with "AND".
[[nodiscard]] bool isAndroid(std::string_view runtimeVersionText);

// True when the runtime's version text begins with "IOS".
[[nodiscard]] bool isIOS(std::string_view runtimeVersionText);

// Density class 160, 240 or 320 for a physical density in dpi. Only Android has class 240:
// elsewhere anything from 200 dpi up is 320. A density that compares false everywhere (NaN) is 320.
[[nodiscard]] int densityClass(double physicalDpi, bool android);

// Factor from design units to device pixels: class / 240.
[[nodiscard]] double scaleRatio(int densityClass);

} // namespace rules
