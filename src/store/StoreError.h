#pragma once

#include <stdexcept>
#include <string>

namespace SQLite {
class Exception;
}

namespace store {

// The kinds of failure a screen can tell apart when the store reports one.
// NoSpace: the storage is full (a full disk or quota), so saving elsewhere may work.
// NoRoom: the user database holds as much as a data file may; nothing more can be added.
enum class ErrorKind { NotADatabase, Corrupt, MissingTable, InUse, Io, NoSpace, NoRoom, Other };

// Every failure the store reports; the store itself never shows or logs anything.
class StoreError : public std::runtime_error {
public:
    StoreError(ErrorKind kind, const std::string& what);
    // What went wrong, in the terms the screens act on.
    [[nodiscard]] ErrorKind kind() const noexcept { return m_kind; }

private:
    ErrorKind m_kind;
};

// The kind of an SQLite result code (primary or extended).
[[nodiscard]] ErrorKind errorKindOf(int sqliteResultCode) noexcept;

// Throws the StoreError of a failed system call: NoSpace for a full storage, Io otherwise.
[[noreturn]] void throwErrno(const std::string& step, int error);

// A StoreError for an SQLite failure, with the step that failed in front of SQLite's text.
[[nodiscard]] StoreError storeErrorFrom(const SQLite::Exception& failure, const std::string& step);

} // namespace store
