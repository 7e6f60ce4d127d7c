#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules {

// The name a copy of the user database is saved under, for the name typed in the browser's
// field (UTF-8): the user database's own name for an empty field, else the typed name with
// ".db" added, whatever it already ends with. A typed name must stay a file in the current folder
// and one the browser lists afterwards: no '/' or '\', no NUL, not blank, and no leading dot
// (".", ".." and hidden names), blanks before the dot included. nullopt for any other name.
[[nodiscard]] std::optional<std::string> savedFileName(std::string_view typed);

} // namespace rules
