#include "store/DefensiveOpen.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <string>

namespace store {

namespace {

void configure(SQLite::Database& database, int option, int value) {
    const int rc = sqlite3_db_config(database.getHandle(), option, value, nullptr);
    if (rc != SQLITE_OK) {
        throw SQLite::Exception(database.getHandle(), rc);
    }
}

} // namespace

SQLite::Database openDefensively(const std::filesystem::path& file, bool readOnly) {
    // URI names let the per-table reset attach the seed read-only ("file:...?mode=ro").
    const int flags = (readOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE) | SQLITE_OPEN_URI;
    SQLite::Database database(file.string(), flags);
    configure(database, SQLITE_DBCONFIG_DEFENSIVE, 1);
    configure(database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0);
    configure(database, SQLITE_DBCONFIG_ENABLE_VIEW, 0);
    // A column name in double quotes that a table lacks is an error, never a text literal.
    configure(database, SQLITE_DBCONFIG_DQS_DML, 0);
    database.exec("PRAGMA trusted_schema=OFF");
    // What is deleted is overwritten, so that no deleted text stays readable in the file.
    database.exec("PRAGMA secure_delete=ON");
    return database;
}

bool tableExists(SQLite::Database& database, std::string_view table) {
    SQLite::Statement query(
        database, "SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND name = :name "
                  "COLLATE NOCASE");
    query.bind(":name", std::string(table));
    return query.executeStep();
}

} // namespace store
