#pragma once

#include <cstdint>

namespace SQLite {
class Database;
}

namespace store {

// The largest file accepted as a user database. Every file this application writes stays below
// it: the user database holds at most kMaxDataBytes, and a sorted rebuild, which holds one table
// twice until the next compaction, can at most double that.
inline constexpr std::uintmax_t kMaxDataFileBytes = std::uintmax_t{64} * 1024 * 1024;

// The most data (pages in use) the user database may hold: what the editor makes room for and
// what a loaded file may bring. Half the file limit less a margin for the schema's own pages.
inline constexpr std::uintmax_t kMaxDataBytes =
    kMaxDataFileBytes / 2 - std::uintmax_t{2} * 1024 * 1024;

// The most data a loaded file may bring. Every write measures the bytes of its values, not the
// pages they take, so the last write before the limit may leave the pages in use above
// kMaxDataBytes by its record headers and a split page or two; the margin keeps a file the
// application saved at its limit loadable.
inline constexpr std::uintmax_t kMaxLoadedDataBytes = kMaxDataBytes + std::uintmax_t{1024} * 1024;

// The bytes of the pages the database uses (its size without free pages). Throws
// SQLite::Exception.
[[nodiscard]] std::uintmax_t usedBytes(SQLite::Database& database);

// Refuses a change that would bring the data past kMaxDataBytes: StoreError (NoRoom) when the
// pages in use plus `addedBytes` would pass it. Throws SQLite::Exception when it cannot tell.
void ensureRoomFor(SQLite::Database& database, std::uintmax_t addedBytes);

// The same for a change that writes `addedBytes` in place of `replacedBytes`: a change that
// makes the data shorter is always allowed, since it frees room.
void ensureRoomForChange(SQLite::Database& database, std::uintmax_t addedBytes,
                         std::uintmax_t replacedBytes);

} // namespace store
