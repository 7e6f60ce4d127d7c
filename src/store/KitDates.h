#pragma once

#include <SQLiteCpp/Database.h>

#include <map>
#include <string>
#include <vector>

namespace store {

// The replace-by dates of checklist items (table kitdates), keyed by the item's description.
// Every function first creates the extension tables when the file has none yet (a file loaded a
// moment ago), and throws SQLite::Exception on failure.

// Whether the file has the kit's tables (kitdates, household, appstate) yet. A file from before
// them gets them when it is migrated or when the kit first keeps something; until then reading
// leaves the file as it was.
[[nodiscard]] bool hasKitTables(SQLite::Database& database);

// Every item's date as YYYY-MM-DD, by description.
[[nodiscard]] std::map<std::string, std::string> readKitDates(SQLite::Database& database);
// The dates of items that are on the checklist now, soonest first (a loaded file may carry
// dates of items it no longer lists).
[[nodiscard]] std::vector<std::string> readListedKitDates(SQLite::Database& database);
// Sets the item's date, replacing an earlier one. StoreError (NoRoom), and nothing written,
// when the user database would pass kMaxDataBytes.
void writeKitDate(SQLite::Database& database, const std::string& description,
                  const std::string& replaceBy);
// Removes the item's date, if it has one.
void removeKitDate(SQLite::Database& database, const std::string& description);
// Moves a date to the item's new description (an edit of its text); replaces a date the new
// text already had. Nothing happens when the old description has no date.
void renameKitDate(SQLite::Database& database, const std::string& from, const std::string& to);

} // namespace store
