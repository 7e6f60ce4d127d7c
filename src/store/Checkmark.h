#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace store {

class Connection;

// The six checkmark pictures of the checklist: open, done and not applicable, for shipped rows
// (Fav) and the user's rows (My).
inline constexpr std::string_view kOpenShipped = "assets//images/boxUncheckedFav.png";
inline constexpr std::string_view kDoneShipped = "assets//images/checkedBoxFav.png";
inline constexpr std::string_view kNotApplicableShipped = "assets//images/naBoxFav.png";
inline constexpr std::string_view kOpenUser = "assets//images/boxUncheckedMy.png";
inline constexpr std::string_view kDoneUser = "assets//images/checkedBoxMy.png";
inline constexpr std::string_view kNotApplicableUser = "assets//images/naBoxMy.png";

// The checklist's tick: writes the next picture after `current` (open -> done -> n/a -> open;
// shipped stays shipped) with its own statement and returns it; std::nullopt, and nothing
// written, for a picture that is none of the six. StoreError when the statement fails.
[[nodiscard]] std::optional<std::string>
advanceCheckmark(Connection& connection, std::int64_t rowId, const std::string& current);

// Sets one row back to open, shipped or user as it was. StoreError when the statement fails.
void resetCheckmark(Connection& connection, std::int64_t rowId, const std::string& current);

// Whether the picture is one of the three shipped checkmarks.
[[nodiscard]] bool isShippedCheckmark(std::string_view picture);

// Whether the picture is one of the three user checkmarks.
[[nodiscard]] bool isUserCheckmark(std::string_view picture);

} // namespace store
