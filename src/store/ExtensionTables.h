#pragma once

#include <SQLiteCpp/Database.h>

#include <string_view>
#include <vector>

namespace store {

// The schema version that holds the extension tables below beside the ten list tables.
inline constexpr double kExtensionTablesVersion = 1.2;

// A table added by schema 1.2. Unlike the ten list tables it carries its own key and
// constraints, and its lists sort with ORDER BY when read instead of being rebuilt.
struct ExtensionTable {
    std::string_view name;
    std::string_view createSql;            // CREATE TABLE IF NOT EXISTS main.<name> (...)
    std::vector<std::string_view> columns; // names in order, as stored
};

// The 1.2 tables, in the order they are created:
//   fpcontacts  family contacts: name, mobile phone, relation, out-of-area flag, second phone
//   kitdates    replace-by dates of checklist items, keyed by the item's description
//   household   who the kit is for: one row (id 1) with the head counts and the days
//   appstate    dates and settings the application keeps, as key/value texts
[[nodiscard]] const std::vector<ExtensionTable>& extensionTables();

// The extension table of that name; std::out_of_range for any other name.
[[nodiscard]] const ExtensionTable& extensionTable(std::string_view name);

// Creates every extension table that is missing from the main schema of the connection; the
// ones present are left as they are. For a screen that needs one before the start-up
// migration has run on the file (a file loaded a moment ago). Throws SQLite::Exception.
void createMissingExtensionTables(SQLite::Database& database);

// An extension table's own reset: deletes all its rows (none of them ship with the seed),
// creating the table first when the file lacks it. std::out_of_range for a name that is not an
// extension table. Throws SQLite::Exception.
void resetExtensionTable(SQLite::Database& database, std::string_view name);

} // namespace store
