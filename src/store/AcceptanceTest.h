#pragma once

#include <filesystem>

namespace store {

// Whether a file may be loaded as the user database: opened read-only with the defensive
// settings, it must pass SQLite's quick check and hold the ten tables. StoreError on refusal:
// NotADatabase, Corrupt, MissingTable (also a list table that is a view), InUse, or Other.
void acceptanceTest(const std::filesystem::path& candidate);

} // namespace store
