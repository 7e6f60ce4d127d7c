#include "store/AppState.h"

#include "store/DataLimits.h"
#include "store/ExtensionTables.h"

#include <SQLiteCpp/Statement.h>

namespace store {

std::optional<std::string> readAppState(SQLite::Database& database, std::string_view key) {
    createMissingExtensionTables(database);
    SQLite::Statement query(database, "SELECT value FROM main.appstate WHERE key = :key");
    query.bind(":key", std::string(key));
    if (!query.executeStep()) {
        return std::nullopt;
    }
    return query.getColumn(0).getString();
}

void writeAppState(SQLite::Database& database, std::string_view key, std::string_view value) {
    createMissingExtensionTables(database);
    // The key is kept twice, in the row and in the index of the primary key.
    SQLite::Statement stored(database,
                             "SELECT length(CAST(value AS BLOB)) FROM main.appstate WHERE key = :key");
    stored.bind(":key", std::string(key));
    const std::uintmax_t replacedBytes =
        stored.executeStep()
            ? static_cast<std::uintmax_t>(stored.getColumn(0).getInt64()) + 2 * key.size()
            : 0;
    stored.reset();
    ensureRoomForChange(database, 2 * key.size() + value.size(), replacedBytes);
    SQLite::Statement upsert(database,
                             "INSERT INTO main.appstate (key, value) VALUES (:key, :value) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    upsert.bind(":key", std::string(key));
    upsert.bind(":value", std::string(value));
    upsert.exec();
}

} // namespace store
