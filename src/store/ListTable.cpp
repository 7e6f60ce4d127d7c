#include "store/ListTable.h"

#include "store/Connection.h"
#include "store/DefensiveOpen.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace store {

namespace {

// A read-only URI for a file, so that attaching the seed can never write or create it.
std::string readOnlyUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '-' || c == '_' ||
                           c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?mode=ro";
}

// Detaches the seed when the reset ends, whether it succeeded or not, so the next can attach.
class SeedAttachment {
public:
    SeedAttachment(SQLite::Database& database, const std::filesystem::path& seed)
        : database_(database) {
        SQLite::Statement attach(database, "ATTACH DATABASE :seedFile AS originalDB");
        attach.bind(":seedFile", readOnlyUri(seed));
        attach.exec();
    }
    SeedAttachment(const SeedAttachment&) = delete;
    SeedAttachment& operator=(const SeedAttachment&) = delete;
    ~SeedAttachment() {
        if (attached_) {
            try {
                database_.exec("DETACH DATABASE originalDB");
            } catch (const SQLite::Exception&) {
                // Already reporting the failure that ended the reset.
            }
        }
    }
    // Detaches now, reporting a failure.
    void detach() {
        attached_ = false;
        database_.exec("DETACH DATABASE originalDB");
    }

private:
    SQLite::Database& database_;
    bool attached_ = true;
};

} // namespace

ListTable::ListTable(Connection& connection, const TableSpec& spec, const StoreFiles& files)
    : connection_(connection), spec_(spec), files_(files) {}

std::vector<Row> ListTable::getChecklist() {
    rebuildSorted();
    return reload();
}

void ListTable::rebuildSorted() {
    SQLite::Database& database = connection_.database();
    const std::string table(spec_.name);
    const std::string copy(spec_.copyName);
    std::optional<StoreError> failure;
    try {
        // One transaction: a failure at any of the three steps leaves the table as it was.
        SQLite::Transaction transaction(database);
        database.exec("CREATE TABLE " + copy + " AS SELECT * FROM " + table + " " +
                      std::string(spec_.sortClause));
        database.exec("DROP TABLE IF EXISTS " + table);
        database.exec("ALTER TABLE " + copy + " RENAME TO " + table);
        transaction.commit();
        return;
    } catch (const SQLite::Exception& e) {
        failure = storeErrorFrom(e, "sorting " + table);
    }
    // A copy left by an interrupted rebuild makes the first step fail; it holds the rows
    // sorted, so it takes the table's place. Without a copy, dropping the table would lose it.
    bool copyLeftBehind = false;
    try {
        copyLeftBehind = tableExists(database, copy);
    } catch (const SQLite::Exception&) {
        throw *failure;
    }
    if (!copyLeftBehind) {
        throw *failure;
    }
    try {
        SQLite::Transaction transaction(database);
        database.exec("DROP TABLE IF EXISTS " + table);
        database.exec("ALTER TABLE " + copy + " RENAME TO " + table);
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "putting " + copy + " in place of " + table);
    }
}

std::vector<Row> ListTable::reload() {
    try {
        SQLite::Statement query(connection_.database(), "SELECT * FROM " + std::string(spec_.name));
        std::vector<std::string> columns;
        const int columnCount = query.getColumnCount();
        columns.reserve(static_cast<std::size_t>(columnCount));
        for (int i = 0; i < columnCount; ++i) {
            columns.emplace_back(query.getColumnName(i));
        }
        std::vector<Row> rows;
        while (query.executeStep()) {
            Row row{columns, {}};
            row.values.reserve(columns.size());
            for (int i = 0; i < columnCount; ++i) {
                row.values.emplace_back(query.getColumn(i).getText());
            }
            rows.push_back(std::move(row));
        }
        return rows;
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "reading " + std::string(spec_.name));
    }
}

void ListTable::resetDB() {
    if (!connection_.isOpen()) {
        connection_ = Connection::openUser(files_);
    }
    SQLite::Database& database = connection_.database();
    const std::string table(spec_.name);
    try {
        SeedAttachment seed(database, files_.seedDatabase());
        {
            // One transaction: the table is never left missing between the drop and the create.
            SQLite::Transaction transaction(database);
            database.exec("DROP TABLE IF EXISTS " + table);
            database.exec("CREATE TABLE " + table + " AS SELECT * FROM originalDB." + table);
            transaction.commit();
        }
        seed.detach();
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "resetting " + table + " from the seed");
    }
}

void ListTable::insert(const std::vector<std::string>& values) {
    runWithValues(std::string(spec_.insertSql), values, "adding to " + std::string(spec_.name));
}

void ListTable::update(int rowId, const std::vector<std::string>& values) {
    runWithValues(std::string(spec_.updateSql) + std::to_string(rowId), values,
                  "changing row " + std::to_string(rowId) + " of " + std::string(spec_.name));
}

bool ListTable::deleteAndCompact(int rowId) {
    SQLite::Database& database = connection_.database();
    try {
        database.exec(std::string(spec_.deleteSql) + std::to_string(rowId));
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "deleting row " + std::to_string(rowId) + " of " +
                                    std::string(spec_.name));
    }
    try {
        database.exec("VACUUM");
        return true;
    } catch (const SQLite::Exception&) {
        return false; // only space is not freed; the delete stands
    }
}

void ListTable::runWithValues(const std::string& sql, const std::vector<std::string>& values,
                              const std::string& step) {
    if (values.size() != spec_.parameters.size()) {
        throw std::invalid_argument(step + ": expected " + std::to_string(spec_.parameters.size()) +
                                    " values, got " + std::to_string(values.size()));
    }
    try {
        SQLite::Statement statement(connection_.database(), sql);
        for (std::size_t i = 0; i < values.size(); ++i) {
            statement.bind(std::string(spec_.parameters[i]), values[i]);
        }
        statement.exec();
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, step);
    }
}

} // namespace store
