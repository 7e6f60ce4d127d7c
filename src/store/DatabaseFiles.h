#pragma once

#include "store/StoreFiles.h"

#include <filesystem>

namespace store {

// The complete reset: the seed over the user database, atomically. StoreError on failure, and
// then the old user database is whole. Also creates the user database when it is missing.
void masterResetData(const StoreFiles& files);

// Puts another database file in place of the user database, atomically. StoreError: InUse when
// another connection holds the user database, Io otherwise. Run acceptanceTest on it first.
void replaceUserDatabase(const StoreFiles& files, const std::filesystem::path& source);

// Saves a byte-for-byte copy of the user database at the target, atomically; a failed save
// leaves an existing target whole and no partial file. The user database is only read (a hot
// journal left by a killed writer is rolled back first, so the copy is a whole database).
void exportUserDatabase(const StoreFiles& files, const std::filesystem::path& target);

} // namespace store
