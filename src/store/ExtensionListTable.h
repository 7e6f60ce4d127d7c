#pragma once

#include "store/ListTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {

class Connection;

// The record list operations on a schema 1.2 table: the same calls as ListTable, but the rows
// carry their own `id`, are read in the table's ORDER BY instead of being rebuilt, and a reset
// deletes them (these tables ship no rows).
class ExtensionListTable {
public:
    // `editableColumns` are the columns an insert or update binds, in that order; `orderBy` is
    // the ORDER BY clause the list is read in. Creates the 1.2 tables when the file has none yet
    // (a file loaded a moment ago). The connection must outlive this object. StoreError.
    ExtensionListTable(Connection& connection, std::string_view table,
                       std::vector<std::string> editableColumns, std::string orderBy);

    // Every row in order, each value of every column but `id` by name; always sorted.
    [[nodiscard]] ListRows getChecklist();
    // Deletes every row. StoreError on failure, and then the table is as it was.
    void resetDB();
    // Inserts one row; values in the order of the editable columns. StoreError on failure;
    // NoRoom, and nothing written, when the user database would pass kMaxDataBytes.
    void insert(const std::vector<std::string>& values);
    // Updates the editable columns of the row with that `id`. StoreError on failure; NoRoom,
    // and nothing written, when a longer row would bring the user database past kMaxDataBytes.
    void update(std::int64_t rowId, const std::vector<std::string>& values);
    // Deletes the row with that `id` (its text overwritten in the file), then gives freed space
    // back (reclaimFreedSpace). StoreError if the delete fails; false if only the space could
    // not be given back.
    [[nodiscard]] bool deleteAndCompact(std::int64_t rowId);

private:
    void ensureRoom(const std::vector<std::string>& values, std::optional<std::int64_t> replacedRow);
    void runWithValues(const std::string& sql, const std::vector<std::string>& values,
                       const std::string& step);

    Connection& m_connection;
    std::string m_table;
    std::vector<std::string> m_editableColumns;
    std::vector<std::string> m_readColumns; // every column but `id`, in stored order
    std::string m_orderBy;
};

} // namespace store
