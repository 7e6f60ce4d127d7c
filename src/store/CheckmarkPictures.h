#pragma once

#include <string_view>

namespace store {

// The six checkmark pictures of the checklist: open, done and not applicable, for shipped rows
// (Fav) and the user's rows (My).
inline constexpr std::string_view kOpenShipped = "assets//images/boxUncheckedFav.png";
inline constexpr std::string_view kDoneShipped = "assets//images/checkedBoxFav.png";
inline constexpr std::string_view kNotApplicableShipped = "assets//images/naBoxFav.png";
inline constexpr std::string_view kOpenUser = "assets//images/boxUncheckedMy.png";
inline constexpr std::string_view kDoneUser = "assets//images/checkedBoxMy.png";
inline constexpr std::string_view kNotApplicableUser = "assets//images/naBoxMy.png";

// Whether the picture is one of the three shipped checkmarks.
[[nodiscard]] bool isShippedCheckmark(std::string_view picture);

// Whether the picture is one of the three user checkmarks.
[[nodiscard]] bool isUserCheckmark(std::string_view picture);

} // namespace store
