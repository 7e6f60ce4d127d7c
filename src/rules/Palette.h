#pragma once

#include <string_view>

namespace rules {

// The colours of one theme, as "#RRGGBB" (or "#AARRGGBB" for the dimming backdrop). Each text
// colour is named for what it stands on, so that the pairs can be checked for contrast.
struct Palette {
    std::string_view background;      // the screens behind the rows
    std::string_view menu;            // the options menu and the group headers of lists
    std::string_view panel;           // a row
    std::string_view panelPressed;    // a pressed or selected row
    std::string_view text;            // text on background, panel and panelPressed
    std::string_view secondaryText;   // second lines and captions on the same
    std::string_view heading;         // headings and phone numbers on background, panel and menu
    std::string_view accent;          // the info page's section headings, on background
    std::string_view note;            // a row's extra line, on panel and panelPressed
    std::string_view warning;         // a row's line that asks to act now, on the same
    std::string_view focus;           // a field's frame while it has the focus
    std::string_view barText;         // the title on the title bar's picture (always dark blue)
    std::string_view popupText;       // text on popupBackground
    std::string_view popupBackground; // popups and entry fields
    std::string_view modalBack;       // the backdrop that dims the screen behind a popup
    bool showsHoneycomb;              // whether the faint honeycomb is drawn on the background
};

// Today's dark blue look.
[[nodiscard]] const Palette& darkPalette();
// A light look for daylight, with the same title bar.
[[nodiscard]] const Palette& lightPalette();

// The title bar's picture colour, behind barText in both themes.
inline constexpr std::string_view kTitleBarColour = "#022A51";

// The contrast ratio of two opaque "#RRGGBB" colours by the WCAG 2 formula (1 to 21); 0 for a
// text that is not such a colour.
[[nodiscard]] double contrastRatio(std::string_view foreground, std::string_view background);

} // namespace rules
