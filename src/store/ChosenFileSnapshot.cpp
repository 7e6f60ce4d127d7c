#include "store/ChosenFileSnapshot.h"

#include "store/AtomicCopy.h"
#include "store/DataLimits.h"
#include "store/DefensiveOpen.h"
#include "store/FileDescriptor.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace fs = std::filesystem;

namespace {

// How long a reader waits for a writer of the chosen file to finish its commit.
constexpr int kBusyTimeoutMilliseconds = 2000;

[[noreturn]] void tooLarge(const fs::path& file) {
    throw StoreError(ErrorKind::NotADatabase,
                     fileNameOf(file) + " is larger than a data file may be");
}

// Whether the file is a regular file of at most kMaxDataFileBytes; `required` says whether its
// absence is a refusal. Non-blocking, so that a name swapped for a pipe cannot hang the open.
bool checkSourceFile(const fs::path& file, bool required) {
    const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (in.get() < 0 && !required && errno == ENOENT) {
        return false;
    }
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw StoreError(ErrorKind::Other, fileNameOf(file) + " is missing or not a file");
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxDataFileBytes) {
        tooLarge(file);
    }
    return true;
}

// A failure of SQLite on the chosen file, sorted into the kinds the load screen tells apart;
// the file system's errors on a file of the user's are "other".
StoreError refusal(const SQLite::Exception& failure, const std::string& step) {
    StoreError error = storeErrorFrom(failure, step);
    if (error.kind() == ErrorKind::Io || error.kind() == ErrorKind::NoSpace) {
        return {ErrorKind::Other, error.step()};
    }
    return error;
}

void copyBytes(const fs::path& from, const fs::path& to) {
    const FileDescriptor in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) {
        throw StoreError(ErrorKind::Other, "reading " + fileNameOf(from));
    }
    const FileDescriptor out(
        ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.get() < 0) {
        throwErrno("creating " + fileNameOf(to), errno);
    }
    copyContents(in.get(), out.get(), kMaxDataFileBytes, fileNameOf(to));
}

void writeBackup(SQLite::Database& source, const fs::path& snapshot);

// The whole database that `source` reads in its open read transaction, page by page, into a
// new file at `snapshot`. Failures are private storage's (a full one included) or a damaged
// page of the source's.
void backUp(SQLite::Database& source, const fs::path& snapshot) {
    try {
        writeBackup(source, snapshot);
    } catch (const SQLite::Exception& failure) {
        throw storeErrorFrom(failure, "copying the chosen file into private storage");
    }
}

void writeBackup(SQLite::Database& source, const fs::path& snapshot) {
    // Created here so that it is 0600 whatever the umask; SQLite then fills the empty file.
    const FileDescriptor created(
        ::open(snapshot.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (created.get() < 0 || ::fchmod(created.get(), 0600) != 0) {
        throwErrno("creating " + fileNameOf(snapshot), errno);
    }
    SQLite::Database target(snapshot.string(), SQLite::OPEN_READWRITE);
    sqlite3_backup* backup =
        sqlite3_backup_init(target.getHandle(), "main", source.getHandle(), "main");
    if (backup == nullptr) {
        throw SQLite::Exception(target.getHandle(), sqlite3_errcode(target.getHandle()));
    }
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) {
        throw SQLite::Exception(sqlite3_errstr(stepped), stepped);
    }
    if (finished != SQLITE_OK) {
        throw SQLite::Exception(target.getHandle(), finished);
    }
}

// What tells one version of the chosen file from another: where it lies, its size and time of
// change, and its header with SQLite's change counter. A copy or sync tool that rewrites the
// file takes no SQLite lock, so the read transaction cannot keep it out; comparing these before
// and after the read shows that it wrote meanwhile. Writers that take SQLite's locks cannot
// commit while the read transaction lasts, so the comparison spans only that transaction.
struct Version {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    std::array<char, 100> header{};
    // A file in write-ahead-log mode with its index beside it has a live SQLite writer, whose
    // checkpoints write the file without changing what the read transaction sees.
    bool checkpointed = false;
    bool operator==(const Version&) const = default;
};

bool sameVersion(const Version& before, const Version& after) {
    if (before.checkpointed && after.checkpointed) {
        return before.device == after.device && before.inode == after.inode;
    }
    return before == after;
}

// The file's version now: its place, size and time from the path (a stat, which opens no
// descriptor), its header through `header`, a descriptor opened before any connection of
// SQLite's and closed after them all: closing a descriptor of a file drops every lock the
// process holds on it, the read transaction's included.
Version versionOf(const fs::path& file, int header) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw StoreError(ErrorKind::Other, fileNameOf(file) + " is missing or not a file");
    }
    Version version{status.st_dev,         status.st_ino,          status.st_size,
                    status.st_mtim.tv_sec, status.st_mtim.tv_nsec, {}, false};
    if (::pread(header, version.header.data(), version.header.size(), 0) < 0) {
        throw StoreError(ErrorKind::Io, "reading the header of " + fileNameOf(file));
    }
    constexpr char kWriteAheadLog = 2; // the header's write and read versions
    std::error_code error;
    version.checkpointed = version.header[18] == kWriteAheadLog &&
                           version.header[19] == kWriteAheadLog &&
                           fs::exists(fs::path(file.string() + "-shm"), error);
    return version;
}

// Runs `read` and says whether the chosen file stayed the same meanwhile. A read that failed
// while the file changed met the change, not a fault of the file's.
template <typename Read>
bool unchangedDuring(const fs::path& chosen, int header, Read read) {
    const Version before = versionOf(chosen, header);
    try {
        read();
    } catch (...) {
        if (!sameVersion(before, versionOf(chosen, header))) {
            return false;
        }
        throw;
    }
    return sameVersion(before, versionOf(chosen, header));
}

// Whether the copy is of one version of the file (false: the file changed while it was read).
bool readInPlace(const fs::path& chosen, int header, const fs::path& snapshot) {
    SQLite::Database source = openDefensively(chosen, true);
    source.setBusyTimeout(kBusyTimeoutMilliseconds);
    // The first read opens the read transaction that the whole copy runs in; a writer may
    // commit until it holds, and a failure meanwhile may be a copy tool's half-written file.
    const Version opening = versionOf(chosen, header);
    try {
        source.exec("BEGIN");
        (void)source.execAndGet("SELECT count(*) FROM main.sqlite_schema");
    } catch (const SQLite::Exception&) {
        if (!sameVersion(opening, versionOf(chosen, header))) {
            return false;
        }
        throw;
    }
    const bool unchanged = unchangedDuring(chosen, header, [&] {
        // Pages read before the comparison began are read again, within it.
        (void)sqlite3_db_release_memory(source.getHandle());
        const std::uintmax_t pages =
            static_cast<std::uintmax_t>(source.execAndGet("PRAGMA main.page_count").getInt64());
        const std::uintmax_t pageSize =
            static_cast<std::uintmax_t>(source.execAndGet("PRAGMA main.page_size").getInt64());
        if (pages * pageSize > kMaxDataFileBytes) {
            tooLarge(chosen);
        }
        backUp(source, snapshot);
    });
    source.exec("COMMIT");
    return unchanged;
}

// A read-only connection cannot roll back a hot journal, nor read a log without its index
// without making one: the file, its journal and its log are copied into private storage side
// by side, where SQLite does that on the copy. Whether the copy is of one version of the file.
bool readThroughACopy(const fs::path& chosen, int header, const fs::path& snapshot) {
    const bool unchanged = unchangedDuring(chosen, header, [&] {
        copyBytes(chosen, snapshot);
        for (const char* suffix : {"-journal", "-wal"}) {
            const fs::path beside(chosen.string() + suffix);
            if (checkSourceFile(beside, false)) {
                copyBytes(beside, fs::path(snapshot.string() + suffix));
            }
        }
    });
    if (!unchanged) {
        return false;
    }
    SQLite::Database copy = openDefensively(snapshot, false);
    copy.exec("BEGIN IMMEDIATE");
    (void)copy.execAndGet("SELECT count(*) FROM main.sqlite_schema");
    copy.exec("COMMIT");
    return true;
}

void removeSnapshot(const fs::path& snapshot) {
    std::error_code ignored; // the staging folder is removed whole in any case
    fs::remove(snapshot, ignored);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::remove(fs::path(snapshot.string() + suffix), ignored);
    }
}

// Whether the copy is of one version of the file (false: the file changed while it was read).
bool snapshotOnce(const fs::path& chosen, int header, const fs::path& snapshot) {
    checkSourceFile(chosen, true);
    checkSourceFile(fs::path(chosen.string() + "-wal"), false);
    // A log without its index has no writer (a live one keeps the index); reading it in place
    // would make SQLite create the index beside the user's file.
    std::error_code error;
    const bool logWithoutIndex = fs::exists(fs::path(chosen.string() + "-wal"), error) &&
                                 !fs::exists(fs::path(chosen.string() + "-shm"), error);
    try {
        if (!logWithoutIndex) {
            try {
                return readInPlace(chosen, header, snapshot);
            } catch (const SQLite::Exception& failure) {
                if ((failure.getErrorCode() & 0xff) != SQLITE_READONLY) {
                    throw;
                }
            }
            fs::remove(snapshot, error);
        }
        return readThroughACopy(chosen, header, snapshot);
    } catch (const SQLite::Exception& failure) {
        throw refusal(failure, "reading " + fileNameOf(chosen));
    }
}

} // namespace

void takeSnapshot(const fs::path& chosen, const fs::path& snapshot) {
    checkSourceFile(chosen, true);
    const FileDescriptor header(::open(chosen.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (header.get() < 0) {
        throw StoreError(ErrorKind::Other, fileNameOf(chosen) + " is missing or not a file");
    }
    // A change seen once may be the end of a copy; a second read of the finished file is whole.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (snapshotOnce(chosen, header.get(), snapshot)) {
            return;
        }
        removeSnapshot(snapshot);
    }
    throw StoreError(ErrorKind::Changed, fileNameOf(chosen) + " changed while it was read");
}

} // namespace store
