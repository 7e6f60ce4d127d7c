#pragma once

#include <filesystem>

namespace store {

// Writes into `snapshot` (a path in private storage where nothing is yet) the database that
// SQLite itself reads from the chosen file in place, its write-ahead log and a hot journal
// taken into account, all read in one read transaction, so that another program writing the
// file meanwhile can never tear it. The chosen file, its log and its journal are only read.
// StoreError: NotADatabase (not a database, or larger than kMaxDataFileBytes), Corrupt, InUse
// (a writer held it for longer than a moment), Other (missing, not a file, unreadable), NoSpace
// or Io (private storage could not take the copy), Changed (the file changed while it was read,
// twice: a program that writes it without SQLite's locks, as a copy or sync tool does).
void takeSnapshot(const std::filesystem::path& chosen, const std::filesystem::path& snapshot);

} // namespace store
