#pragma once

#include <filesystem>

namespace SQLite {
class Database;
}

namespace store {

// Fills `ours`, a fresh copy of the seed (the application's own schema), with the rows of
// `snapshot`, a file that passed the acceptance test: every row of the ten tables and of the
// extension tables it has, in the order it holds them, each column matched by name without
// regard to case; the seed's own rows are replaced, the version row included, and an extension
// table the snapshot lacks is dropped, so that the result has the shape of its version. Nothing
// of the snapshot's own (declared types, constraints, collations, triggers, indexes, encoding,
// statistics) comes along. One transaction: on failure `ours` holds no part of the import.
// StoreError: NotADatabase (a row our schema cannot hold, or more than kMaxLoadedDataBytes of data),
// NoSpace, Io or Other.
void importRows(const std::filesystem::path& snapshot, const std::filesystem::path& ours);

// The same from a database already open with the defensive settings (a copy held in memory).
void importRows(SQLite::Database& snapshot, const std::filesystem::path& ours);

} // namespace store
