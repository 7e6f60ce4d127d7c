#pragma once

#include "store/Row.h"
#include "store/StoreFiles.h"
#include "store/TableSpec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace store {

class Connection;

// What getChecklist read back: every row as stored, and whether the table could be tidied.
struct ListRows {
    std::vector<Row> rows; // in row identifier order, each with its own identifier
    bool sorted = false;   // the sorted rebuild was done; false when it failed (full storage)
};

// The operations on one list table over an open connection. Rows are addressed by the
// identifier their Row carries; right after a sorted rebuild the row at list position i has the
// identifier i + 1, and after a failed one the identifiers may have gaps.
class ListTable {
public:
    // The connection and spec must outlive this object (specs come from listTables()).
    ListTable(Connection& connection, const TableSpec& spec, StoreFiles files);

    // Rebuilds the table in sort order (putting a copy left by an interrupted rebuild in place),
    // unless it already stands as a rebuild leaves it, and then writes nothing; whether that
    // worked or not, it reads every row back by column name in row identifier
    // order. A rebuild that fails leaves the table as it was. StoreError only when the rows
    // cannot be read.
    [[nodiscard]] ListRows getChecklist();
    // Replaces the table by the seed's copy in one transaction (reopening the user file if the
    // connection is closed), whatever stands in its place or in its copy's (a view, a table of
    // other columns, a left-over copy); the caller then calls getChecklist. StoreError on
    // failure, and then the table is as it was.
    void resetDB();
    // Inserts one row; values in the parameter order of its TableSpec. StoreError on failure;
    // NoRoom, and nothing written, when the user database would pass kMaxDataBytes.
    void insert(const std::vector<std::string>& values);
    // Updates the row with that identifier. StoreError on failure; NoRoom, and nothing
    // written, when a longer row would bring the user database past kMaxDataBytes.
    void update(std::int64_t rowId, const std::vector<std::string>& values);
    // Deletes the row with that identifier (its text overwritten in the file), then gives
    // freed space back (reclaimFreedSpace). StoreError if the delete fails; false if only the
    // space could not be given back. Either way the caller rebuilds afterwards, since a
    // rewrite of the file may renumber the rows.
    [[nodiscard]] bool deleteAndCompact(std::int64_t rowId);

    // The table this object works on.
    [[nodiscard]] const TableSpec& spec() const noexcept { return m_spec; }

private:
    // Whether the table now stands sorted; a failure leaves it as it was.
    [[nodiscard]] bool rebuildSorted() noexcept;
    // Whether the table stands as a rebuild leaves it: no copy left, rows in sort order.
    [[nodiscard]] bool standsSorted();
    void rebuildOrRepair();
    [[nodiscard]] std::vector<Row> reload();
    void ensureRoom(std::uintmax_t newBytes, std::optional<std::int64_t> replacedRow);
    void runWithValues(const std::string& sql, const std::vector<std::string>& values,
                       const std::string& step);

    Connection& m_connection;
    const TableSpec& m_spec;
    StoreFiles m_files;
};

} // namespace store
