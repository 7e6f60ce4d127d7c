#pragma once

#include <string>
#include <string_view>

namespace rules {

// The web address to store: the typed text unchanged when its first four characters, lower-cased,
// are "http" (so "HTTPS://..." keeps its capitals); otherwise "http://" followed by the text as
// typed, whatever else it begins with (another scheme, a space, nothing at all).
[[nodiscard]] std::string completeAddress(std::string_view typed);

} // namespace rules
