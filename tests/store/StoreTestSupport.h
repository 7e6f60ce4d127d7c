#pragma once

#include "store/StoreFiles.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace storetest {

namespace fs = std::filesystem;

// The seed database the build made.
[[nodiscard]] fs::path shippedSeed();

// A fresh folder per test with a private folder and an application folder holding a copy of the
// shipped seed; everything is removed (and any test mount undone) afterwards.
class StoreTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fs::path root;
    store::StoreFiles files;
};

// A table row as stored: its row identifier and its values as text.
struct StoredRow {
    std::int64_t rowId;
    std::vector<std::string> values;
    bool operator==(const StoredRow&) const = default;
};

// A plain connection, without the application's settings, for setting up and inspecting files.
[[nodiscard]] SQLite::Database plainDatabase(const fs::path& file);
// Runs statements on a plain connection, creating the file if needed.
void runSql(const fs::path& file, const std::string& sql);
// Every row of a table in row identifier order.
[[nodiscard]] std::vector<StoredRow> storedRows(const fs::path& file, const std::string& table);
// One column of every row, in row identifier order.
[[nodiscard]] std::vector<std::string> storedColumn(const fs::path& file, const std::string& table,
                                                    const std::string& column);
// Every row of every table the application knows (the ten and the extension tables the file
// has), each read by the application's column names in row identifier order, values as text:
// what "the same rows" means for a loaded file, whatever the case or order of its columns.
using TableValues = std::vector<std::vector<std::string>>;
[[nodiscard]] std::vector<std::pair<std::string, TableValues>>
applicationRows(const fs::path& file);
// The same, as SQLite reads the file in place with its log and journal, read from copies of
// them so that the file itself is left exactly as it is.
[[nodiscard]] std::vector<std::pair<std::string, TableValues>>
applicationRowsAsRead(const fs::path& file, const fs::path& scratchFolder);

// Every object of a file's schema as "type name: statement", sorted.
[[nodiscard]] std::vector<std::string> schemaObjects(const fs::path& file);

// The whole content of a file.
[[nodiscard]] std::string fileBytes(const fs::path& file);
void writeFile(const fs::path& file, const std::string& bytes);
// The names in a folder, sorted.
[[nodiscard]] std::vector<std::string> folderNames(const fs::path& folder);

// Makes a writer in a child process change `sql` inside a transaction large enough to spill to
// the file, then die without committing: the database is left half written beside a hot journal.
void leaveHotJournal(const fs::path& database, const std::string& sql);
// Fills a table of a new or existing database with many long rows (so changes spill to the file).
void addManyRows(const fs::path& database, const std::string& table, int count);

// Limits the size of files this process writes (SIGXFSZ ignored), for the time of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    std::uintmax_t m_previousSoft;
    std::uintmax_t m_previousHard;
};

// Makes every flush of a folder (fsync on a folder's descriptor) in this process fail with EIO,
// for the time of the scope. Flushes of files go through.
class FailingFolderFlush {
public:
    FailingFolderFlush();
    FailingFolderFlush(const FailingFolderFlush&) = delete;
    FailingFolderFlush& operator=(const FailingFolderFlush&) = delete;
    ~FailingFolderFlush();
};

// Whether the test process runs in a mount namespace of its own, where it may mount file systems.
[[nodiscard]] bool canMount();
// Mounts a small tmpfs on a folder for the rest of the test (undone in TearDown).
void mountTmpfs(const fs::path& folder, std::uintmax_t bytes);
// Makes a folder mounted by mountTmpfs read-only.
void remountReadOnly(const fs::path& folder);
// Undoes every mount of this test.
void unmountAll();
// Writes a ballast file into the folder until its file system is full; returns its path.
fs::path fillFileSystem(const fs::path& folder);

} // namespace storetest
