#pragma once

#include <SQLiteCpp/Database.h>

namespace store {

// The one row of table household: who the kit is for and for how many days.
struct HouseholdRow {
    int adults = 2;
    int children = 0;
    int infants = 0;
    int pets = 0;
    int days = 14;
};

// The household kept in the file; the table's defaults when none has been kept yet. Creates
// the extension tables when the file has none yet. Throws SQLite::Exception.
[[nodiscard]] HouseholdRow readHousehold(SQLite::Database& database);
// Keeps the household, replacing the earlier one. Throws SQLite::Exception.
void writeHousehold(SQLite::Database& database, const HouseholdRow& household);

} // namespace store
