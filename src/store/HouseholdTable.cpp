#include "store/HouseholdTable.h"

#include "store/ExtensionTables.h"

#include <SQLiteCpp/Statement.h>

namespace store {

HouseholdRow readHousehold(SQLite::Database& database) {
    createMissingExtensionTables(database);
    SQLite::Statement query(database, "SELECT adults, children, infants, pets, days "
                                      "FROM main.household WHERE id = 1");
    HouseholdRow row;
    if (query.executeStep()) {
        row.adults = query.getColumn("adults").getInt();
        row.children = query.getColumn("children").getInt();
        row.infants = query.getColumn("infants").getInt();
        row.pets = query.getColumn("pets").getInt();
        row.days = query.getColumn("days").getInt();
    }
    return row;
}

void writeHousehold(SQLite::Database& database, const HouseholdRow& household) {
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
