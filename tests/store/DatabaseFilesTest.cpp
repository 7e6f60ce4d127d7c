#include "StoreTestSupport.h"

#include "store/AtomicCopy.h"
#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/ListTable.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Statement.h>

#include <functional>

namespace storetest {
namespace {

using store::ErrorKind;
using store::StoreError;

std::string quickCheck(const fs::path& file) {
    SQLite::Database db = plainDatabase(file);
    SQLite::Statement check(db, "PRAGMA quick_check");
    return check.executeStep() ? check.getColumn(0).getString() : "";
}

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
        runSql(files.userDatabase(),
               "INSERT INTO keynum VALUES ('Grandma', '123-4567', 'assets//images/phone.png')");
    }
};

// Both ways of putting a whole file in place of the user database.
struct ReplacementCase {
    const char* name;
    std::function<void(const store::StoreFiles&, const fs::path& source)> replace;
};

void PrintTo(const ReplacementCase& c, std::ostream* os) {
    *os << c.name;
}

class Replacement : public DatabaseFilesTest, public testing::WithParamInterface<ReplacementCase> {
protected:
    // The file that is to take the user database's place.
    fs::path source() {
        if (std::string(GetParam().name) == "MasterReset") {
            return files.seedDatabase();
        }
        const fs::path loaded = root / "saved.db";
        fs::copy_file(shippedSeed(), loaded, fs::copy_options::overwrite_existing);
        runSql(loaded, "INSERT INTO fputilities VALUES ('Water', 'valve in the basement')");
        return loaded;
    }
};

TEST_P(Replacement, PutsTheFileInPlaceByteForByte) {
    const fs::path from = source();
    GetParam().replace(files, from);
    EXPECT_EQ(fileBytes(files.userDatabase()), fileBytes(from));
    EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
}

TEST_P(Replacement, NoJournalOfTheOldFileAppliesToTheNewOne) {
    addManyRows(files.userDatabase(), "keynum", 3000);
    leaveHotJournal(files.userDatabase(), "UPDATE keynum SET name = 'half written';");
    const fs::path from = source();

    GetParam().replace(files, from);

    EXPECT_FALSE(fs::exists(files.userDatabase().string() + "-journal"));
    // Opening and reading the new file must not roll anything of the old one into it.
    auto connection = store::Connection::openOrSeed(files);
    store::ListTable keynum(connection, store::tableSpec("keynum"), files);
    EXPECT_EQ(keynum.getChecklist().rows.size(), storedRows(from, "keynum").size());
    connection.close();
    EXPECT_EQ(quickCheck(files.userDatabase()), "ok");
}

TEST_P(Replacement, ReportsAFileInUseAndLeavesItWhole) {
    const fs::path from = source();
    const std::string before = fileBytes(files.userDatabase());
    SQLite::Database other = plainDatabase(files.userDatabase());
    other.exec("BEGIN EXCLUSIVE");
    EXPECT_EQ(kindOf([&] { GetParam().replace(files, from); }), ErrorKind::InUse);
    other.exec("ROLLBACK");
    EXPECT_EQ(fileBytes(files.userDatabase()), before);
    EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
}

TEST_P(Replacement, NeverDeletesAFolderInTheUserDatabasesPlace) {
    const fs::path from = source();
    fs::remove(files.userDatabase());
    fs::create_directories(files.userDatabase() / "keep");
    EXPECT_EQ(kindOf([&] { GetParam().replace(files, from); }), ErrorKind::Io);
    EXPECT_TRUE(fs::is_directory(files.userDatabase() / "keep"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Replacement,
    testing::Values(ReplacementCase{"MasterReset",
                                    [](const store::StoreFiles& f, const fs::path&) {
                                        store::masterResetData(f);
                                    }},
                    ReplacementCase{"LoadSavedFile",
                                    [](const store::StoreFiles& f, const fs::path& source) {
                                        store::loadUserDatabase(f, source);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseFilesTest, FailedReplacementLeavesTheOldFileWhole) {
    const std::string before = fileBytes(files.userDatabase());
    fs::remove(files.seedDatabase());
    EXPECT_EQ(kindOf([&] { store::masterResetData(files); }), ErrorKind::Io);
    EXPECT_EQ(kindOf([&] { store::loadUserDatabase(files, root / "no such file.db"); }),
              ErrorKind::Other);
    // A copy that cannot be written out whole.
    fs::copy_file(shippedSeed(), files.seedDatabase());
    {
        FileSizeLimit limit(fs::file_size(shippedSeed()) / 2);
        EXPECT_EQ(kindOf([&] { store::masterResetData(files); }), ErrorKind::Io);
    }
    EXPECT_EQ(fileBytes(files.userDatabase()), before);
    EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"});
}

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
    store::exportUserDatabase(files, target);
    EXPECT_EQ(fileBytes(target), fileBytes(files.userDatabase()));
    EXPECT_EQ(folderNames(documents), std::vector<std::string>{"backup.db"});
}

TEST_F(DatabaseFilesTest, SaveOfAHalfWrittenDatabaseIsTheCommittedDatabase) {
    addManyRows(files.userDatabase(), "keynum", 3000);
    const auto committed = storedRows(files.userDatabase(), "keynum");
    leaveHotJournal(files.userDatabase(), "UPDATE keynum SET name = 'half written';");

    const fs::path target = root / "backup.db";
    store::exportUserDatabase(files, target);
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
    EXPECT_EQ(kindOf([&] { store::exportUserDatabase(files, documents / "backup.db"); }),
              ErrorKind::Io);
    EXPECT_TRUE(fs::is_directory(documents / "backup.db" / "inside"));
    // A copy cut short by a full file system keeps the old file.
    {
        FileSizeLimit limit(fs::file_size(files.userDatabase()) / 2);
        EXPECT_EQ(kindOf([&] { store::exportUserDatabase(files, existing); }), ErrorKind::Io);
    }
    EXPECT_EQ(fileBytes(existing), "an older backup");
    // A folder that does not exist.
    EXPECT_EQ(kindOf([&] { store::exportUserDatabase(files, documents / "gone" / "x.db"); }),
              ErrorKind::Io);
    EXPECT_EQ(folderNames(documents), (std::vector<std::string>{"backup.db", "old.db"}));
    // Nothing to save yet.
    fs::remove(files.userDatabase());
    EXPECT_EQ(kindOf([&] { store::exportUserDatabase(files, documents / "new.db"); }),
              ErrorKind::Io);
    EXPECT_FALSE(fs::exists(documents / "new.db"));
}

} // namespace
} // namespace storetest
