#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace store {

// One result row: its values by column name, in the order the statement returned them.
struct Row {
    std::vector<std::string> columns;
    std::vector<std::string> values; // NULL reads as ""

    // The value of a column, matched without regard to case; std::out_of_range if absent.
    [[nodiscard]] const std::string& value(std::string_view column) const;
};

} // namespace store
