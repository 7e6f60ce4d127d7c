#include "store/Connection.h"

#include "store/DatabaseFiles.h"
#include "store/DefensiveOpen.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Database.h>

#include <system_error>

namespace store {

Connection::Connection(std::unique_ptr<SQLite::Database> database)
    : m_database(std::move(database)) {}

Connection::Connection(Connection&& other) noexcept = default;
Connection& Connection::operator=(Connection&& other) noexcept = default;
Connection::~Connection() = default;

Connection Connection::openOrSeed(const StoreFiles& files) {
    std::error_code error;
    if (!std::filesystem::exists(files.userDatabase(), error) && !error) {
        // First use: the seed becomes the user database. Should its folder's flush fail, a
        // power cut can only take the fresh seed away, and the next open copies it again.
        static_cast<void>(masterResetData(files));
    }
    return openUser(files);
}

Connection Connection::openUser(const StoreFiles& files) {
    const std::filesystem::path file = files.userDatabase();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw StoreError(ErrorKind::Io,
                         "the user database " + fileNameOf(file) + " is missing or not a file");
    }
    try {
        return Connection(std::make_unique<SQLite::Database>(openDefensively(file, false)));
    } catch (const SQLite::Exception& failure) {
        throw storeErrorFrom(failure, "opening the user database");
    }
}

SQLite::Database& Connection::database() {
    if (!m_database) {
        throw StoreError(ErrorKind::Other, "the connection to the user database is closed");
    }
    return *m_database;
}

void Connection::close() noexcept {
    m_database.reset();
}

} // namespace store
