#include "store/ExtensionListTable.h"

#include "store/Compaction.h"
#include "store/Connection.h"
#include "store/DataLimits.h"
#include "store/ExtensionTables.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <stdexcept>
#include <utility>

namespace store {

namespace {
std::string joined(const std::vector<std::string>& parts, std::string_view separator,
                   std::string_view suffix = {}) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty())
            text += separator;
        text += part;
        text += suffix;
    }
    return text;
}

std::uintmax_t bytesOf(const std::vector<std::string>& values) {
    std::uintmax_t bytes = 0;
    for (const std::string& value : values)
        bytes += value.size();
    return bytes;
}
} // namespace

ExtensionListTable::ExtensionListTable(Connection& connection, std::string_view table,
                                       std::vector<std::string> editableColumns,
                                       std::string orderBy)
    : m_connection(connection), m_table(table), m_editableColumns(std::move(editableColumns)),
      m_orderBy(std::move(orderBy)) {
    for (std::string_view column : extensionTable(table).columns)
        if (column != "id")
            m_readColumns.emplace_back(column);
    try {
        createMissingExtensionTables(m_connection.database());
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "creating " + m_table);
    }
}

ListRows ExtensionListTable::getChecklist() {
    ListRows list;
    list.sorted = true;
    try {
        SQLite::Statement query(m_connection.database(),
                                "SELECT id, " + joined(m_readColumns, ", ") + " FROM main." +
                                    m_table + " ORDER BY " + m_orderBy);
        while (query.executeStep()) {
            Row row;
            row.rowId = query.getColumn(0).getInt64();
            row.columns = m_readColumns;
            for (int i = 1; i <= static_cast<int>(m_readColumns.size()); ++i)
                row.values.push_back(query.getColumn(i).getString());
            list.rows.push_back(std::move(row));
        }
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "reading " + m_table);
    }
    return list;
}

void ExtensionListTable::resetDB() {
    try {
        m_connection.database().exec("DELETE FROM main." + m_table);
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "resetting " + m_table);
    }
}

void ExtensionListTable::insert(const std::vector<std::string>& values) {
    ensureRoom(values, std::nullopt);
    std::vector<std::string> parameters(m_editableColumns.size(), "?");
    runWithValues("INSERT INTO main." + m_table + " (" + joined(m_editableColumns, ", ") +
                      ") VALUES (" + joined(parameters, ", ") + ")",
                  values, "adding to " + m_table);
}

void ExtensionListTable::update(std::int64_t rowId, const std::vector<std::string>& values) {
    ensureRoom(values, rowId);
    runWithValues("UPDATE main." + m_table + " SET " + joined(m_editableColumns, ", ", " = ?") +
                      " WHERE id = " + std::to_string(rowId),
                  values, "updating row " + std::to_string(rowId) + " of " + m_table);
}

bool ExtensionListTable::deleteAndCompact(std::int64_t rowId) {
    SQLite::Database& database = m_connection.database();
    try {
        SQLite::Statement remove(database, "DELETE FROM main." + m_table + " WHERE id = ?");
        remove.bind(1, static_cast<int64_t>(rowId));
        remove.exec();
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "deleting row " + std::to_string(rowId) + " of " + m_table);
    }
    return reclaimFreedSpace(database); // false: only space is not freed; the delete stands
}

void ExtensionListTable::ensureRoom(const std::vector<std::string>& values,
                                    std::optional<std::int64_t> replacedRow) {
    SQLite::Database& database = m_connection.database();
    try {
        std::uintmax_t replacedBytes = 0;
        if (replacedRow) {
            std::string sum = "SELECT 0";
            for (const std::string& column : m_editableColumns)
                sum += " + coalesce(length(CAST(" + column + " AS BLOB)), 0)";
            SQLite::Statement query(database, sum + " FROM main." + m_table + " WHERE id = ?");
            query.bind(1, static_cast<int64_t>(*replacedRow));
            if (query.executeStep())
                replacedBytes = static_cast<std::uintmax_t>(query.getColumn(0).getInt64());
        }
        ensureRoomForChange(database, bytesOf(values), replacedBytes);
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "measuring the room left in the user database");
    }
}

void ExtensionListTable::runWithValues(const std::string& sql,
                                       const std::vector<std::string>& values,
                                       const std::string& step) {
    if (values.size() != m_editableColumns.size())
        throw std::invalid_argument(step + ": expected " +
                                    std::to_string(m_editableColumns.size()) + " values, got " +
                                    std::to_string(values.size()));
    try {
        SQLite::Statement statement(m_connection.database(), sql);
        for (std::size_t i = 0; i < values.size(); ++i)
            statement.bind(static_cast<int>(i) + 1, values[i]);
        statement.exec();
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, step);
    }
}

} // namespace store
