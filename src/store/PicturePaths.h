#pragma once

#include <string_view>
#include <vector>

namespace store {

// The pictures of Key Numbers and the local numbers (user and shipped rows) and of Key Websites.
inline constexpr std::string_view kUserPhone = "assets//images/phone.png";
inline constexpr std::string_view kShippedPhone = "assets//images/favoritePhone.png";
inline constexpr std::string_view kUserStar = "assets//images/star.png";
inline constexpr std::string_view kShippedStar = "assets//images/favoriteStar.png";

// Every value the application writes to a picture column (`originalItem`, `checkmark`): the
// four above and the six checkmarks. A stored path is opened as a file when its row is shown.
[[nodiscard]] const std::vector<std::string_view>& ownPicturePaths();

// Whether the path is one of ownPicturePaths(), compared as exact text.
[[nodiscard]] bool isOwnPicturePath(std::string_view path);

} // namespace store
