/*
 * Runs store::acceptanceCheck on database files and asserts which it accepts and which ErrorKind
 * it throws for the others. The parameterized suite copies the shipped seed, lets a case's
 * function spoil the copy, then checks both the kind of refusal and that the check left the bytes
 * alone. Two further tests cover the accepting side, with a database put through the store's own
 * operations, and a lock held by another connection, where the refusal must end when the lock
 * does.
 */
#include "StoreTestSupport.h"

#include "store/AcceptanceCheck.h"
#include "store/Connection.h"
#include "store/ListTable.h"
#include "store/StoreError.h"
#include "store/TableSpec.h"

#include <functional>

namespace storetest {
namespace {

using store::ErrorKind;

// A candidate made from a copy of the seed (at `file`) by a change.
struct CandidateCase {
    // Becomes the last part of the test's name, where GoogleTest takes letters, digits and
    // underscores only, and it must be unique within the suite.
    const char* name;
    // Works on the file in place. It may also remove it or put a folder there, so the test can't
    // assume a regular file afterwards.
    std::function<void(const fs::path& file)> spoil;
    ErrorKind refusal;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its output in place of
// the struct's raw bytes.
void PrintTo(const CandidateCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedCandidate : public StoreTest, public testing::WithParamInterface<CandidateCase> {};

// The bytes to compare with are read after the spoiling and before the check, so a difference can
// only come from the check itself. For a removed file or a folder there are no bytes, and the
// comparison is skipped.
TEST_P(RefusedCandidate, IsRefusedWithItsKindAndLeftUntouched) {
    const fs::path candidate = root / "candidate.db";
    fs::copy_file(shippedSeed(), candidate);
    GetParam().spoil(candidate);
    const std::string before = fs::is_regular_file(candidate) ? fileBytes(candidate) : "";
    try {
        store::acceptanceCheck(candidate);
        // FAIL returns from the test body and throws nothing, so the handler below doesn't see it.
        FAIL() << "the candidate should be refused";
    } catch (const store::StoreError& error) {
        // A StoreError of another kind fails here, with the error's own text as the message. An
        // exception of another type isn't caught and fails the test as well.
        EXPECT_EQ(error.kind(), GetParam().refusal) << error.what();
    }
    if (fs::is_regular_file(candidate)) {
        EXPECT_EQ(fileBytes(candidate), before) << "the check only reads";
    }
}

void dropTable(const fs::path& file, const std::string& table) {
    runSql(file, "DROP TABLE " + table);
}

// The expected kinds separate files that lack a list table, files SQLite finds damaged, files of a
// different layout and files that can't be read as they stand. SQLite takes an empty file for a
// database without tables, hence MissingTable for ZeroLength, while 2001 bytes of text have no
// SQLite header. Truncated keeps a valid header but loses half the pages.
INSTANTIATE_TEST_SUITE_P(
    Candidates, RefusedCandidate,
    testing::Values(
        CandidateCase{"ZeroLength", [](auto& f) { writeFile(f, ""); }, ErrorKind::MissingTable},
        CandidateCase{"TextFile", [](auto& f) { writeFile(f, std::string(2000, 'x') + "\n"); },
                      ErrorKind::NotADatabase},
        CandidateCase{"Truncated", [](auto& f) { fs::resize_file(f, fs::file_size(f) / 2); },
                      ErrorKind::Corrupt},
        CandidateCase{"DamagedPage",
                      [](auto& f) {
                          // Overwrite the second page, a table's root, with noise.
                          std::string bytes = fileBytes(f);
                          // The bound on bytes.size() keeps the loop inside a short file. The
                          // noise starts with i = 4096, and 4096 * 7 = 28672 has a low byte of 0,
                          // which is no valid type for a b-tree page.
                          for (std::size_t i = 4096; i < 8192 && i < bytes.size(); ++i) {
                              bytes[i] = static_cast<char>(i * 7);
                          }
                          writeFile(f, bytes);
                      },
                      ErrorKind::Corrupt},
        CandidateCase{"LacksUtilities", [](auto& f) { dropTable(f, "fputilities"); },
                      ErrorKind::MissingTable},
        CandidateCase{"LacksVersion", [](auto& f) { dropTable(f, "version"); },
                      ErrorKind::MissingTable},
        CandidateCase{"ListTableIsAView",
                      [](auto& f) {
                          // The view gives the same column names as the table it replaces, so a
                          // check by name and columns alone would let it through.
                          runSql(f, "DROP TABLE keyweb; CREATE VIEW keyweb AS SELECT name AS "
                                    "webname, phone AS webadd, originalItem FROM keynum");
                      },
                      ErrorKind::MissingTable},
        CandidateCase{"Missing", [](auto& f) { fs::remove(f); }, ErrorKind::Other},
        CandidateCase{"Folder",
                      [](auto& f) {
                          // The file has to go first, because a directory can't be created under a
                          // name that is taken.
                          fs::remove(f);
                          fs::create_directory(f);
                      },
                      ErrorKind::Other},
        CandidateCase{"HotJournal",
                      [](auto& f) {
                          // A hot journal belongs to a transaction that never finished. Reading
                          // such a database normally means rolling it back first, which writes to
                          // the file, so the check has to refuse it to keep the bytes unchanged.
                          addManyRows(f, "keynum", 3000);
                          leaveHotJournal(f, "UPDATE keynum SET name = 'half written';");
                      },
                      ErrorKind::Other},
        // Files the screens cannot use: refused as not a data file of this application.
        CandidateCase{"TablesOfAnyColumns",
                      [](auto& f) {
                          // Starts from no file at all, so the tables made below are the only
                          // ones. Their names are all right and their single column is wrong,
                          // which tells this case from MissingTable.
                          fs::remove(f);
                          std::string sql;
                          for (std::string_view table : store::acceptanceTables()) {
                              sql += "CREATE TABLE " + std::string(table) + " (anything);";
                          }
                          runSql(f, sql);
                      },
                      ErrorKind::NotADatabase},
        CandidateCase{"ExtraColumn",
                      [](auto& f) { runSql(f, "ALTER TABLE fplocations ADD COLUMN notes"); },
                      ErrorKind::NotADatabase},
        CandidateCase{
            "VersionWithoutNumber",
            [](auto& f) { runSql(f, "DROP TABLE version; CREATE TABLE version (value NUM)"); },
            ErrorKind::NotADatabase},
        CandidateCase{"WithoutRowIdentifiers",
                      [](auto& f) {
                          // Keeps the three column names of keyweb, so the absence of row
                          // identifiers is what gets it refused. The store addresses rows by
                          // ROWID, which such a table doesn't have.
                          runSql(f, "DROP TABLE keyweb; CREATE TABLE keyweb (webname PRIMARY KEY, "
                                    "webadd, originalItem) WITHOUT ROWID");
                      },
                      ErrorKind::NotADatabase},
        CandidateCase{"VirtualTable",
                      [](auto& f) { runSql(f, "CREATE VIRTUAL TABLE notes USING fts5(body)"); },
                      ErrorKind::NotADatabase},
        CandidateCase{"ExtraTable", [](auto& f) { runSql(f, "CREATE TABLE extra (a)"); },
                      ErrorKind::NotADatabase},
        CandidateCase{"LargerThanTheLimit",
                      [](auto& f) {
                          // The blob alone is as large as the limit, so with the seed's own pages
                          // the file is certain to exceed it.
                          runSql(f, "INSERT INTO fputilities VALUES ('big', zeroblob(" +
                                        std::to_string(store::kMaxDataFileBytes) + "))");
                      },
                      ErrorKind::NotADatabase},
        CandidateCase{"PicturePathOfAnotherFile",
                      [](auto& f) {
                          runSql(f, "UPDATE keynum SET originalItem = '../../somewhere/a_fifo' "
                                    "WHERE ROWID = 1");
                      },
                      ErrorKind::NotADatabase},
        CandidateCase{
            "PictureThatIsNoText",
            [](auto& f) { runSql(f, "UPDATE checklist SET checkmark = NULL WHERE ROWID = 2"); },
            ErrorKind::NotADatabase}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using AcceptanceCheckTest = StoreTest;

// Guards against a check so strict that users couldn't load their own files. The inner block
// closes the connection before the file is checked.
TEST_F(AcceptanceCheckTest, AcceptsWhatTheApplicationWrites) {
    EXPECT_NO_THROW(store::acceptanceCheck(shippedSeed()));
    // A user database after every kind of change the screens make, at version 1.0.
    fs::copy_file(shippedSeed(), files.userDatabase());
    {
        auto connection = store::Connection::openOrSeed(files);
        for (const store::TableSpec& spec : store::listTables()) {
            store::ListTable list(connection, spec, files);
            // One value per parameter of the table. Where the table has a picture column, the last
            // value is then replaced by a picture path, since "mine" is no picture.
            std::vector<std::string> values(spec.parameters.size(), "mine");
            if (!spec.pictureColumn.empty()) { // the last column of each
                values.back() = spec.name == "checklist" ? "assets//images/naBoxMy.png"
                                                         : "assets//images/phone.png";
            }
            list.insert(values);
            (void)list.getChecklist();
            (void)list.deleteAndCompact(1);
            (void)list.getChecklist();
        }
        store::ListTable(connection, store::tableSpec("keyweb"), files).resetDB();
        // Leaves one list empty and the version at 1.0, so neither an empty table nor that number
        // may be a reason for refusal.
        connection.database().exec("DELETE FROM fputilities; UPDATE version SET number = 1.0");
    }
    EXPECT_NO_THROW(store::acceptanceCheck(files.userDatabase()));
}

// The lock is held by a second connection in the same process. BEGIN EXCLUSIVE keeps other
// connections from reading, so the check can't judge the content and must report InUse, not
// damage.
TEST_F(AcceptanceCheckTest, ReportsAFileLockedByAWriterAsInUse) {
    const fs::path candidate = root / "locked.db";
    fs::copy_file(shippedSeed(), candidate);
    SQLite::Database writer = plainDatabase(candidate);
    writer.exec("BEGIN EXCLUSIVE");
    writer.exec("DELETE FROM keynum");
    try {
        store::acceptanceCheck(candidate);
        FAIL() << "a locked file should be refused";
    } catch (const store::StoreError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::InUse) << error.what();
    }
    // Once the lock is gone the same file passes, which shows that the refusal was about the
    // moment and not about the file.
    writer.exec("ROLLBACK");
    EXPECT_NO_THROW(store::acceptanceCheck(candidate));
}

} // namespace
} // namespace storetest
