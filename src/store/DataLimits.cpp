#include "store/DataLimits.h"

#include "store/StoreError.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

namespace store {

namespace {

std::uintmax_t pragmaNumber(SQLite::Database& database, const char* pragma) {
    SQLite::Statement query(database, std::string("PRAGMA main.") + pragma);
    return query.executeStep() ? static_cast<std::uintmax_t>(query.getColumn(0).getInt64()) : 0;
}

} // namespace

std::uintmax_t usedBytes(SQLite::Database& database) {
    const std::uintmax_t pages = pragmaNumber(database, "page_count");
    const std::uintmax_t freePages = pragmaNumber(database, "freelist_count");
    return (pages > freePages ? pages - freePages : 0) * pragmaNumber(database, "page_size");
}

void ensureRoomFor(SQLite::Database& database, std::uintmax_t addedBytes) {
    if (usedBytes(database) + addedBytes > kMaxDataBytes) {
        throw StoreError(ErrorKind::NoRoom, "the user database has no room for " +
                                                std::to_string(addedBytes) + " more bytes");
    }
}

void ensureRoomForChange(SQLite::Database& database, std::uintmax_t addedBytes,
                         std::uintmax_t replacedBytes) {
    if (addedBytes > replacedBytes) {
        ensureRoomFor(database, addedBytes - replacedBytes);
    }
}

} // namespace store
