#pragma once

#include "store/InPlace.h"
#include "store/StoreFiles.h"

#include <filesystem>

namespace SQLite {
class Database;
}

namespace store {

// Each function below that puts a file in place reports failure (StoreError) only while the
// file it replaces is unchanged. Once the new file is in place it returns normally; its result
// says whether the folder was flushed after the rename too (false: the new file may not yet
// survive a power cut, though nothing else is wrong).

// The complete reset: the seed over the user database, atomically. StoreError on failure, and
// then the old user database is whole. Also creates the user database when it is missing, and
// replaces whatever else stands in its place (a folder, a link).
InPlace masterResetData(const StoreFiles& files);

// Loads a file the user chose in place of the user database: what SQLite reads from the file
// (its log and journal taken into account, in one read transaction, the file never written) is
// copied into private storage, the acceptance test runs on that copy, its rows go into a new
// database of the application's own schema, and that database is renamed over the user
// database; the file keeps its version (the next start migrates it). StoreError: the acceptance
// test's kinds (NotADatabase also for a file larger than kMaxDataFileBytes or with more than
// kMaxLoadedDataBytes of data), Other for a chosen file that is missing, not a file or unreadable,
// InUse when another connection holds the user database, NoSpace or Io otherwise. A refusal
// leaves the user database unchanged.
InPlace loadUserDatabase(const StoreFiles& files, const std::filesystem::path& chosen);

// The same load from a database already open with the defensive settings (the contents of a
// protected copy, held in memory), from the acceptance test on.
InPlace loadUserDatabase(const StoreFiles& files, SQLite::Database& snapshot);

// Saves a byte-for-byte copy of the user database at the target, atomically; a failed save
// leaves an existing target whole and no partial file. The user database is only read (a hot
// journal left by a killed writer is rolled back first, so the copy is a whole database).
InPlace exportUserDatabase(const StoreFiles& files, const std::filesystem::path& target);

} // namespace store
