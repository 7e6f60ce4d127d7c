#include "rules/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace rules {

namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// The relative luminance of "#RRGGBB"; nullopt for anything else.
std::optional<double> luminance(std::string_view colour) {
    if (colour.size() != 7 || colour[0] != '#')
        return std::nullopt;
    std::array<double, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto high = hexDigit(colour[1 + 2 * i]);
        const auto low = hexDigit(colour[2 + 2 * i]);
        if (!high || !low)
            return std::nullopt;
        const double c = (*high * 16 + *low) / 255.0;
        channels[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
}

} // namespace

const Palette& darkPalette() {
    static const Palette palette{.background = "#022A51",
                                 .menu = "#011C38",
                                 .panel = "#0D3B66",
                                 .panelPressed = "#1B4F80",
                                 .text = "#FFFFFF",
                                 .secondaryText = "#C9D8E8",
                                 .heading = "#6CB6EA",
                                 .accent = "#F28C28",
                                 .note = "#8CCBF5",
                                 .warning = "#FFB366",
                                 .focus = "#4FA3E0",
                                 .barText = "#FFFFFF",
                                 .popupText = "#0B2540",
                                 .popupBackground = "#F7FAFD",
                                 .modalBack = "#B3000814",
                                 .showsHoneycomb = true};
    return palette;
}

const Palette& lightPalette() {
    static const Palette palette{.background = "#E4ECF4",
                                 .menu = "#FFFFFF",
                                 .panel = "#FFFFFF",
                                 .panelPressed = "#CFDDEB",
                                 .text = "#0B2540",
                                 .secondaryText = "#3B4E63",
                                 .heading = "#0B5CAD",
                                 .accent = "#A64D0C",
                                 .note = "#0B5CAD",
                                 .warning = "#9A4509",
                                 .focus = "#0B5CAD",
                                 .barText = "#FFFFFF",
                                 .popupText = "#0B2540",
                                 .popupBackground = "#FFFFFF",
                                 .modalBack = "#99000814",
                                 .showsHoneycomb = false};
    return palette;
}

double contrastRatio(std::string_view foreground, std::string_view background) {
    const auto a = luminance(foreground);
    const auto b = luminance(background);
    if (!a || !b)
        return 0;
    return (std::max(*a, *b) + 0.05) / (std::min(*a, *b) + 0.05);
}

} // namespace rules
