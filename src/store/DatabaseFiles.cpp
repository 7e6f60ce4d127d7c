#include "store/DatabaseFiles.h"

#include "store/AcceptanceCheck.h"
#include "store/AtomicCopy.h"
#include "store/ChosenFileSnapshot.h"
#include "store/DefensiveOpen.h"
#include "store/FileDescriptor.h"
#include "store/PrivateStorage.h"
#include "store/SchemaImport.h"
#include "store/StoreError.h"
#include "store/Temporaries.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace fs = std::filesystem;

namespace {

// Journal files SQLite may leave beside a database, in the order they are safe to remove: the
// rollback journal first, then the write-ahead log, then its index.
constexpr std::array<const char*, 3> kJournalSuffixes{"-journal", "-wal", "-shm"};

void removeLeftoverJournals(const fs::path& database) {
    for (const char* suffix : kJournalSuffixes) {
        const fs::path journal = fs::path(database.string() + suffix);
        std::error_code error;
        fs::remove(journal, error);
        if (error) {
            throw StoreError(ErrorKind::Io, "removing the old journal " + fileNameOf(journal) +
                                                ": " + error.message());
        }
    }
}

// Makes the database file about to be replaced safe to replace: refuses it while another
// connection holds it, lets SQLite roll back a hot journal left by a killed writer, and removes
// any journal that is left, so that nothing of the old file can be applied to the new one. A
// hot journal whose rollback failed (a read error, a full storage) is the only record of what
// the killed writer changed: it is kept and the replacement refused, so that the next open
// rolls it back and no half-written data is ever left in place.
void settleReplacedDatabase(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) {
            throw StoreError(ErrorKind::Io, fileNameOf(target) + " is not a file");
        }
        try {
            SQLite::Database database = openDefensively(target, false);
            // Taking the exclusive lock reads the file, which rolls back a hot journal, and
            // fails while any other connection reads or writes it.
            database.exec("BEGIN EXCLUSIVE");
            database.exec("SELECT count(*) FROM sqlite_schema");
            database.exec("ROLLBACK");
        } catch (const SQLite::Exception& failure) {
            StoreError reported = storeErrorFrom(failure, "checking " + fileNameOf(target));
            const bool unreadable = reported.kind() == ErrorKind::NotADatabase ||
                                    reported.kind() == ErrorKind::Corrupt;
            const fs::path journal(target.string() + "-journal");
            if (reported.kind() == ErrorKind::InUse ||
                (!unreadable && fs::exists(journal, error))) {
                throw std::move(reported);
            }
            // Otherwise the old file is no readable database; it is replaced whole.
        }
    }
    removeLeftoverJournals(target);
}

// Removes, when the scope ends, the journals SQLite may have left beside a staged copy of
// ours: one left by a failed import holds rows of the chosen file.
class StagedJournals {
public:
    explicit StagedJournals(fs::path staged) : m_staged(std::move(staged)) {}
    StagedJournals(const StagedJournals&) = delete;
    StagedJournals& operator=(const StagedJournals&) = delete;
    ~StagedJournals() {
        for (const char* suffix : kJournalSuffixes) {
            std::error_code ignored; // nothing more can be done; the start-up clean-up retries
            fs::remove(fs::path(m_staged.string() + suffix), ignored);
        }
    }

private:
    fs::path m_staged;
};

// The seed, open for reading; StoreError (Io) when it cannot be opened.
FileDescriptor openSeed(const StoreFiles& files) {
    FileDescriptor seed(::open(files.seedDatabase().c_str(), O_RDONLY | O_CLOEXEC));
    if (seed.get() < 0) {
        throwErrno("opening the seed " + fileNameOf(files.seedDatabase()), errno);
    }
    return seed;
}

// What a load puts in place: a database of the application's own schema holding the rows of
// an accepted snapshot (a file or an open database), staged beside the user database.
template <typename Snapshot>
InPlace importInPlace(const StoreFiles& files, Snapshot& snapshot) {
    const fs::path target = files.userDatabase();
    const FileDescriptor seed = openSeed(files);
    StagedCopy imported(seed.get(), target);
    const StagedJournals importJournals(imported.path());
    importRows(snapshot, imported.path());
    settleReplacedDatabase(target);
    return imported.putInPlace();
}

} // namespace

InPlace masterResetData(const StoreFiles& files) {
    // Copies of ours that a killed operation left would lie in private storage forever.
    removeLeftovers(files);
    const fs::path target = files.userDatabase();
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // The seed is written first, so that a failure at any later step leaves all as it was.
    const FileDescriptor seed = openSeed(files);
    StagedCopy copy(seed.get(), target);
    const fs::file_status standing = fs::symlink_status(target, error);
    if (!fs::exists(standing) || fs::is_regular_file(standing)) {
        settleReplacedDatabase(target);
    } else {
        // A folder, link or anything else in the user database's place: private storage is
        // ours alone, so it gives way to the seed.
        fs::remove_all(target, error);
        if (error) {
            throw StoreError(ErrorKind::Io, "removing what stands at " + fileNameOf(target) +
                                                ": " + error.message());
        }
        removeLeftoverJournals(target);
    }
    return copy.putInPlace();
}

InPlace loadUserDatabase(const StoreFiles& files, const fs::path& chosen) {
    const fs::path target = files.userDatabase();
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (fs::is_directory(target, error)) {
        throw StoreError(ErrorKind::Io, fileNameOf(target) + " is a folder");
    }
    // Everything the load makes in private storage before the end is its own, in one folder.
    const TemporaryFolder staging(files.privateFolder);
    const fs::path snapshot = staging.path() / "chosen.db";
    takeSnapshot(chosen, snapshot);
    acceptanceCheck(snapshot);
    return importInPlace(files, snapshot);
}

InPlace loadUserDatabase(const StoreFiles& files, SQLite::Database& snapshot) {
    const fs::path target = files.userDatabase();
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (fs::is_directory(target, error)) {
        throw StoreError(ErrorKind::Io, fileNameOf(target) + " is a folder");
    }
    acceptanceCheck(snapshot);
    return importInPlace(files, snapshot);
}

InPlace exportUserDatabase(const StoreFiles& files, const fs::path& target) {
    const fs::path user = files.userDatabase();
    std::error_code error;
    if (!fs::is_regular_file(user, error)) {
        throw StoreError(ErrorKind::Io, "there is no user database to save");
    }
    if (fs::exists(target, error) && fs::equivalent(user, target, error)) {
        throw StoreError(ErrorKind::Io, "the target is the user database itself");
    }
    // Opened before SQLite's own descriptor and closed after it: closing any descriptor of a
    // file drops the process's locks on it, and the read lock must last through the copy.
    FileDescriptor source(::open(user.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) {
        throw StoreError(ErrorKind::Io,
                         "opening " + fileNameOf(user) + ": " + std::strerror(errno));
    }
    try {
        SQLite::Database database = openDefensively(user, false);
        SQLite::Statement journalMode(database, "PRAGMA journal_mode");
        if (journalMode.executeStep() && journalMode.getColumn(0).getString() == "wal") {
            // Committed pages still in the log belong in the copy.
            database.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        journalMode.reset();
        // The first read rolls back a hot journal; the read transaction keeps writers out
        // until the copy is complete.
        database.exec("BEGIN");
        database.exec("SELECT count(*) FROM sqlite_schema");
        const InPlace placed = atomicCopyFrom(source.get(), target);
        try {
            database.exec("COMMIT");
        } catch (const SQLite::Exception&) {
            // The copy is in place and whole: the read transaction that could not be ended
            // (for want of memory) ends when the connection closes.
        }
        return placed;
    } catch (const SQLite::Exception& failure) {
        throw storeErrorFrom(failure, "reading the user database");
    }
}

} // namespace store
