#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules {

// The one rule for what may leave the application as a link: a web address only as http or
// https with a host, a call only as "tel:" followed by the characters the phone number rule
// writes (digits, spaces, parentheses, dashes, one leading '+'). Anything else (other schemes,
// dialler codes with '*' or '#', a leading '-' that a launcher reads as an option, control
// characters, a user name before the host) is refused.

// The link for a stored web address, or nullopt when it is not one that may be opened.
[[nodiscard]] std::optional<std::string> webLink(std::string_view stored);

// The "tel:" link for a stored phone number, or nullopt when it is not one that may be called.
[[nodiscard]] std::optional<std::string> callLink(std::string_view stored);

// Whether a finished link (a web link or a "tel:" link) may be handed to the system.
[[nodiscard]] bool isAllowedLink(std::string_view link);

} // namespace rules
