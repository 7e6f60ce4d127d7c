#include "store/AcceptanceTest.h"

#include "store/DefensiveOpen.h"
#include "store/StoreError.h"
#include "store/TableSpec.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <system_error>

namespace store {

namespace {

// Sorts a failure into the kinds the load screen tells apart; file system errors are "other".
StoreError refusal(const SQLite::Exception& failure, const std::string& step) {
    StoreError error = storeErrorFrom(failure, step);
    if (error.kind() == ErrorKind::Io) {
        return {ErrorKind::Other, error.what()};
    }
    return error;
}

void quickCheck(SQLite::Database& database) {
    SQLite::Statement check(database, "PRAGMA quick_check");
    if (!check.executeStep()) {
        throw StoreError(ErrorKind::Corrupt, "the quick check gave no result");
    }
    const std::string verdict = check.getColumn(0).getString();
    if (verdict != "ok") {
        throw StoreError(ErrorKind::Corrupt, "the quick check failed: " + verdict);
    }
}

} // namespace

void acceptanceTest(const std::filesystem::path& candidate) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) {
        throw StoreError(ErrorKind::Other, candidate.string() + " is missing or not a file");
    }
    std::optional<SQLite::Database> database;
    try {
        database.emplace(openDefensively(candidate, true));
        quickCheck(*database);
    } catch (const SQLite::Exception& failure) {
        throw refusal(failure, "checking " + candidate.string());
    }
    for (std::string_view table : acceptanceTables()) {
        try {
            SQLite::Statement probe(*database, "SELECT 1 FROM " + std::string(table));
            (void)probe.executeStep();
        } catch (const SQLite::Exception& failure) {
            // A plain SQL error here is a table that is missing (or is a view, which the
            // connection refuses to read).
            if ((failure.getErrorCode() & 0xff) == SQLITE_ERROR) {
                throw StoreError(ErrorKind::MissingTable,
                                 "no table " + std::string(table) + ": " + failure.what());
            }
            throw refusal(failure, "reading " + std::string(table));
        }
    }
}

} // namespace store
