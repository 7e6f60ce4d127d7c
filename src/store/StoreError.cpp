#include "store/StoreError.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace store {

StoreError::StoreError(ErrorKind kind, const std::string& step)
    : std::runtime_error(std::string(errorKindName(kind)) + ": " + step), m_kind(kind),
      m_step(step) {}

const char* errorKindName(ErrorKind kind) noexcept {
    switch (kind) {
    case ErrorKind::NotADatabase:
        return "not a database";
    case ErrorKind::Corrupt:
        return "corrupt";
    case ErrorKind::MissingTable:
        return "missing table";
    case ErrorKind::InUse:
        return "in use";
    case ErrorKind::Io:
        return "file system";
    case ErrorKind::NoSpace:
        return "no space";
    case ErrorKind::NoRoom:
        return "no room";
    case ErrorKind::Changed:
        return "changed while read";
    case ErrorKind::Other:
        break;
    }
    return "other";
}

std::string fileNameOf(const std::filesystem::path& file) {
    // "x/" names the folder x: its last part is still a name, not a path.
    const std::filesystem::path name =
        file.filename().empty() ? file.parent_path().filename() : file.filename();
    return name.string();
}

ErrorKind errorKindOf(int sqliteResultCode) noexcept {
    switch (sqliteResultCode & 0xff) {
    case SQLITE_NOTADB:
        return ErrorKind::NotADatabase;
    case SQLITE_CORRUPT:
        return ErrorKind::Corrupt;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorKind::InUse;
    case SQLITE_FULL:
        return ErrorKind::NoSpace;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return ErrorKind::Io;
    default:
        return ErrorKind::Other;
    }
}

void throwErrno(const std::string& step, int error) {
    const bool full = error == ENOSPC || error == EDQUOT;
    throw StoreError(full ? ErrorKind::NoSpace : ErrorKind::Io, step + ": " + std::strerror(error));
}

StoreError storeErrorFrom(const SQLite::Exception& failure, const std::string& step) {
    // The extended code is the more precise one; SQLiteCpp leaves it -1 for its own errors.
    const int code = failure.getExtendedErrorCode() >= 0 ? failure.getExtendedErrorCode()
                                                         : failure.getErrorCode();
    return {errorKindOf(code), step + ": " + failure.what()};
}

} // namespace store
