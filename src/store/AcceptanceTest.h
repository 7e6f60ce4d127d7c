#pragma once

#include <cstdint>
#include <filesystem>

namespace store {

// The largest file accepted as a user database. A family's data is well under a megabyte; every
// rebuild reads the whole table, and an oversized file would make each change take seconds.
inline constexpr std::uintmax_t kMaxDataFileBytes = 8 * 1024 * 1024;

// Whether a file may be loaded as the user database, opened read-only with the defensive
// settings: at most kMaxDataFileBytes; it passes SQLite's quick check; its text encoding is
// UTF-8; it holds the ten tables, each with exactly its columns (names and order), as plain
// tables with row identifiers, and no other object (no view, trigger, index or virtual table);
// and its picture columns hold only the application's own picture paths. StoreError on
// refusal: MissingTable (also a list table that is a view), NotADatabase (not a database file,
// or not one the screens can use), Corrupt, InUse, or Other.
void acceptanceTest(const std::filesystem::path& candidate);

} // namespace store
