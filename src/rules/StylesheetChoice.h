#pragma once

#include <string>
#include <string_view>

namespace rules {

// File name (under assets/threatPages/) of the stylesheet for a density class; the copy is always
// named "kelvo.css".
//
// 160 -> "kelvo_sm.css", 240 -> "kelvo.css", 320 -> "kelvo_lg.css".
// The web view lays pages out in CSS pixels and already applies the device's pixel ratio, so the
// sheet does not have to compensate for density. What it does decide is the type size: the native
// screens around the page are drawn at class / 240 of their design size, and the page's text
// should step with them (smaller on class 160, larger on 320) rather than look out of scale next
// to the title bar. The three middle sheets give one step on each side of the design sheet;
// "kelvo_xxsm.css", "kelvo_xsm.css" and "kelvo_xlg.css" stay unused, because no class lies below
// 160 or above 320 to call for a further step.
//
// Any other class gets "kelvo.css", the sheet of the design density: the density classification
// never yields one, so a caller passing it has a fault, and the neutral sheet is the least wrong
// page to show. "kelvo_xlg.css" would only suit a class above 320, which cannot be argued for an
// unknown value that may as well be below 160.
[[nodiscard]] std::string_view stylesheetFor(int densityClass);

// The sheet for a density class moved by the text size setting: each step of the setting is one
// sheet up or down the six sizes, from "kelvo_xxsm.css" to "kelvo_xlg.css", kept within them.
// Step 0 gives the same sheet as stylesheetFor(densityClass).
[[nodiscard]] std::string_view stylesheetFor(int densityClass, int textStep);

// The same sheet with the night colours of the dark theme ("kelvo_lg.css" -> "kelvo_lg_night.css").
[[nodiscard]] std::string nightStylesheet(std::string_view sheet);

} // namespace rules
