/*
 * Gives the store tests their folders, their direct view of database files and their ways to make
 * the system fail. A fixture builds a temporary folder with a seed in it before each test and,
 * after it, undoes mounts before it deletes the folder. The helpers for rows and schemas open a
 * plain connection per call and close it on return. Faults come from process-wide state: a flag
 * read by a replacement fsync, the file size limit and a list of mounts, which scope objects and
 * the fixture put back.
 */
#include "StoreTestSupport.h"

#include "store/DefensiveOpen.h"
#include "store/ExtensionTables.h"
#include "store/TableSpec.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storetest {

namespace {

bool gFailFolderFlush = false;

} // namespace

} // namespace storetest

// Stands in for the C library's fsync in this test program (the store is linked in statically),
// so that a folder flush can be made to fail as a device error would.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    // The flag is tested first, so outside a FailingFolderFlush scope no descriptor is looked at.
    // If fstat fails, the real call below gets the descriptor and reports the error itself.
    if (storetest::gFailFolderFlush && ::fstat(descriptor, &status) == 0 &&
        S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    // Goes to the kernel directly, since a call to fsync here would come back to this function
    // without end.
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

namespace storetest {

namespace {

std::vector<fs::path>& mounts() {
    static std::vector<fs::path> mounted;
    return mounted;
}

} // namespace

fs::path shippedSeed() {
    return OVRI_SEED_DATABASE;
}

void StoreTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "ovri-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    files.privateFolder = root / "private";
    files.applicationFolder = root / "app";
    fs::create_directories(files.privateFolder);
    fs::create_directories(files.seedDatabase().parent_path());
    fs::copy_file(shippedSeed(), files.seedDatabase());
}

void StoreTest::TearDown() {
    // A mount point cannot be removed, and nothing inside a read-only mount can be deleted, so
    // mounts go before the folder.
    unmountAll();
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

SQLite::Database plainDatabase(const fs::path& file) {
    return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
}

void runSql(const fs::path& file, const std::string& sql) {
    plainDatabase(file).exec(sql);
}

std::vector<StoredRow> storedRows(const fs::path& file, const std::string& table) {
    SQLite::Database database = plainDatabase(file);
    SQLite::Statement query(database, "SELECT rowid, * FROM " + table + " ORDER BY rowid");
    std::vector<StoredRow> rows;
    while (query.executeStep()) {
        StoredRow row{query.getColumn(0).getInt64(), {}};
        // Column 0 is the row identifier, so the values start at 1. A null reads as empty text
        // here; applicationRows keeps the two apart.
        for (int i = 1; i < query.getColumnCount(); ++i) {
            row.values.emplace_back(query.getColumn(i).getText());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> storedColumn(const fs::path& file, const std::string& table,
                                      const std::string& column) {
    SQLite::Database database = plainDatabase(file);
    SQLite::Statement query(database, "SELECT " + column + " FROM " + table + " ORDER BY rowid");
    std::vector<std::string> values;
    while (query.executeStep()) {
        values.emplace_back(query.getColumn(0).getText());
    }
    return values;
}

std::vector<std::pair<std::string, TableValues>> applicationRows(const fs::path& file) {
    std::vector<std::pair<std::string, std::vector<std::string_view>>> tables;
    for (std::string_view table : store::acceptanceTables()) {
        tables.emplace_back(std::string(table), store::tableColumns(table));
    }
    for (const store::ExtensionTable& table : store::extensionTables()) {
        tables.emplace_back(std::string(table.name), table.columns);
    }
    SQLite::Database database = plainDatabase(file);
    std::vector<std::pair<std::string, TableValues>> result;
    for (const auto& [table, columns] : tables) {
        if (!store::tableExists(database, table)) {
            continue;
        }
        // For columns a and b the text becomes SELECT CAST(a AS TEXT), CAST(b AS TEXT), so a
        // stored number 1.5 and a stored text '1.5' count as the same value.
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            sql += (i == 0 ? "CAST(" : ", CAST(") + std::string(columns[i]) + " AS TEXT)";
        }
        SQLite::Statement query(database, sql + " FROM " + table + " ORDER BY rowid");
        TableValues rows;
        while (query.executeStep()) {
            std::vector<std::string> row;
            for (int i = 0; i < query.getColumnCount(); ++i) {
                row.emplace_back(query.getColumn(i).isNull() ? "<null>"
                                                             : query.getColumn(i).getString());
            }
            rows.push_back(std::move(row));
        }
        result.emplace_back(table, std::move(rows));
    }
    return result;
}

std::vector<std::pair<std::string, TableValues>> applicationRowsAsRead(const fs::path& file,
                                                                       const fs::path& scratch) {
    fs::create_directories(scratch);
    const fs::path copy = scratch / "as-read.db";
    // SQLite finds a log or journal by the database's name plus a suffix, so the copies keep that
    // pairing: as-read.db and as-read.db-wal. Opening the copy then recovers from them there, not
    // beside the original.
    for (const char* suffix : {"", "-wal", "-journal"}) {
        const fs::path beside(file.string() + suffix);
        if (fs::exists(beside)) {
            fs::copy_file(beside, copy.string() + suffix, fs::copy_options::overwrite_existing);
        }
    }
    auto rows = applicationRows(copy);
    // Removes the whole scratch folder, so the caller must pass one that holds nothing else.
    fs::remove_all(scratch);
    return rows;
}

std::vector<std::string> schemaObjects(const fs::path& file) {
    SQLite::Database db = plainDatabase(file);
    // An index SQLite makes for a primary key has a null statement, and joining null to text gives
    // null, so coalesce keeps such an object's type and name in the list.
    SQLite::Statement query(db, "SELECT type || ' ' || name || ': ' || coalesce(sql, '') FROM "
                                "sqlite_schema ORDER BY type, name");
    std::vector<std::string> objects;
    while (query.executeStep()) {
        objects.push_back(query.getColumn(0).getString());
    }
    return objects;
}

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void addManyRows(const fs::path& database, const std::string& table, int count) {
    // The recursion counts i from 1 to count. Row 1234 gets the phone (555) 234-1234 and a first
    // column of 10 + 120 = 130 characters, since 60 random bytes make 120 hex digits. The table
    // must have exactly three columns, and a count below 1 still adds one row.
    runSql(database, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                         std::to_string(count) + ") INSERT INTO " + table +
                         " SELECT printf('row %05d ', i) || hex(randomblob(60)), "
                         "printf('(555) %03d-%04d', i % 1000, i), "
                         "'assets//images/phone.png' FROM n");
}

void leaveHotJournal(const fs::path& database, const std::string& sql) {
    // The child leaves through _exit, which skips destructors and exit handlers, so it neither
    // carries on the parent's test run nor closes the connection, which would roll back the change
    // and delete the journal.
    const pid_t child = ::fork();
    if (child == 0) {
        // A new connection of the child's own; it never commits and never closes.
        sqlite3* writer = nullptr;
        if (sqlite3_open(database.c_str(), &writer) != SQLITE_OK) {
            ::_exit(2);
        }
        // The small page cache makes SQLite write changed pages to the file before any commit,
        // which first needs their old content in the journal.
        const std::string transaction = "PRAGMA cache_size = 10; BEGIN; " + sql;
        const int rc = sqlite3_exec(writer, transaction.c_str(), nullptr, nullptr, nullptr);
        ::_exit(rc == SQLITE_OK ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer failed";
    ASSERT_TRUE(fs::exists(database.string() + "-journal")) << "no hot journal was left";
}

FileSizeLimit::FileSizeLimit(std::uintmax_t bytes) {
    // By default this signal ends the process; with it ignored, a write past the limit fails with
    // EFBIG and the store can report it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoft = limit.rlim_cur;
    m_previousHard = limit.rlim_max;
    // Only the soft limit is lowered: the hard one stays, since a process without privileges may
    // raise the soft limit again only up to it.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::runtime_error("cannot limit the file size");
    }
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{m_previousSoft, m_previousHard};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FailingFolderFlush::FailingFolderFlush() {
    gFailFolderFlush = true;
}

FailingFolderFlush::~FailingFolderFlush() {
    gFailFolderFlush = false;
}

// Decided once at start-up by the test main (it must run before any thread exists).
extern bool gPrivateMountNamespace;

bool canMount() {
    return gPrivateMountNamespace;
}

void mountTmpfs(const fs::path& folder, std::uintmax_t bytes) {
    fs::create_directories(folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        throw std::runtime_error("cannot mount a tmpfs on " + folder.string());
    }
    mounts().push_back(folder);
}

void remountReadOnly(const fs::path& folder) {
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        throw std::runtime_error("cannot remount " + folder.string() + " read-only");
    }
}

void unmountAll() {
    // The last mounted first: a mount inside another is unmounted before its parent.
    std::for_each(mounts().rbegin(), mounts().rend(),
                  [](const fs::path& mount) { ::umount2(mount.c_str(), MNT_DETACH); });
    mounts().clear();
}

// Meant for a small mount: on an ordinary folder the loops would go on until the whole disk is
// full. Deleting the returned file frees the space again.
fs::path fillFileSystem(const fs::path& folder) {
    const fs::path ballast = folder / "ballast";
    std::FILE* out = std::fopen(ballast.c_str(), "wb");
    if (out == nullptr) {
        throw std::runtime_error("cannot create the ballast file");
    }
    // Without a buffer each fwrite reaches the file system at once, so a short count shows right
    // away that the space is gone.
    std::setvbuf(out, nullptr, _IONBF, 0);
    const std::array<char, 4096> page{};
    while (std::fwrite(page.data(), 1, page.size(), out) == page.size()) {
    }
    // The last partial page, byte by byte, so that not even a journal header fits.
    while (std::fwrite(page.data(), 1, 1, out) == 1) {
    }
    std::fclose(out);
    return ballast;
}

} // namespace storetest
