#include "store/SchemaImport.h"

#include "store/DataLimits.h"
#include "store/DefensiveOpen.h"
#include "store/ExtensionTables.h"
#include "store/HouseholdTable.h"
#include "store/StoreError.h"
#include "store/TableSpec.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

namespace store {

namespace {

std::string columnList(const std::vector<std::string_view>& columns) {
    std::string list;
    for (std::string_view column : columns) {
        list += (list.empty() ? "\"" : ", \"") + std::string(column) + "\"";
    }
    return list;
}

// One prepared statement of the raw interface: the values are copied with their own types,
// which the wrapper's statements cannot hand from one statement to another.
class RawStatement {
public:
    RawStatement(SQLite::Database& database, const std::string& sql) : m_database(database) {
        const int rc =
            sqlite3_prepare_v2(database.getHandle(), sql.c_str(), -1, &m_statement, nullptr);
        if (rc != SQLITE_OK) {
            throw SQLite::Exception(database.getHandle(), rc);
        }
    }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
    ~RawStatement() { sqlite3_finalize(m_statement); }

    [[nodiscard]] sqlite3_stmt* get() const noexcept { return m_statement; }
    // Whether a row came; throws on failure.
    bool step() {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            throw SQLite::Exception(m_database.getHandle(), rc);
        }
        return false;
    }

private:
    SQLite::Database& m_database;
    sqlite3_stmt* m_statement = nullptr;
};

// Copies every row of one table, each value with its own type (our declared types then apply),
// in row identifier order.
void copyTable(SQLite::Database& from, SQLite::Database& into, std::string_view table,
               const std::vector<std::string_view>& columns) {
    const std::string names = columnList(columns);
    into.exec("DELETE FROM main.\"" + std::string(table) + "\"");
    RawStatement read(from, "SELECT " + names + " FROM main.\"" + std::string(table) +
                                "\" ORDER BY ROWID");
    std::string placeholders;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        placeholders += i == 0 ? "?" : ", ?";
    }
    RawStatement write(into, "INSERT INTO main.\"" + std::string(table) + "\" (" + names +
                                 ") VALUES (" + placeholders + ")");
    const int count = static_cast<int>(columns.size());
    while (read.step()) {
        for (int i = 0; i < count; ++i) {
            const int rc =
                sqlite3_bind_value(write.get(), i + 1, sqlite3_column_value(read.get(), i));
            if (rc != SQLITE_OK) {
                throw SQLite::Exception(into.getHandle(), rc);
            }
        }
        (void)write.step();
        sqlite3_reset(write.get());
    }
}

// A value that is not text in a column of ours that holds text (a picture, a name, a number to
// dial) comes from a file that is not one of ours; every screen reads those columns as text.
void refuseBlobsInTextColumns(SQLite::Database& into, std::string_view table) {
    std::vector<std::string> textColumns;
    {
        SQLite::Statement columns(into, "PRAGMA main.table_info(\"" + std::string(table) + "\")");
        while (columns.executeStep()) {
            if (columns.getColumn("type").getString() == "TEXT") {
                textColumns.push_back(columns.getColumn("name").getString());
            }
        }
    }
    for (const std::string& column : textColumns) {
        SQLite::Statement blobs(into, "SELECT 1 FROM main.\"" + std::string(table) +
                                          "\" WHERE typeof(\"" + column + "\") = 'blob' LIMIT 1");
        if (blobs.executeStep()) {
            throw StoreError(ErrorKind::NotADatabase, "the column " + column + " of " +
                                                          std::string(table) +
                                                          " holds binary data, not text");
        }
    }
}

// Counts that are not whole numbers within bounds would give the kit meaningless amounts.
void refuseHouseholdOutOfBounds(SQLite::Database& into) {
    if (!tableExists(into, "household")) {
        return;
    }
    auto count = [](const char* column, std::int64_t low, std::int64_t high) {
        return std::string("typeof(") + column + ") <> 'integer' OR " + column + " NOT BETWEEN " +
               std::to_string(low) + " AND " + std::to_string(high);
    };
    SQLite::Statement strangers(
        into, "SELECT 1 FROM main.household WHERE " + count("adults", 0, kMaxHouseholdCount) +
                  " OR " + count("children", 0, kMaxHouseholdCount) + " OR " +
                  count("infants", 0, kMaxHouseholdCount) + " OR " +
                  count("pets", 0, kMaxHouseholdCount) + " OR " +
                  count("days", kMinHouseholdDays, kMaxHouseholdDays) + " LIMIT 1");
    if (strangers.executeStep()) {
        throw StoreError(ErrorKind::NotADatabase, "the household's counts are out of bounds");
    }
}

// A row that our constraints or types refuse comes from a file that is not one of ours.
StoreError importFailure(const SQLite::Exception& failure) {
    const int primary = failure.getErrorCode() & 0xff;
    if (primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_TOOBIG) {
        return {ErrorKind::NotADatabase,
                std::string("a row does not fit the application's tables: ") + failure.what()};
    }
    return storeErrorFrom(failure, "importing the chosen file");
}

} // namespace

void importRows(const std::filesystem::path& snapshot, const std::filesystem::path& ours) {
    try {
        SQLite::Database from = openDefensively(snapshot, true);
        importRows(from, ours);
    } catch (const SQLite::Exception& failure) {
        throw importFailure(failure);
    }
}

void importRows(SQLite::Database& from, const std::filesystem::path& ours) {
    try {
        SQLite::Database into = openDefensively(ours, false);
        SQLite::Transaction transaction(into);
        for (std::string_view table : acceptanceTables()) {
            copyTable(from, into, table, tableColumns(table));
            refuseBlobsInTextColumns(into, table);
        }
        for (const ExtensionTable& table : extensionTables()) {
            if (tableExists(from, table.name)) {
                copyTable(from, into, table.name, table.columns);
                refuseBlobsInTextColumns(into, table.name);
            } else {
                into.exec("DROP TABLE IF EXISTS main." + std::string(table.name));
            }
        }
        refuseHouseholdOutOfBounds(into);
        if (usedBytes(into) > kMaxLoadedDataBytes) {
            throw StoreError(ErrorKind::NotADatabase,
                             "the chosen file holds more data than a data file may");
        }
        transaction.commit();
    } catch (const SQLite::Exception& failure) {
        throw importFailure(failure);
    }
}

} // namespace store
