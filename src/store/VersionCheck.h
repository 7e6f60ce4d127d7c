#pragma once

#include "store/StoreFiles.h"

#include <string_view>

namespace store {

// The home page that older databases stored as a shipped website, and the one that replaces it.
inline constexpr std::string_view kOldDefaultAddress = "https://www.nhc.noaa.gov/";
inline constexpr std::string_view kNewDefaultAddress = "https://www.weather.gov/";
// The schema version this application writes.
inline constexpr double kCurrentVersion = 1.1;

// What the start-up version check did.
enum class VersionCheckResult {
    NoDatabase,     // no user database yet; nothing is created
    AlreadyCurrent, // at 1.1 or later; the file is untouched
    Migrated,       // brought to 1.1 (a missing version table is created first)
    Abandoned       // the file could not be checked; it is left as it was
};

// Checks the user database's schema version and migrates it to 1.1, all in one transaction, on
// its own connection, which it closes. Never throws: start-up goes on whatever happens.
VersionCheckResult versionCheck(const StoreFiles& files) noexcept;

} // namespace store
