#include "StoreTestSupport.h"

#include "store/Checkmark.h"
#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/ListTable.h"
#include "store/StoreError.h"
#include "store/TableSpec.h"
#include "store/VersionCheck.h"

#include <SQLiteCpp/Statement.h>
#include <algorithm>

#include <functional>
#include <map>
#include <optional>

namespace storetest {
namespace {

using store::Connection;
using store::ErrorKind;
using store::ListTable;
using store::StoreError;

// Every row of every table of the ten, to show that a failed operation changed nothing.
using Snapshot = std::map<std::string, std::vector<StoredRow>>;

Snapshot snapshot(const fs::path& file) {
    Snapshot tables;
    for (std::string_view table : store::acceptanceTables()) {
        tables[std::string(table)] = storedRows(file, std::string(table));
    }
    return tables;
}

// The kind of the failure an operation reports.
std::optional<ErrorKind> failureOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const StoreError& error) {
        return error.kind();
    }
    return std::nullopt;
}

std::string quickCheck(const fs::path& file) {
    SQLite::Database db = plainDatabase(file);
    SQLite::Statement check(db, "PRAGMA quick_check");
    return check.executeStep() ? check.getColumn(0).getString() : "";
}

// The private folder on a small file system of its own, holding a user database with the
// user's rows in it, and a connection open on it as a list screen holds one.
class OwnFileSystemTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (!canMount()) {
            GTEST_SKIP() << "needs a mount namespace of its own (run as root, or with "
                            "unshare rights) to mount a small file system";
        }
        mountTmpfs(files.privateFolder, std::uintmax_t{2} * 1024 * 1024);
        connection.emplace(Connection::openOrSeed(files));
        ListTable keynum(*connection, store::tableSpec("keynum"), files);
        keynum.insert({"Zulu neighbour", "123-4567", "assets//images/phone.png"});
        keynum.insert({"Aunt May", "(555) 123-4567", "assets//images/phone.png"});
    }
    void TearDown() override {
        connection.reset();
        StoreTest::TearDown();
    }
    ListTable table(const std::string& name) {
        return {*connection, store::tableSpec(name), files};
    }

    std::optional<Connection> connection;
};

// An operation that must fail whole when the file system is full or read-only.
struct FaultCase {
    const char* name;
    std::function<void(std::optional<Connection>& connection, const store::StoreFiles& files)> run;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class FullDisk : public OwnFileSystemTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(FullDisk, FailsWithAnErrorAndChangesNothing) {
    const Snapshot before = snapshot(files.userDatabase());
    const fs::path ballast = fillFileSystem(files.privateFolder);

    EXPECT_EQ(failureOf([&] { GetParam().run(connection, files); }), ErrorKind::NoSpace);

    fs::remove(ballast);
    connection.reset();
    EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
    EXPECT_EQ(quickCheck(files.userDatabase()), "ok");
    EXPECT_EQ(snapshot(files.userDatabase()), before);
}

ListTable tableOn(std::optional<Connection>& connection, const store::StoreFiles& files,
                  const char* name) {
    return {*connection, store::tableSpec(name), files};
}

const std::vector<FaultCase> kWritingOperations{
    {"Reset", [](auto& c, auto& f) { tableOn(c, f, "keynum").resetDB(); }},
    {"Insert",
     [](auto& c, auto& f) {
         tableOn(c, f, "keynum").insert({"Uncle Bob", "765-4321", "assets//images/phone.png"});
     }},
    {"Delete", [](auto& c, auto& f) { (void)tableOn(c, f, "keynum").deleteAndCompact(1); }},
    {"Tick",
     [](auto& c, auto&) {
         (void)store::advanceCheckmark(*c, 1, "assets//images/boxUncheckedFav.png");
     }},
    {"CompleteReset",
     [](auto& c, auto& f) {
         c.reset();
         (void)store::masterResetData(f);
     }},
    {"LoadSavedFile",
     [](auto& c, auto& f) {
         c.reset();
         (void)store::loadUserDatabase(f, f.seedDatabase());
     }},
};

INSTANTIATE_TEST_SUITE_P(Operations, FullDisk, testing::ValuesIn(kWritingOperations),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class ReadOnlyFolder : public OwnFileSystemTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(ReadOnlyFolder, FailsWithAnErrorAndChangesNothing) {
    connection.reset();
    const std::string before = fileBytes(files.userDatabase());
    remountReadOnly(files.privateFolder);
    connection.emplace(Connection::openOrSeed(files)); // an existing file still opens

    EXPECT_EQ(failureOf([&] { GetParam().run(connection, files); }), ErrorKind::Io);

    connection.reset();
    EXPECT_EQ(fileBytes(files.userDatabase()), before);
    EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
}

INSTANTIATE_TEST_SUITE_P(Operations, ReadOnlyFolder, testing::ValuesIn(kWritingOperations),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Storage the list's rebuild cannot write to: the list still shows every stored row.
struct StorageCase {
    const char* name;
    bool readOnly; // else full
};

void PrintTo(const StorageCase& c, std::ostream* os) {
    *os << c.name;
}

class UnwritableStorage : public OwnFileSystemTest,
                          public testing::WithParamInterface<StorageCase> {};

TEST_P(UnwritableStorage, ListsEveryStoredRowUnsorted) {
    const auto before = storedRows(files.userDatabase(), "keynum"); // two rows not yet sorted
    if (GetParam().readOnly) {
        connection.reset();
        remountReadOnly(files.privateFolder);
        connection.emplace(Connection::openOrSeed(files));
    } else {
        (void)fillFileSystem(files.privateFolder);
    }

    const store::ListRows list = table("keynum").getChecklist();

    EXPECT_FALSE(list.sorted);
    std::vector<StoredRow> shown;
    for (const store::Row& row : list.rows) {
        shown.push_back({row.rowId, row.values});
    }
    EXPECT_EQ(shown, before);
    EXPECT_TRUE(std::any_of(list.rows.begin(), list.rows.end(),
                            [](const store::Row& row) { return row.value("phone") == "911"; }));
    connection.reset();
    EXPECT_EQ(storedRows(files.userDatabase(), "keynum"), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnwritableStorage,
                         testing::Values(StorageCase{"Full", false}, StorageCase{"ReadOnly", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(OwnFileSystemTest, ReadOnlyFoldersRefuseSeedingAndSaving) {
    connection.reset();
    fs::remove(files.userDatabase());
    const fs::path documents = root / "documents";
    mountTmpfs(documents, std::uintmax_t{1024} * 1024);
    remountReadOnly(files.privateFolder);
    remountReadOnly(documents);
    EXPECT_THROW((void)Connection::openOrSeed(files), StoreError);
    EXPECT_TRUE(folderNames(files.privateFolder).empty());
    EXPECT_EQ(store::versionCheck(files), store::VersionCheckResult::NoDatabase);

    store::StoreFiles elsewhere =
        files; // a user database that exists, saved into the read-only folder
    elsewhere.privateFolder = root / "writable";
    fs::create_directory(elsewhere.privateFolder);
    fs::copy_file(shippedSeed(), elsewhere.userDatabase());
    EXPECT_THROW((void)store::exportUserDatabase(elsewhere, documents / "backup.db"), StoreError);
    EXPECT_TRUE(folderNames(documents).empty());
}

// A save into a folder whose storage is full says so (the screen tells the user that there is
// not enough free space), and leaves the old backup whole.
TEST_F(OwnFileSystemTest, SavingToAFullFolderIsReportedAsNoSpaceAndKeepsTheOldBackup) {
    connection.reset();
    const fs::path documents = root / "documents";
    mountTmpfs(documents, std::uintmax_t{1024} * 1024);
    writeFile(documents / "backup.db", "last week's backup");
    const fs::path ballast = fillFileSystem(documents);
    EXPECT_EQ(failureOf([&] { (void)store::exportUserDatabase(files, documents / "backup.db"); }),
              ErrorKind::NoSpace);
    fs::remove(ballast);
    EXPECT_EQ(folderNames(documents), std::vector<std::string>{"backup.db"});
    EXPECT_EQ(fileBytes(documents / "backup.db"), "last week's backup");
}

// A user database that is not what the application wrote: every screen operation reports a
// failure or does what it should, never crashes, and never destroys what is there.
struct BadFileCase {
    const char* name;
    std::function<void(const fs::path& userDatabase)> make;
    bool opens; // whether openOrSeed succeeds (it only opens, without reading)
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class BadUserDatabase : public StoreTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadUserDatabase, ScreensGetAnErrorAndTheFileIsKept) {
    const BadFileCase& c = GetParam();
    c.make(files.userDatabase());
    const bool isFile = fs::is_regular_file(files.userDatabase());
    const std::string before = isFile ? fileBytes(files.userDatabase()) : "";

    EXPECT_EQ(store::versionCheck(files), store::VersionCheckResult::Abandoned);
    if (!c.opens) {
        EXPECT_THROW((void)Connection::openOrSeed(files), StoreError);
    } else {
        Connection connection = Connection::openOrSeed(files);
        ListTable keynum(connection, store::tableSpec("keynum"), files);
        EXPECT_THROW((void)keynum.getChecklist(), StoreError);
        EXPECT_THROW(keynum.insert({"a", "123-4567", "assets//images/phone.png"}), StoreError);
        EXPECT_THROW((void)keynum.deleteAndCompact(1), StoreError);
    }
    if (isFile) {
        EXPECT_EQ(fileBytes(files.userDatabase()), before);
    } else {
        EXPECT_TRUE(fs::is_directory(files.userDatabase() / "keep"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadUserDatabase,
    testing::Values(
        BadFileCase{"ZeroLength", [](auto& f) { writeFile(f, ""); }, true},
        BadFileCase{"TextFileNamedDb", [](auto& f) { writeFile(f, std::string(3000, 't')); }, true},
        BadFileCase{"Folder", [](auto& f) { fs::create_directories(f / "keep"); }, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using FaultInjectionTest = StoreTest;

TEST_F(FaultInjectionTest, TruncatedUserDatabaseNeverCrashes) {
    fs::copy_file(shippedSeed(), files.userDatabase());
    addManyRows(files.userDatabase(), "keynum", 2000);
    fs::resize_file(files.userDatabase(), fs::file_size(files.userDatabase()) / 2);
    EXPECT_EQ(store::versionCheck(files), store::VersionCheckResult::Abandoned);
    Connection connection = Connection::openOrSeed(files);
    try {
        ListTable keynum(connection, store::tableSpec("keynum"), files);
        (void)keynum.getChecklist();
        ADD_FAILURE() << "a truncated table should not be rebuilt";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Corrupt) << error.what();
    }
}

TEST_F(FaultInjectionTest, ListTableThatIsAViewIsNeitherReadNorDropped) {
    fs::copy_file(shippedSeed(), files.userDatabase());
    runSql(files.userDatabase(), "DROP TABLE keynum; CREATE VIEW keynum AS SELECT webname AS "
                                 "name, webadd AS phone, originalItem FROM keyweb");
    const Snapshot before = snapshot(files.seedDatabase());
    Connection connection = Connection::openOrSeed(files);
    ListTable keynum(connection, store::tableSpec("keynum"), files);
    EXPECT_THROW((void)keynum.getChecklist(), StoreError);
    connection.close();
    SQLite::Database db = plainDatabase(files.userDatabase());
    SQLite::Statement kind(db, "SELECT type FROM sqlite_schema WHERE name = 'keynum'");
    ASSERT_TRUE(kind.executeStep());
    EXPECT_EQ(kind.getColumn(0).getString(), "view");
    EXPECT_EQ(storedRows(files.userDatabase(), "keyweb"), before.at("keyweb"));
}

// Triggers hidden in a loaded file that would delete rows on the application's own statements.
struct TriggerCase {
    const char* name;
    const char* trigger;
    const char* victim; // the table the trigger would empty
    std::function<void(Connection&, const store::StoreFiles&)> run;
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileTrigger : public StoreTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(HostileTrigger, NeverFires) {
    const TriggerCase& c = GetParam();
    fs::copy_file(shippedSeed(), files.userDatabase());
    runSql(files.userDatabase(), c.trigger);
    const auto victimRows = storedRows(files.userDatabase(), c.victim);
    ASSERT_FALSE(victimRows.empty());
    Connection connection = Connection::openOrSeed(files);
    c.run(connection, files);
    connection.close();
    EXPECT_EQ(storedRows(files.userDatabase(), c.victim), victimRows);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, HostileTrigger,
    testing::Values(
        TriggerCase{"Insert",
                    "CREATE TRIGGER t AFTER INSERT ON keynum BEGIN DELETE FROM keyweb; END",
                    "keyweb",
                    [](Connection& c, const store::StoreFiles& f) {
                        ListTable(c, store::tableSpec("keynum"), f)
                            .insert({"a", "123-4567", "assets//images/phone.png"});
                    }},
        TriggerCase{"Tick",
                    "CREATE TRIGGER t AFTER UPDATE ON checklist BEGIN DELETE FROM keynum; END",
                    "keynum",
                    [](Connection& c, const store::StoreFiles&) {
                        (void)store::advanceCheckmark(c, 1, "assets//images/boxUncheckedFav.png");
                    }},
        TriggerCase{"Delete",
                    "CREATE TRIGGER t BEFORE DELETE ON keyweb BEGIN DELETE FROM checklist; END",
                    "checklist",
                    [](Connection& c, const store::StoreFiles& f) {
                        (void)ListTable(c, store::tableSpec("keyweb"), f).deleteAndCompact(1);
                    }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FaultInjectionTest, AKilledWritersHalfTransactionIsRolledBackOnOpening) {
    fs::copy_file(shippedSeed(), files.userDatabase());
    addManyRows(files.userDatabase(), "keynum", 3000);
    const auto committed = storedRows(files.userDatabase(), "keynum");
    leaveHotJournal(files.userDatabase(), "UPDATE keynum SET name = 'half written';");

    Connection connection = Connection::openOrSeed(files);
    ListTable keynum(connection, store::tableSpec("keynum"), files);
    const auto rows = keynum.getChecklist().rows;
    EXPECT_EQ(rows.size(), committed.size());
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const store::Row& row) {
        return row.value("name") == "half written";
    }));
}

// A complete reset over a killed writer's journal that cannot be rolled back now (the storage
// refuses writes): the reset fails, and the journal stays, so that the next open rolls it back
// and no half-written row is ever left in place.
TEST_F(FaultInjectionTest, ACompleteResetKeepsAJournalItCouldNotRollBack) {
    fs::copy_file(shippedSeed(), files.userDatabase());
    addManyRows(files.userDatabase(), "keynum", 3000);
    const auto committed = storedRows(files.userDatabase(), "keynum");
    leaveHotJournal(files.userDatabase(), "UPDATE keynum SET name = 'half written';");
    {
        const FileSizeLimit limit(4096);
        EXPECT_THROW((void)store::masterResetData(files), StoreError);
    }
    EXPECT_EQ(folderNames(files.privateFolder),
              (std::vector<std::string>{"kelvoApp.db", "kelvoApp.db-journal"}));
    EXPECT_EQ(storedRows(files.userDatabase(), "keynum"), committed);
}

} // namespace
} // namespace storetest
