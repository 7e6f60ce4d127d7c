#include "store/AcceptanceTest.h"

#include "store/DefensiveOpen.h"
#include "store/PicturePaths.h"
#include "store/StoreError.h"
#include "store/TableSpec.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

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

[[noreturn]] void unusable(const std::string& why) {
    throw StoreError(ErrorKind::NotADatabase, "not a data file of this application: " + why);
}

bool isAcceptanceTable(std::string_view name) {
    const std::vector<std::string_view>& tables = acceptanceTables();
    return std::find(tables.begin(), tables.end(), name) != tables.end();
}

// Every later write converts to the file's encoding; the screens write UTF-8 only.
void checkEncoding(SQLite::Database& database) {
    SQLite::Statement encoding(database, "PRAGMA main.encoding");
    if (!encoding.executeStep() || encoding.getColumn(0).getString() != "UTF-8") {
        unusable("its text encoding is not UTF-8");
    }
}

// A saved file holds the ten tables and nothing else. A view or trigger would be checked again
// by every rename of a rebuild (and one whose table is gone makes each rebuild fail), an object
// named like a rebuild's copy blocks the rebuild, and a virtual table runs code of its module.
void checkObjects(SQLite::Database& database) {
    SQLite::Statement objects(database, "SELECT type, name, sql FROM main.sqlite_schema");
    while (objects.executeStep()) {
        const std::string type = objects.getColumn(0).getString();
        const std::string name = objects.getColumn(1).getString();
        const std::string sql = objects.getColumn(2).getString();
        if (type != "table" || !isAcceptanceTable(name)) {
            unusable("it holds the " + type + " " + name);
        }
        if (sql.rfind("CREATE TABLE", 0) != 0) {
            unusable("its table " + name + " is not a plain table");
        }
    }
}

// The columns, by name and in order, as the screens read and the inserts write them; a table
// without row identifiers or a strict one would refuse the application's own statements.
void checkTable(SQLite::Database& database, std::string_view table) {
    SQLite::Statement kind(database, "PRAGMA main.table_list(\"" + std::string(table) + "\")");
    if (!kind.executeStep() || kind.getColumn("type").getString() != "table" ||
        kind.getColumn("wr").getInt() != 0 || kind.getColumn("strict").getInt() != 0) {
        unusable("its table " + std::string(table) + " is not a plain table with row identifiers");
    }
    SQLite::Statement columns(database, "PRAGMA main.table_xinfo(\"" + std::string(table) + "\")");
    std::vector<std::string> found;
    while (columns.executeStep()) {
        if (columns.getColumn("hidden").getInt() != 0) {
            unusable("its table " + std::string(table) + " has a hidden or generated column");
        }
        found.push_back(columns.getColumn("name").getString());
    }
    const std::vector<std::string_view> expected = tableColumns(table);
    if (!std::equal(found.begin(), found.end(), expected.begin(), expected.end())) {
        unusable("its table " + std::string(table) + " has other columns");
    }
}

// A picture path is opened as a file when its row is shown: only the application's own are
// allowed, as text.
void checkPictures(SQLite::Database& database, const TableSpec& spec) {
    if (spec.pictureColumn.empty()) {
        return;
    }
    const std::string column(spec.pictureColumn);
    std::string allowed;
    for (std::string_view path : ownPicturePaths()) {
        allowed += (allowed.empty() ? "'" : ", '") + std::string(path) + "'";
    }
    SQLite::Statement strangers(database, "SELECT 1 FROM main." + std::string(spec.name) +
                                              " WHERE typeof(" + column + ") <> 'text' OR " +
                                              column + " NOT IN (" + allowed + ") LIMIT 1");
    if (strangers.executeStep()) {
        unusable("its table " + std::string(spec.name) + " names a picture it does not ship with");
    }
}

} // namespace

void acceptanceTest(const std::filesystem::path& candidate) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) {
        throw StoreError(ErrorKind::Other, candidate.string() + " is missing or not a file");
    }
    const std::uintmax_t size = std::filesystem::file_size(candidate, error);
    if (error || size > kMaxDataFileBytes) {
        throw StoreError(ErrorKind::NotADatabase,
                         candidate.string() + " is larger than a data file may be");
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
    try {
        checkEncoding(*database);
        checkObjects(*database);
        for (std::string_view table : acceptanceTables()) {
            checkTable(*database, table);
        }
        for (const TableSpec& spec : listTables()) {
            checkPictures(*database, spec);
        }
    } catch (const SQLite::Exception& failure) {
        throw refusal(failure, "checking the tables of " + candidate.string());
    }
}

} // namespace store
