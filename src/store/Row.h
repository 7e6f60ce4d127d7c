#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace store {

// One result row: its values by column name, in the order the statement returned them.
struct Row {
    std::vector<std::string> columns;
    std::vector<std::string> values; // NULL reads as ""; a text keeps every byte it has
    std::int64_t rowId = 0;          // the row's identifier in its table, for update and delete

    // The value of a column, matched without regard to case; std::out_of_range if absent.
    [[nodiscard]] const std::string& value(std::string_view column) const;
};

} // namespace store
