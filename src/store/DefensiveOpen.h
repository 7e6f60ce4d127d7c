#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>

namespace store {

// Opens a database file with the settings every connection of the application uses: defensive
// mode on, triggers and views disabled, no double-quoted texts, schema untrusted (a loaded file may
// be hostile, and the application needs none of them). Never creates the file. Throws
// SQLite::Exception.
[[nodiscard]] SQLite::Database openDefensively(const std::filesystem::path& file, bool readOnly);

// Whether a table (not a view) of that name exists in the main schema.
[[nodiscard]] bool tableExists(SQLite::Database& database, std::string_view table);

} // namespace store
