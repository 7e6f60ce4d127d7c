#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>

namespace store {

// The one row of table household: who the kit is for and for how many days.
struct HouseholdRow {
    int adults = 2;
    int children = 0;
    int infants = 0;
    int pets = 0;
    int days = 14;
};

// What a household may hold: each count of people (and pets) 0 to kMaxHouseholdCount, and
// kMinHouseholdDays to kMaxHouseholdDays days. Anything else is not a household this
// application kept, and the amounts it would give are meaningless.
inline constexpr std::int64_t kMaxHouseholdCount = 99;
inline constexpr std::int64_t kMinHouseholdDays = 1;
inline constexpr std::int64_t kMaxHouseholdDays = 365;

[[nodiscard]] bool isHouseholdCount(std::int64_t count) noexcept;
[[nodiscard]] bool isHouseholdDays(std::int64_t days) noexcept;
[[nodiscard]] bool isValidHousehold(const HouseholdRow& household) noexcept;

// The household kept in the file; the table's defaults when none has been kept yet. Creates
// the extension tables when the file has none yet. Throws SQLite::Exception; StoreError
// (NotADatabase) when a kept value is out of bounds or not a whole number.
[[nodiscard]] HouseholdRow readHousehold(SQLite::Database& database);
// Keeps the household, replacing the earlier one. Throws SQLite::Exception; StoreError (Other),
// and nothing written, for a household out of bounds.
void writeHousehold(SQLite::Database& database, const HouseholdRow& household);

} // namespace store
