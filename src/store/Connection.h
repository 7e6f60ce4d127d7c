#pragma once

#include "store/StoreFiles.h"

#include <memory>

namespace SQLite {
class Database;
}

namespace store {

// One read-write connection to the user database, with the defensive settings; movable.
class Connection {
public:
    // Opens the user database, first copying the seed into place (atomically) when it is missing.
    [[nodiscard]] static Connection openOrSeed(const StoreFiles& files);
    // Opens the user database only; StoreError when it is missing.
    [[nodiscard]] static Connection openUser(const StoreFiles& files);

    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection();

    // The open database; StoreError once the connection is closed.
    [[nodiscard]] SQLite::Database& database();
    // Whether close() has not been called yet.
    [[nodiscard]] bool isOpen() const noexcept { return m_database != nullptr; }
    // Closes the connection (a screen that is deactivated gives up its connection).
    void close() noexcept;

private:
    explicit Connection(std::unique_ptr<SQLite::Database> database);
    std::unique_ptr<SQLite::Database> m_database;
};

} // namespace store
