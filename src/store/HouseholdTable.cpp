#include "store/HouseholdTable.h"

#include "store/ExtensionTables.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <string>

namespace store {

namespace {

// A kept count, read whole (a 32-bit read would turn 3,000,000,000 into a negative number).
int boundedValue(SQLite::Statement& query, const char* column, bool (*allowed)(std::int64_t)) {
    const SQLite::Column value = query.getColumn(column);
    if (value.getType() != SQLITE_INTEGER || !allowed(value.getInt64())) {
        throw StoreError(ErrorKind::NotADatabase,
                         std::string("the household's ") + column + " is out of bounds");
    }
    return static_cast<int>(value.getInt64());
}

} // namespace

bool isHouseholdCount(std::int64_t count) noexcept {
    return count >= 0 && count <= kMaxHouseholdCount;
}

bool isHouseholdDays(std::int64_t days) noexcept {
    return days >= kMinHouseholdDays && days <= kMaxHouseholdDays;
}

bool isValidHousehold(const HouseholdRow& household) noexcept {
    return isHouseholdCount(household.adults) && isHouseholdCount(household.children) &&
           isHouseholdCount(household.infants) && isHouseholdCount(household.pets) &&
           isHouseholdDays(household.days);
}

HouseholdRow readHousehold(SQLite::Database& database) {
    createMissingExtensionTables(database);
    SQLite::Statement query(database, "SELECT adults, children, infants, pets, days "
                                      "FROM main.household WHERE id = 1");
    HouseholdRow row;
    if (query.executeStep()) {
        row.adults = boundedValue(query, "adults", isHouseholdCount);
        row.children = boundedValue(query, "children", isHouseholdCount);
        row.infants = boundedValue(query, "infants", isHouseholdCount);
        row.pets = boundedValue(query, "pets", isHouseholdCount);
        row.days = boundedValue(query, "days", isHouseholdDays);
    }
    return row;
}

void writeHousehold(SQLite::Database& database, const HouseholdRow& household) {
    if (!isValidHousehold(household)) {
        throw StoreError(ErrorKind::Other, "keeping a household out of bounds");
    }
    createMissingExtensionTables(database);
    SQLite::Statement upsert(
        database, "INSERT OR REPLACE INTO main.household (id, adults, children, infants, pets, "
                  "days) VALUES (1, :adults, :children, :infants, :pets, :days)");
    upsert.bind(":adults", household.adults);
    upsert.bind(":children", household.children);
    upsert.bind(":infants", household.infants);
    upsert.bind(":pets", household.pets);
    upsert.bind(":days", household.days);
    upsert.exec();
}

} // namespace store
