/*
 * Checks the operations that create, replace, open or export the user database as a whole file, on
 * success, on failure and after an interrupted write. The fixtures build on one another: a user
 * database is copied from the shipped seed and given a row of its own, and the parameterized
 * suites then run one set of checks against several ways of writing a file. Most tests record
 * bytes, rows or folder names first, run the operation, then compare, so the order of those steps
 * matters. Listing the folder afterwards shows whether a temporary or journal was left behind.
 */
#include "StoreTestSupport.h"

#include "store/AcceptanceCheck.h"
#include "store/AtomicCopy.h"
#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/ListTable.h"
#include "store/StoreError.h"
#include "store/Temporaries.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace storetest {
namespace {

using store::ErrorKind;
using store::StoreError;

// Returns the first row of the check, which is "ok" for a sound database and the first problem
// found otherwise. With no row at all it returns an empty string, which fails a comparison with
// "ok" too.
std::string quickCheck(const fs::path& file) {
    SQLite::Database db = plainDatabase(file);
    SQLite::Statement check(db, "PRAGMA quick_check");
    return check.executeStep() ? check.getColumn(0).getString() : "";
}

// Only a StoreError is turned into a kind; any other exception passes through and fails the test.
// When nothing is thrown the result is Other, so a caller that expects Other would match by
// accident, but the failure recorded here still fails the test.
ErrorKind kindOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const StoreError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "the operation should fail";
    return ErrorKind::Other;
}

// A user database the user has worked on: the seed plus a number of their own.
class DatabaseFilesTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        fs::copy_file(shippedSeed(), files.userDatabase());
        // This row sets the user database apart from the seed. Without it, a reset that did
        // nothing could not be told from one that worked.
        runSql(files.userDatabase(),
               "INSERT INTO keynum VALUES ('Grandma', '123-4567', 'assets//images/phone.png')");
    }
};

// Both ways of putting a whole file in place of the user database.
struct ReplacementCase {
    // Does three jobs: it is printed on failure, ends the generated test name, and is compared
    // with "MasterReset" in the tests. Renaming a case without changing those comparisons sends it
    // down the other branch.
    const char* name;
    std::function<void(const store::StoreFiles&, const fs::path& source)> replace;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct;
// otherwise failures show the parameter as raw bytes.
void PrintTo(const ReplacementCase& c, std::ostream* os) {
    *os << c.name;
}

class Replacement : public DatabaseFilesTest, public testing::WithParamInterface<ReplacementCase> {
protected:
    // The file that is to take the user database's place.
    fs::path source() {
        // The reset takes its content from the seed by itself and ignores the path passed to it,
        // so the seed is returned here only to compare against.
        if (std::string(GetParam().name) == "MasterReset") {
            return files.seedDatabase();
        }
        const fs::path loaded = root / "saved.db";
        fs::copy_file(shippedSeed(), loaded, fs::copy_options::overwrite_existing);
        // The extra row makes the loaded file differ from both the seed and the user database, so
        // a mix-up of the three shows in the rows.
        runSql(loaded, "INSERT INTO fputilities VALUES ('Water', 'valve in the basement')");
        return loaded;
    }
};

TEST_P(Replacement, PutsTheFileInPlace) {
    const fs::path from = source();
    GetParam().replace(files, from);
    if (std::string(GetParam().name) == "MasterReset") {
        EXPECT_EQ(fileBytes(files.userDatabase()), fileBytes(from));
    } else { // a loaded file's rows, in a database of our own schema
        EXPECT_EQ(applicationRows(files.userDatabase()), applicationRows(from));
    }
    EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
}

// SQLite rolls back a journal it finds beside a database when the database is next read. If the
// old file's journal outlived the replacement, old pages would be written into the new file.
TEST_P(Replacement, NoJournalOfTheOldFileAppliesToTheNewOne) {
    addManyRows(files.userDatabase(), "keynum", 3000);
    leaveHotJournal(files.userDatabase(), "UPDATE keynum SET name = 'half written';");
    const fs::path from = source();

    GetParam().replace(files, from);

    // Has to come before the database is opened, because opening and reading it could consume the
    // journal and hide that it was left there.
    EXPECT_FALSE(fs::exists(files.userDatabase().string() + "-journal"));
    // Opening and reading the new file must not roll anything of the old one into it.
    auto connection = store::Connection::openOrSeed(files);
    store::ListTable keynum(connection, store::tableSpec("keynum"), files);
    // The file put in place has neither Grandma's row nor the many rows added above, so a larger
    // count would mean that old content came back. The row source() adds goes to fputilities and
    // leaves this count alone.
    EXPECT_EQ(keynum.getChecklist().rows.size(), storedRows(from, "keynum").size());
    connection.close();
    EXPECT_EQ(quickCheck(files.userDatabase()), "ok");
}

TEST_P(Replacement, ReportsAFileInUseAndLeavesItWhole) {
    const fs::path from = source();
    const std::string before = fileBytes(files.userDatabase());
    SQLite::Database other = plainDatabase(files.userDatabase());
    // EXCLUSIVE takes the lock at once instead of at the first write. The file's bytes are read
    // before this connection opens and after the rollback, since on POSIX systems closing any
    // descriptor of a file drops the locks the process holds on it.
    other.exec("BEGIN EXCLUSIVE");
    EXPECT_EQ(kindOf([&] { GetParam().replace(files, from); }), ErrorKind::InUse);
    other.exec("ROLLBACK");
    EXPECT_EQ(fileBytes(files.userDatabase()), before);
    EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
}

// Private storage is ours alone: the complete reset, the way out the user has, replaces a folder
// that stands where the user database should be; a load refuses it.
TEST_P(Replacement, AFolderInTheUserDatabasesPlaceGivesWayOnlyToTheCompleteReset) {
    const fs::path from = source();
    fs::remove(files.userDatabase());
    // The inner folder makes the outer one non-empty, so a plain remove cannot clear the way for
    // the reset, and a load that deleted anything would be noticed.
    fs::create_directories(files.userDatabase() / "keep");
    if (std::string(GetParam().name) == "MasterReset") {
        EXPECT_NO_THROW(GetParam().replace(files, from));
        EXPECT_EQ(fileBytes(files.userDatabase()), fileBytes(from));
        EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
    } else {
        EXPECT_EQ(kindOf([&] { GetParam().replace(files, from); }), ErrorKind::Io);
        EXPECT_TRUE(fs::is_directory(files.userDatabase() / "keep"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Replacement,
    testing::Values(ReplacementCase{"MasterReset",
                                    [](const store::StoreFiles& f, const fs::path&) {
                                        (void)store::masterResetData(f);
                                    }},
                    ReplacementCase{"LoadSavedFile",
                                    [](const store::StoreFiles& f, const fs::path& source) {
                                        (void)store::loadUserDatabase(f, source);
                                    }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Covers a missing source for each way and then a copy that stops midway. The bytes are compared
// once at the end, so the old file must have come through all three failures.
TEST_F(DatabaseFilesTest, FailedReplacementLeavesTheOldFileWhole) {
    const std::string before = fileBytes(files.userDatabase());
    fs::remove(files.seedDatabase());
    EXPECT_EQ(kindOf([&] { (void)store::masterResetData(files); }), ErrorKind::Io);
    EXPECT_EQ(kindOf([&] { (void)store::loadUserDatabase(files, root / "no such file.db"); }),
              ErrorKind::Other);
    // A copy that cannot be written out whole.
    fs::copy_file(shippedSeed(), files.seedDatabase());
    {
        // Half the seed's size lets the copy start but not finish: a 40960-byte seed, for example,
        // would stop at 20480. The inner scope ends the limit before the checks that follow.
        FileSizeLimit limit(fs::file_size(shippedSeed()) / 2);
        EXPECT_EQ(kindOf([&] { (void)store::masterResetData(files); }), ErrorKind::Io);
    }
    EXPECT_EQ(fileBytes(files.userDatabase()), before);
    EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
}

// An existing file is opened without changing a byte. With the file gone, openUser must throw and
// not leave an empty database behind, which SQLite would do if allowed to create files. With the
// seed gone as well, openOrSeed must throw and leave the folder empty.
TEST_F(DatabaseFilesTest, OpenOrSeedCreatesTheFileOnlyWhenMissing) {
    const std::string before = fileBytes(files.userDatabase());
    { auto connection = store::Connection::openOrSeed(files); }
    EXPECT_EQ(fileBytes(files.userDatabase()), before);

    fs::remove(files.userDatabase());
    EXPECT_THROW((void)store::Connection::openUser(files), StoreError);
    EXPECT_FALSE(fs::exists(files.userDatabase()));
    fs::remove(files.seedDatabase());
    EXPECT_THROW((void)store::Connection::openOrSeed(files), StoreError);
    EXPECT_TRUE(folderNames(files.privateFolder).empty());
}

TEST_F(DatabaseFilesTest, ConnectionsAreDefensive) {
    auto connection = store::Connection::openOrSeed(files);
    SQLite::Statement trusted(connection.database(), "PRAGMA trusted_schema");
    ASSERT_TRUE(trusted.executeStep());
    EXPECT_EQ(trusted.getColumn(0).getInt(), 0);
    // Defensive mode refuses to let SQL rewrite the schema table.
    EXPECT_THROW(connection.database().exec("PRAGMA writable_schema = ON; "
                                            "UPDATE sqlite_schema SET sql = '' WHERE 0"),
                 SQLite::Exception);
}

TEST_F(DatabaseFilesTest, SaveWritesAByteForByteCopyAndReplacesAnOldOne) {
    const fs::path documents = root / "documents";
    fs::create_directory(documents);
    const fs::path target = documents / "backup.db";
    writeFile(target, "an older backup");
    (void)store::exportUserDatabase(files, target);
    EXPECT_EQ(fileBytes(target), fileBytes(files.userDatabase()));
    EXPECT_EQ(folderNames(documents), std::vector<std::string>{"backup.db"});
}

TEST_F(DatabaseFilesTest, SaveOfAHalfWrittenDatabaseIsTheCommittedDatabase) {
    addManyRows(files.userDatabase(), "keynum", 3000);
    // The committed rows are read before the journal is left. Reading them afterwards would let
    // SQLite roll the journal back, and the export would no longer meet a half-written database.
    const auto committed = storedRows(files.userDatabase(), "keynum");
    leaveHotJournal(files.userDatabase(), "UPDATE keynum SET name = 'half written';");

    const fs::path target = root / "backup.db";
    (void)store::exportUserDatabase(files, target);
    EXPECT_EQ(quickCheck(target), "ok");
    EXPECT_EQ(storedRows(target, "keynum"), committed);
    EXPECT_EQ(storedRows(files.userDatabase(), "keynum"), committed);
}

TEST_F(DatabaseFilesTest, FailedSaveNeverDestroysOrLeavesAFile) {
    const fs::path documents = root / "documents";
    fs::create_directories(documents / "backup.db" / "inside");
    const fs::path existing = documents / "old.db";
    writeFile(existing, "an older backup");

    // A folder of the target's name is a failure, never a deletion.
    EXPECT_EQ(kindOf([&] { (void)store::exportUserDatabase(files, documents / "backup.db"); }),
              ErrorKind::Io);
    EXPECT_TRUE(fs::is_directory(documents / "backup.db" / "inside"));
    // A copy cut short by a full file system keeps the old file.
    {
        FileSizeLimit limit(fs::file_size(files.userDatabase()) / 2);
        EXPECT_EQ(kindOf([&] { (void)store::exportUserDatabase(files, existing); }), ErrorKind::Io);
    }
    EXPECT_EQ(fileBytes(existing), "an older backup");
    // A folder that does not exist.
    EXPECT_EQ(kindOf([&] { (void)store::exportUserDatabase(files, documents / "gone" / "x.db"); }),
              ErrorKind::Io);
    // The two names from the start are all that may remain: no temporary from the cut-short copy,
    // and no "gone" folder created to hold a target.
    EXPECT_EQ(folderNames(documents), (std::vector<std::string>{"backup.db", "old.db"}));
    // Nothing to save yet.
    fs::remove(files.userDatabase());
    // A missing user database is an error here; the export does not fall back on the seed.
    EXPECT_EQ(kindOf([&] { (void)store::exportUserDatabase(files, documents / "new.db"); }),
              ErrorKind::Io);
    EXPECT_FALSE(fs::exists(documents / "new.db"));
}

} // namespace
} // namespace storetest

namespace storetest {
namespace {

// The three ways a whole file is put in place, each with the folder it writes in.
struct PutInPlaceCase {
    const char* name;
    bool writesDocuments; // else the private folder
    // Returns the operation's folderFlushed. The documents folder holds the target for Save and
    // the source for Load; MasterReset ignores it.
    std::function<bool(const store::StoreFiles&, const fs::path& documents)> run;
};

void PrintTo(const PutInPlaceCase& c, std::ostream* os) {
    *os << c.name;
}

// A user database, a documents folder and a saved file in it, chosen.db, to be loaded.
class PutInPlace : public DatabaseFilesTest, public testing::WithParamInterface<PutInPlaceCase> {
protected:
    void SetUp() override {
        DatabaseFilesTest::SetUp();
        documents = root / "documents";
        fs::create_directory(documents);
        fs::copy_file(shippedSeed(), documents / "chosen.db");
        runSql(documents / "chosen.db", "INSERT INTO fputilities VALUES ('Water', 'valve')");
    }
    [[nodiscard]] fs::path folder() const {
        return GetParam().writesDocuments ? documents : files.privateFolder;
    }
    [[nodiscard]] fs::path target() const {
        return GetParam().writesDocuments ? documents / "backup.db" : files.userDatabase();
    }
    // What the target must hold afterwards (a loaded file, in our own schema).
    [[nodiscard]] std::string expectedBytes() const {
        // Save must reproduce the user database and MasterReset the seed, byte for byte. A loaded
        // file is rebuilt in our own schema, so its expected bytes come from a second load into a
        // separate private folder, which relies on equal input giving equal bytes. That folder is
        // not created beforehand.
        const std::string name = GetParam().name;
        if (name == "Load") {
            (void)store::loadUserDatabase(
                store::StoreFiles{root / "expected", files.applicationFolder},
                documents / "chosen.db");
            return fileBytes(root / "expected" / "kelvoApp.db");
        }
        return fileBytes(name == "Save" ? files.userDatabase() : files.seedDatabase());
    }

    fs::path documents;
};

TEST_P(PutInPlace, AFailedFolderFlushAfterTheRenameIsNoFailure) {
    // Worked out before the flush is made to fail, because for Load this runs a load of its own
    // that should not meet the failure.
    const std::string expected = expectedBytes();
    const auto namesBefore = folderNames(folder());
    // Starts as true so that the false expected below can only have come from the operation.
    bool folderFlushed = true;
    {
        FailingFolderFlush failing;
        EXPECT_NO_THROW(folderFlushed = GetParam().run(files, documents));
    }
    EXPECT_FALSE(folderFlushed); // the caller learns of it
    EXPECT_EQ(fileBytes(target()), expected);
    // Runs again with flushing restored and the target already in place: the result must be true
    // and the content the same.
    EXPECT_EQ(GetParam().run(files, documents), true);
    EXPECT_EQ(fileBytes(target()), expected);
    // Expected names are the earlier ones plus the target, sorted and without duplicates. Save
    // turns chosen.db into backup.db and chosen.db; in the private folder kelvoApp.db is already
    // listed, so the pushed copy is dropped again.
    auto names = namesBefore;
    names.push_back(target().filename().string());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(folderNames(folder()), names); // no temporary left
}

TEST_P(PutInPlace, RemovesTemporariesOfItsOwnOnlyLeftByAKilledCopy) {
    // A name counts as ours when the prefix is followed by exactly this form, here 16 characters.
    // Below, the same prefix with 5 characters, or with 16 and then ".db", must be kept.
    const std::string ours = std::string(store::kTemporaryPrefix) + "abcdefgh12345678";
    writeFile(folder() / ours, "half a copy");
    // The user's own hidden files whose names merely look like a temporary, ours of old, or a
    // part of ours: kept, as is a folder under our name.
    const std::vector<std::string> others{".photos.db.backup",
                                          ".Family.DB.old001",
                                          ".places.db.sqlite",
                                          ".notes.db.bak",
                                          ".backup.db.XyZ789",
                                          std::string(store::kTemporaryPrefix) + "short",
                                          std::string(store::kTemporaryPrefix) +
                                              "abcdefgh12345678.db"};
    for (const std::string& name : others) {
        writeFile(folder() / name, "the user's");
    }
    const std::string ourFolder = std::string(store::kTemporaryPrefix) + "0123456789abcdef";
    fs::create_directory(folder() / ourFolder);

    (void)GetParam().run(files, documents);

    if (GetParam().writesDocuments) { // private storage is cleaned at start-up
        EXPECT_FALSE(fs::exists(folder() / ours));
    }
    for (const std::string& name : others) {
        // Comparing the content catches a file that was overwritten as well as one that was
        // deleted.
        EXPECT_EQ(fileBytes(folder() / name), "the user's") << name;
    }
    // The complete reset clears private storage of every temporary of ours, folders too.
    const bool resets = std::string_view(GetParam().name) == "MasterReset";
    // Save and Load must leave the folder alone although its name fits the pattern; only the reset
    // removes it.
    EXPECT_EQ(fs::is_directory(folder() / ourFolder), !resets);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PutInPlace,
    testing::Values(
        PutInPlaceCase{
            "Save", true,
            [](const store::StoreFiles& f, const fs::path& documents) {
                return store::exportUserDatabase(f, documents / "backup.db").folderFlushed;
            }},
        PutInPlaceCase{"Load", false,
                       [](const store::StoreFiles& f, const fs::path& documents) {
                           return store::loadUserDatabase(f, documents / "chosen.db").folderFlushed;
                       }},
        PutInPlaceCase{"MasterReset", false,
                       [](const store::StoreFiles& f, const fs::path&) {
                           return store::masterResetData(f).folderFlushed;
                       }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DatabaseFilesTest, ALoadedFileInWriteAheadLogModeLeavesAPlainDatabase) {
    const fs::path chosen = root / "chosen.db";
    fs::copy_file(shippedSeed(), chosen);
    // WAL mode is stored in the database file itself, so the chosen file still asks for it after
    // closing, and a byte copy would carry it into private storage.
    runSql(chosen, "PRAGMA journal_mode = WAL; INSERT INTO fputilities VALUES ('Gas', 'meter')");
    ASSERT_FALSE(fs::exists(chosen.string() + "-wal")); // checkpointed when it closed
    const auto rows = storedRows(chosen, "fputilities");

    EXPECT_TRUE(store::loadUserDatabase(files, chosen));

    {
        auto connection = store::Connection::openOrSeed(files);
        SQLite::Statement mode(connection.database(), "PRAGMA journal_mode");
        ASSERT_TRUE(mode.executeStep());
        // "delete" is SQLite's ordinary rollback journal mode. Had WAL survived the load, opening
        // the database could put -wal and -shm files beside it.
        EXPECT_EQ(mode.getColumn(0).getString(), "delete");
        store::ListTable utilities(connection, store::tableSpec("fputilities"), files);
        EXPECT_EQ(utilities.getChecklist().rows.size(), rows.size());
    }
    // Listed only after the scope above has closed the connection, so files SQLite keeps just
    // while a database is open cannot disturb the result.
    EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
}

} // namespace
} // namespace storetest
