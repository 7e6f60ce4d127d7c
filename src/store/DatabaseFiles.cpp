#include "store/DatabaseFiles.h"

#include "store/AcceptanceTest.h"
#include "store/AtomicCopy.h"
#include "store/DefensiveOpen.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace fs = std::filesystem;

namespace {

// Journal files SQLite may leave beside a database, in the order they are safe to remove: the
// rollback journal first, then the write-ahead log, then its index.
constexpr const char* kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

void removeLeftoverJournals(const fs::path& database) {
    for (const char* suffix : kJournalSuffixes) {
        const fs::path journal = fs::path(database.string() + suffix);
        std::error_code error;
        fs::remove(journal, error);
        if (error) {
            throw StoreError(ErrorKind::Io, "removing the old journal " + journal.string() + ": " +
                                                error.message());
        }
    }
}

// Makes the database file about to be replaced safe to replace: refuses it while another
// connection holds it, lets SQLite roll back a hot journal left by a killed writer, and removes
// any journal that is left, so that nothing of the old file can be applied to the new one.
void settleReplacedDatabase(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) {
            throw StoreError(ErrorKind::Io, target.string() + " is not a file");
        }
        try {
            SQLite::Database database = openDefensively(target, false);
            // Taking the exclusive lock reads the file, which rolls back a hot journal, and
            // fails while any other connection reads or writes it.
            database.exec("BEGIN EXCLUSIVE");
            database.exec("SELECT count(*) FROM sqlite_schema");
            database.exec("ROLLBACK");
        } catch (const SQLite::Exception& failure) {
            const StoreError reported = storeErrorFrom(failure, "checking " + target.string());
            if (reported.kind() == ErrorKind::InUse) {
                throw reported;
            }
            // Any other failure: the old file is no readable database; it is replaced whole.
        }
    }
    removeLeftoverJournals(target);
}

bool replaceDatabaseFile(const fs::path& source, const fs::path& target) {
    std::error_code error;
    if (!fs::is_regular_file(source, error)) {
        throw StoreError(ErrorKind::Io, source.string() + " is missing or not a file");
    }
    fs::create_directories(target.parent_path(), error);
    settleReplacedDatabase(target);
    return atomicCopy(source, target);
}

// Closes a descriptor when it goes out of scope.
struct DescriptorGuard {
    explicit DescriptorGuard(int openedDescriptor) : descriptor(openedDescriptor) {}
    int descriptor;
    DescriptorGuard(const DescriptorGuard&) = delete;
    DescriptorGuard& operator=(const DescriptorGuard&) = delete;
    ~DescriptorGuard() {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
};

// The first bytes of a rollback journal that still holds a transaction to roll back.
constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// Whether a journal beside the file says that a writer died part way: the file alone is then
// half written, and only the journal (which is never copied) could make it whole.
bool hasHotJournal(const fs::path& file) {
    const fs::path journal(file.string() + "-journal");
    DescriptorGuard in(::open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.descriptor < 0) {
        return false;
    }
    struct stat status {};
    unsigned char header[sizeof kJournalMagic] = {};
    return ::fstat(in.descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
           ::pread(in.descriptor, header, sizeof header, 0) == sizeof header &&
           std::equal(std::begin(header), std::end(header), std::begin(kJournalMagic));
}

// Turns a copy of a file in write-ahead-log mode into a rollback-journal file: the copy has no
// log of its own, and a log created beside it would outlive the rename into place.
void leaveWriteAheadLogMode(const fs::path& copy) {
    // Bytes 18 and 19 of the header: the write and read versions, 2 for the log, 1 for legacy.
    constexpr off_t kVersionsOffset = 18;
    DescriptorGuard file(::open(copy.c_str(), O_RDWR | O_CLOEXEC));
    unsigned char versions[2] = {};
    if (file.descriptor < 0 ||
        ::pread(file.descriptor, versions, sizeof versions, kVersionsOffset) != sizeof versions) {
        return; // too short to be a database; the acceptance test refuses it
    }
    if (versions[0] != 2 || versions[1] != 2) {
        return;
    }
    const unsigned char legacy[2] = {1, 1};
    if (::pwrite(file.descriptor, legacy, sizeof legacy, kVersionsOffset) != sizeof legacy ||
        ::fsync(file.descriptor) != 0) {
        throw StoreError(ErrorKind::Io,
                         "preparing the copy " + copy.string() + ": " + std::strerror(errno));
    }
}

} // namespace

bool masterResetData(const StoreFiles& files) {
    return replaceDatabaseFile(files.seedDatabase(), files.userDatabase());
}

bool loadUserDatabase(const StoreFiles& files, const fs::path& chosen) {
    // Non-blocking, so that a folder entry swapped for a pipe cannot hang the open.
    DescriptorGuard source(::open(chosen.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (source.descriptor < 0 || ::fstat(source.descriptor, &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        throw StoreError(ErrorKind::Other, chosen.string() + " is missing or not a file");
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxDataFileBytes) {
        throw StoreError(ErrorKind::NotADatabase,
                         chosen.string() + " is larger than a data file may be");
    }
    if (hasHotJournal(chosen)) {
        throw StoreError(ErrorKind::Other, chosen.string() + " is half written: the journal of "
                                                             "an unfinished change lies beside it");
    }
    const fs::path target = files.userDatabase();
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (fs::is_directory(target, error)) {
        throw StoreError(ErrorKind::Io, target.string() + " is a folder");
    }
    removeLeftoverCopies(target.parent_path());
    // The copy in private storage is what is tested and what is put in place: the chosen file
    // may change afterwards, and a log beside it is never part of what is loaded.
    StagedCopy copy(source.descriptor, target, kMaxDataFileBytes);
    leaveWriteAheadLogMode(copy.path());
    acceptanceTest(copy.path());
    settleReplacedDatabase(target);
    return copy.putInPlace();
}

void removeLeftoverCopies(const StoreFiles& files) noexcept {
    removeLeftoverCopies(files.privateFolder);
}

bool exportUserDatabase(const StoreFiles& files, const fs::path& target) {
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
    DescriptorGuard source(::open(user.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.descriptor < 0) {
        throw StoreError(ErrorKind::Io, "opening " + user.string() + ": " + std::strerror(errno));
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
        const bool folderFlushed = atomicCopyFrom(source.descriptor, target);
        database.exec("COMMIT");
        return folderFlushed;
    } catch (const SQLite::Exception& failure) {
        throw storeErrorFrom(failure, "reading the user database");
    }
}

} // namespace store
