#include "store/KitDates.h"

#include "store/DataLimits.h"
#include "store/ExtensionTables.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace store {

bool hasKitTables(SQLite::Database& database) {
    SQLite::Statement query(database,
                            "SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND "
                            "name IN ('kitdates', 'household', 'appstate')");
    return query.executeStep() && query.getColumn(0).getInt() == 3;
}

std::map<std::string, std::string> readKitDates(SQLite::Database& database) {
    createMissingExtensionTables(database);
    SQLite::Statement query(database, "SELECT description, replaceby FROM main.kitdates");
    std::map<std::string, std::string> dates;
    while (query.executeStep())
        dates.emplace(query.getColumn("description").getString(),
                      query.getColumn("replaceby").getString());
    return dates;
}

std::vector<std::string> readListedKitDates(SQLite::Database& database) {
    createMissingExtensionTables(database);
    SQLite::Statement query(database,
                            "SELECT replaceby FROM main.kitdates WHERE description IN "
                            "(SELECT description FROM main.checklist) ORDER BY replaceby");
    std::vector<std::string> dates;
    while (query.executeStep())
        dates.push_back(query.getColumn(0).getString());
    return dates;
}

void writeKitDate(SQLite::Database& database, const std::string& description,
                  const std::string& replaceBy) {
    createMissingExtensionTables(database);
    // The description is kept twice, in the row and in the index that keeps it unique.
    SQLite::Statement stored(database, "SELECT length(CAST(replaceby AS BLOB)) FROM "
                                       "main.kitdates WHERE description = :description");
    stored.bind(":description", description);
    const std::uintmax_t replacedBytes =
        stored.executeStep() ? static_cast<std::uintmax_t>(stored.getColumn(0).getInt64()) +
                                   2 * description.size()
                             : 0;
    stored.reset();
    ensureRoomForChange(database, 2 * description.size() + replaceBy.size(), replacedBytes);
    SQLite::Statement upsert(database,
                             "INSERT INTO main.kitdates (description, replaceby) "
                             "VALUES (:description, :replaceby) ON CONFLICT (description) "
                             "DO UPDATE SET replaceby = excluded.replaceby");
    upsert.bind(":description", description);
    upsert.bind(":replaceby", replaceBy);
    upsert.exec();
}

void removeKitDate(SQLite::Database& database, const std::string& description) {
    createMissingExtensionTables(database);
    SQLite::Statement remove(database, "DELETE FROM main.kitdates WHERE description = :description");
    remove.bind(":description", description);
    remove.exec();
}

void renameKitDate(SQLite::Database& database, const std::string& from, const std::string& to) {
    if (from == to)
        return;
    createMissingExtensionTables(database);
    // Both steps or neither: a failure must not lose the date.
    SQLite::Transaction transaction(database);
    SQLite::Statement query(database,
                            "SELECT replaceby FROM main.kitdates WHERE description = :description");
    query.bind(":description", from);
    if (!query.executeStep())
        return;
    const std::string replaceBy = query.getColumn(0).getString();
    query.reset();
    removeKitDate(database, from);
    writeKitDate(database, to, replaceBy);
    transaction.commit();
}

} // namespace store
