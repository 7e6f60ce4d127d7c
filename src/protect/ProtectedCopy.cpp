#include "protect/ProtectedCopy.h"

#include "protect/ProtectError.h"
#include "store/AtomicCopy.h"
#include "store/DataLimits.h"
#include "store/DatabaseFiles.h"
#include "store/DefensiveOpen.h"
#include "store/StoreError.h"
#include "store/Temporaries.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

namespace protect {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInMemory = ":memory:";

// A connection whose main database is `bytes` itself: SQLite reads and writes the buffer in
// place and never reallocates it (no copy is left behind in freed memory), and never frees it.
void attachBuffer(SQLite::Database& database, WipedBytes& bytes, std::size_t used,
                  bool readOnly) {
    const int rc = sqlite3_deserialize(
        database.getHandle(), "main", bytes.data(), static_cast<sqlite3_int64>(used),
        static_cast<sqlite3_int64>(bytes.size()), readOnly ? SQLITE_DESERIALIZE_READONLY : 0);
    if (rc != SQLITE_OK)
        throw SQLite::Exception(database.getHandle(), rc);
}

// Copies every page that `source` reads in its open read transaction into `into`, a buffer
// sized for them; the bytes of the copy in use.
std::size_t copyPages(SQLite::Database& source, WipedBytes& into) {
    SQLite::Database copy = store::openDefensively(kInMemory, false);
    attachBuffer(copy, into, 0, false);
    sqlite3_backup* backup = sqlite3_backup_init(copy.getHandle(), "main", source.getHandle(), "main");
    if (backup == nullptr)
        throw SQLite::Exception(copy.getHandle(), sqlite3_errcode(copy.getHandle()));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        throw SQLite::Exception(sqlite3_errstr(stepped), stepped);
    if (finished != SQLITE_OK)
        throw SQLite::Exception(copy.getHandle(), finished);
    sqlite3_int64 used = 0;
    // The copy is the buffer itself: serialising without copying hands back its own address.
    if (sqlite3_serialize(copy.getHandle(), "main", &used, SQLITE_SERIALIZE_NOCOPY) != into.data() ||
        used < 0 || static_cast<std::uintmax_t>(used) > into.size())
        throw store::StoreError(store::ErrorKind::Other, "the snapshot did not stay in its buffer");
    return static_cast<std::size_t>(used);
}

// The copy's header says it was written by the copy (its change counter, schema cookie and
// library version): the file's own header, read in the same read transaction, goes over it, so
// that the snapshot is the user database byte for byte.
void keepTheFilesHeader(SQLite::Database& source, WipedBytes& snapshot) {
    constexpr int kHeaderBytes = 100;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(source.getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) !=
            SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr || snapshot.size() < kHeaderBytes)
        throw store::StoreError(store::ErrorKind::Io, "the user database's header is out of reach");
    const int rc = file->pMethods->xRead(file, snapshot.data(), kHeaderBytes, 0);
    if (rc != SQLITE_OK)
        throw SQLite::Exception(sqlite3_errstr(rc), rc);
}

} // namespace

WipedBytes snapshotUserDatabase(const store::StoreFiles& files) {
    const fs::path user = files.userDatabase();
    std::error_code error;
    if (!fs::is_regular_file(user, error))
        throw store::StoreError(store::ErrorKind::Io, "there is no user database to save");
    try {
        SQLite::Database database = store::openDefensively(user, false);
        // The first read rolls back a hot journal; the read transaction keeps writers out
        // until every page is copied.
        database.exec("BEGIN");
        (void)database.execAndGet("SELECT count(*) FROM main.sqlite_schema");
        const auto pages = database.execAndGet("PRAGMA main.page_count").getInt64();
        const auto pageSize = database.execAndGet("PRAGMA main.page_size").getInt64();
        const auto bytes = static_cast<std::uintmax_t>(pages) * static_cast<std::uintmax_t>(pageSize);
        if (pages <= 0 || pageSize <= 0 || bytes > store::kMaxDataFileBytes)
            throw store::StoreError(store::ErrorKind::NoRoom,
                                    "the user database is larger than a data file may be");
        WipedBytes snapshot(static_cast<std::size_t>(bytes));
        snapshot.shrink(copyPages(database, snapshot));
        keepTheFilesHeader(database, snapshot);
        database.exec("COMMIT");
        return snapshot;
    } catch (const SQLite::Exception& failure) {
        throw store::storeErrorFrom(failure, "reading the user database");
    } catch (const std::bad_alloc&) {
        throw store::StoreError(store::ErrorKind::Other, "no memory for the snapshot");
    }
}

store::InPlace writeProtectedCopy(const WipedBytes& snapshot, const fs::path& target,
                                  const Passphrase& passphrase, const Progress& progress,
                                  KeyLimits limits) {
    std::error_code error;
    if (fs::is_directory(target, error))
        throw store::StoreError(store::ErrorKind::Io, store::fileNameOf(target) + " is a folder");
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A copy of ours that a killed save left here would lie beside the user's files forever.
    store::removeOwnTemporaries(folder, false);
    store::TemporaryFile sealed(folder);
    protectInto(snapshot.bytes(), sealed.descriptor(), passphrase, progress, limits);
    if (::fsync(sealed.descriptor()) != 0) {
        const int failure = errno;
        throw ProtectError(failure == ENOSPC || failure == EDQUOT ? ErrorKind::NoSpace
                                                                  : ErrorKind::Unwritable,
                           std::string("flushing the protected copy: ") + std::strerror(failure));
    }
    sealed.close();
    const store::InPlace placed = store::renameIntoPlace(sealed.path(), target);
    sealed.release();
    return placed;
}

WipedBytes openProtectedCopy(const fs::path& chosen, const Passphrase& passphrase,
                             const Progress& progress) {
    try {
        return unprotect(chosen, passphrase, store::kMaxDataFileBytes, progress);
    } catch (const std::bad_alloc&) {
        throw ProtectError(ErrorKind::Crypto, "no memory for the contents");
    }
}

store::InPlace loadProtectedContents(const store::StoreFiles& files, WipedBytes& contents) {
    // A copy saved from a database in write-ahead mode says so in its header, though the image
    // is whole: it is read as a plain rollback database, which is what a buffer can be.
    constexpr std::size_t kWriteVersion = 18;
    constexpr std::size_t kReadVersion = 19;
    constexpr unsigned char kWal = 2;
    constexpr unsigned char kRollback = 1;
    if (contents.size() > kReadVersion && contents.data()[kWriteVersion] == kWal &&
        contents.data()[kReadVersion] == kWal) {
        contents.data()[kWriteVersion] = kRollback;
        contents.data()[kReadVersion] = kRollback;
    }
    std::optional<SQLite::Database> snapshot;
    try {
        snapshot.emplace(store::openDefensively(kInMemory, false));
        // Read only: the import reads the rows where they are.
        attachBuffer(*snapshot, contents, contents.size(), true);
    } catch (const SQLite::Exception& failure) {
        throw store::storeErrorFrom(failure, "opening the protected copy's contents");
    }
    return store::loadUserDatabase(files, *snapshot);
}

} // namespace protect
