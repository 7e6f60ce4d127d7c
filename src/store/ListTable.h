#pragma once

#include "store/Row.h"
#include "store/StoreFiles.h"
#include "store/TableSpec.h"

#include <string>
#include <vector>

namespace store {

class Connection;

// The operations on one list table over an open connection. Every change is to be followed by
// getChecklist, after which the row at list position i has the row identifier i + 1.
class ListTable {
public:
    // The connection and spec must outlive this object (specs come from listTables()).
    ListTable(Connection& connection, const TableSpec& spec, const StoreFiles& files);

    // Rebuilds the table in sort order (putting a copy left by an interrupted rebuild in place)
    // and reads it back in row identifier order. StoreError when the table cannot be rebuilt,
    // repaired or read; the table is then as it was.
    [[nodiscard]] std::vector<Row> getChecklist();
    // Replaces the table by the seed's copy in one transaction (reopening the user file if the
    // connection is closed); the caller then calls getChecklist. StoreError on failure, and
    // then the table is as it was.
    void resetDB();
    // Inserts one row; values in the parameter order of its TableSpec. StoreError on failure.
    void insert(const std::vector<std::string>& values);
    // Updates the row with that identifier. StoreError on failure.
    void update(int rowId, const std::vector<std::string>& values);
    // Deletes the row with that identifier, then compacts the file. StoreError if the delete
    // fails; false if only the compaction failed. Either way the caller rebuilds afterwards,
    // since compaction may renumber the rows.
    [[nodiscard]] bool deleteAndCompact(int rowId);

    // The table this object works on.
    [[nodiscard]] const TableSpec& spec() const noexcept { return spec_; }

private:
    void rebuildSorted();
    [[nodiscard]] std::vector<Row> reload();
    void runWithValues(const std::string& sql, const std::vector<std::string>& values,
                       const std::string& step);

    Connection& connection_;
    const TableSpec& spec_;
    StoreFiles files_;
};

} // namespace store
