#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace SQLite {
class Exception;
}

namespace store {

// The kinds of failure a screen can tell apart when the store reports one.
// NoSpace: the storage is full (a full disk or quota), so saving elsewhere may work.
// NoRoom: the user database holds as much as a data file may; nothing more can be added.
// Changed: a file being loaded changed while it was read (a copy or sync tool writing it).
enum class ErrorKind {
    NotADatabase,
    Corrupt,
    MissingTable,
    InUse,
    Io,
    NoSpace,
    NoRoom,
    Changed,
    Other
};

// Every failure the store reports; the store itself never shows or logs anything. Its what()
// is fit for a log as it is: the kind, then the step that failed, naming a file by its name
// alone (fileNameOf), never a folder, and no row's values.
class StoreError : public std::runtime_error {
public:
    StoreError(ErrorKind kind, const std::string& step);
    // What went wrong, in the terms the screens act on.
    [[nodiscard]] ErrorKind kind() const noexcept { return m_kind; }
    // The step that failed and why, without the kind in front.
    [[nodiscard]] const std::string& step() const noexcept { return m_step; }

private:
    ErrorKind m_kind;
    std::string m_step;
};

// A kind in a few words, for logs.
[[nodiscard]] const char* errorKindName(ErrorKind kind) noexcept;

// How a failure names a file: its name alone, so that no folder of the user's reaches a log.
[[nodiscard]] std::string fileNameOf(const std::filesystem::path& file);

// The kind of an SQLite result code (primary or extended).
[[nodiscard]] ErrorKind errorKindOf(int sqliteResultCode) noexcept;

// Throws the StoreError of a failed system call: NoSpace for a full storage, Io otherwise.
[[noreturn]] void throwErrno(const std::string& step, int error);

// A StoreError for an SQLite failure, with the step that failed in front of SQLite's text.
[[nodiscard]] StoreError storeErrorFrom(const SQLite::Exception& failure, const std::string& step);

} // namespace store
