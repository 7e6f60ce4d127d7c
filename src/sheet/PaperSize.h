#pragma once

#include <string_view>

namespace sheet {

// The two paper sizes the sheet is laid out for.
enum class Paper { A4, Letter };

// The paper usual in a territory, by its two-letter code ("US", "DE"): US Letter in North and
// Central America, parts of South America and the Philippines, A4 everywhere else.
[[nodiscard]] Paper paperForTerritory(std::string_view territoryCode);

} // namespace sheet
