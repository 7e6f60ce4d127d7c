#pragma once

#include <string>
#include <string_view>

namespace rules {

// A web address as a narrow row shows it: a zero-width space after each dot and slash of the
// part after the scheme, so a long address wraps there, and a word joiner after "://", so it
// never wraps right after the scheme. Only for display: the stored address is untouched.
[[nodiscard]] std::string breakableAddress(std::string_view address);

} // namespace rules
