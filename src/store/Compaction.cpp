// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#include "store/Compaction.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <cstdint>

namespace store {

namespace {

// Pages given back by one call: a megabyte of 4 KiB pages, a few milliseconds at most.
constexpr std::int64_t kPagesPerCall = 256;
// A file that does not reclaim incrementally is rewritten only once this much of it is free
// (a megabyte, and a quarter of the file).
constexpr std::int64_t kFreePagesForARewrite = 256;
constexpr std::int64_t kFreeShareForARewrite = 4; // a quarter of its pages

constexpr int kIncremental = 2; // PRAGMA auto_vacuum's value for incremental

std::int64_t pragmaNumber(SQLite::Database& database, const char* pragma) {
    return database.execAndGet(std::string("PRAGMA main.") + pragma).getInt64();
}

} // namespace

bool reclaimFreedSpace(SQLite::Database& database) noexcept {
    try {
        if (pragmaNumber(database, "auto_vacuum") == kIncremental) {
            database.exec("PRAGMA main.incremental_vacuum(" + std::to_string(kPagesPerCall) + ")");
            return true;
        }
        const std::int64_t freePages = pragmaNumber(database, "freelist_count");
        const std::int64_t pages = pragmaNumber(database, "page_count");
        if (freePages >= kFreePagesForARewrite && freePages * kFreeShareForARewrite >= pages) {
            database.exec("PRAGMA main.auto_vacuum = INCREMENTAL");
            database.exec("VACUUM");
        }
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace store
