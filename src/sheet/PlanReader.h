#pragma once

#include "sheet/PlanRows.h"

#include <filesystem>

namespace sheet {

// Reads the plan from a user database file on a read-only connection, each table's columns by
// name and its rows in stored (display) order. A missing table gives no rows and a missing
// column empty texts. store::StoreError when the file cannot be opened or read as a database.
[[nodiscard]] PlanRows readPlan(const std::filesystem::path& userDatabase);

// The checklist state a checkmark picture stands for; a picture that is none of the six counts
// as open, so that the item is listed as still to do rather than lost.
[[nodiscard]] CheckState checkStateOf(std::string_view checkmark);

// Whether a keynum picture marks a row the family added (rather than a shipped one).
[[nodiscard]] bool isFamilyKeyNumber(std::string_view originalItem);

} // namespace sheet
