/*
 * Drives ListTable on a user database copied from the seed: tests change rows with insert, update,
 * deleteAndCompact or resetDB, read the list back with getChecklist and compare it with the rows
 * stored in the file. getChecklist is the step that restores order, rebuilding the table sorted
 * and numbered from 1, and the row identifiers it returns are what the next update or delete
 * takes. When the rebuild has no room, the list comes back as stored with its sorted flag false.
 * Parameterised suites repeat the checks for each list table, for leftover copies and for damaged
 * tables.
 */
#include "StoreTestSupport.h"

#include "store/Connection.h"
#include "store/ListTable.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <optional>

namespace store {
// Names a table in test output (this program's own, hence static).
static void PrintTo(const TableSpec& spec, std::ostream* os) {
    *os << spec.name;
}
} // namespace store

namespace storetest {
namespace {

using store::Connection;
using store::ListTable;
using store::StoreError;

// Keeps the order of the rows, so a comparison checks the sorting too. A column the rows do not
// have makes value throw std::out_of_range.
std::vector<std::string> columnOf(const std::vector<store::Row>& rows, const std::string& column) {
    std::vector<std::string> values;
    for (const store::Row& row : rows) {
        values.push_back(row.value(column));
    }
    return values;
}

// Starts from the file's path rather than from a list, so a test checks the numbering that the
// table itself has.
std::vector<std::int64_t> rowIds(const fs::path& file, const std::string& table) {
    std::vector<std::int64_t> ids;
    for (const StoredRow& row : storedRows(file, table)) {
        ids.push_back(row.rowId);
    }
    return ids;
}

// The rows a list shows, as the table stores them: identifier and values.
std::vector<StoredRow> asStored(const store::ListRows& list) {
    std::vector<StoredRow> rows;
    for (const store::Row& row : list.rows) {
        rows.push_back({row.rowId, row.values});
    }
    return rows;
}

// The identifiers expected of a dense table: 3 gives 1, 2, 3, and 0 gives none. Comparing with it
// catches gaps as well as a wrong order.
std::vector<std::int64_t> oneTo(std::int64_t n) {
    std::vector<std::int64_t> ids;
    for (std::int64_t i = 1; i <= n; ++i) {
        ids.push_back(i);
    }
    return ids;
}

// A user database seeded from the shipped seed, opened as a list screen opens it.
class ListTableTest : public StoreTest {
protected:
    // The base class goes first, as the connection is opened on the files it prepares.
    void SetUp() override {
        StoreTest::SetUp();
        connection.emplace(Connection::openOrSeed(files));
    }
    // The reverse of SetUp: the connection is gone before the base class clears up.
    void TearDown() override {
        connection.reset();
        StoreTest::TearDown();
    }
    // The list works on the fixture's own connection, so `connection` must hold one here. After a
    // reset and a new emplace, a test has to ask for a new list.
    ListTable table(const std::string& name) {
        return {*connection, store::tableSpec(name), files};
    }
    void emptyTable(const std::string& name) { connection->database().exec("DELETE FROM " + name); }

    // Optional, because it can be opened only in SetUp and one test drops it and opens another
    // halfway through.
    std::optional<Connection> connection;
};

TEST_F(ListTableTest, OpenOrSeedCopiesTheSeedAndListsItsRowsSorted) {
    // Compared before getChecklist is called, since a rebuild may rewrite the user file.
    EXPECT_EQ(fileBytes(files.userDatabase()), fileBytes(files.seedDatabase()));
    const auto rows = table("keynum").getChecklist().rows;
    auto seedNames = storedColumn(files.seedDatabase(), "keynum", "name");
    std::sort(seedNames.begin(), seedNames.end());
    EXPECT_EQ(columnOf(rows, "name"), seedNames);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().columns, (std::vector<std::string>{"name", "phone", "originalItem"}));
}

TEST_F(ListTableTest, RebuildSortsWithoutCaseAndNumbersRowsFromOne) {
    emptyTable("keynum");
    ListTable keynum = table("keynum");
    for (const char* name : {"delta", "Alpha", "charlie", "Bravo", "echo"}) {
        keynum.insert({name, "123-4567", "assets//images/phone.png"});
    }
    const auto rows = keynum.getChecklist().rows;
    EXPECT_EQ(columnOf(rows, "name"),
              (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta", "echo"}));
    // delta went in first but must end as row 4: the rebuild numbers the rows in sorted order, not
    // in the order they were added.
    EXPECT_EQ(rowIds(files.userDatabase(), "keynum"), oneTo(5));
    EXPECT_EQ(storedColumn(files.userDatabase(), "keynum", "name"), columnOf(rows, "name"));
    EXPECT_EQ(asStored(keynum.getChecklist()), storedRows(files.userDatabase(), "keynum"));
}

TEST_F(ListTableTest, DeleteAndUpdateAddressRowsByTheirListPosition) {
    emptyTable("keynum");
    ListTable keynum = table("keynum");
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        keynum.insert({name, "123-4567", "assets//images/phone.png"});
    }
    (void)keynum.getChecklist();
    // Identifier 3 is c, which stands at index 2 when the list is counted from 0. After the next
    // getChecklist d moves from 4 to 3 and e from 5 to 4.
    EXPECT_TRUE(keynum.deleteAndCompact(3)); // list position 2
    auto rows = keynum.getChecklist().rows;
    EXPECT_EQ(columnOf(rows, "name"), (std::vector<std::string>{"a", "b", "d", "e"}));
    EXPECT_EQ(rowIds(files.userDatabase(), "keynum"), oneTo(4));

    // Because of that renumbering, 4 now means e and no longer d.
    keynum.update(4, {"e2", "765-4321", "assets//images/phone.png"}); // shown fourth
    rows = keynum.getChecklist().rows;
    EXPECT_EQ(columnOf(rows, "name"), (std::vector<std::string>{"a", "b", "d", "e2"}));
    EXPECT_EQ(rows[3].value("phone"), "765-4321");

    keynum.update(1, {"z", "111-1111", "assets//images/phone.png"}); // new sort key: moves last
    rows = keynum.getChecklist().rows;
    EXPECT_EQ(columnOf(rows, "name"), (std::vector<std::string>{"b", "d", "e2", "z"}));
}

// Exact comparison puts Work before home, as the capital W has the lower byte value; a comparison
// without case would put home first. The table is not emptied beforehand, so the expected lists
// also rely on the seed having no meeting places.
TEST_F(ListTableTest, TwoKeySortsCompareTheFirstKeyExactly) {
    ListTable places = table("fpmeetingplaces");
    for (auto [type, description] : {std::pair{"home", "b porch"},
                                     {"Work", "lobby"},
                                     {"home", "A kitchen"},
                                     {"home", "c yard"}}) {
        places.insert({type, description, ""});
    }
    const auto rows = places.getChecklist().rows;
    EXPECT_EQ(columnOf(rows, "locationtype"),
              (std::vector<std::string>{"Work", "home", "home", "home"}));
    EXPECT_EQ(columnOf(rows, "locationdescription"),
              (std::vector<std::string>{"lobby", "A kitchen", "b porch", "c yard"}));
}

// The picture decides the group: open, then done, then not applicable, and in each of these the
// Fav picture before the My one. The description sorts only within a group, which the two open
// user rows show.
TEST_F(ListTableTest, ChecklistShowsSixGroupsShippedBeforeUser) {
    emptyTable("checklist");
    ListTable checklist = table("checklist");
    // In scrambled order: (description, picture).
    const std::vector<std::pair<std::string, std::string>> items{
        {"n/a user", "assets//images/naBoxMy.png"},
        {"done shipped", "assets//images/checkedBoxFav.png"},
        {"b open user", "assets//images/boxUncheckedMy.png"},
        {"n/a shipped", "assets//images/naBoxFav.png"},
        {"A open user", "assets//images/boxUncheckedMy.png"},
        {"done user", "assets//images/checkedBoxMy.png"},
        {"open shipped", "assets//images/boxUncheckedFav.png"},
    };
    for (const auto& [description, picture] : items) {
        checklist.insert({"", description, picture});
    }
    EXPECT_EQ(columnOf(checklist.getChecklist().rows, "description"),
              (std::vector<std::string>{"open shipped", "A open user", "b open user",
                                        "done shipped", "done user", "n/a shipped", "n/a user"}));
}

TEST_F(ListTableTest, ValuesAreBoundAsTextNeverSpliced) {
    ListTable keynum = table("keynum");
    // Put into the statement text unbound, this would close the quote and run the DROP, which the
    // later look at keyweb would reveal.
    const std::string hostile = "x', 'y', 'z'); DROP TABLE keyweb; --";
    keynum.insert({hostile, "O'Brien :phoneNum", "assets//images/phone.png"});
    const auto rows = keynum.getChecklist().rows;
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const store::Row& row) {
        // Asked for in capitals on purpose: the column is named name, and value must find it
        // whatever the case.
        return row.value("NAME") == hostile;
    });
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->value("phone"), "O'Brien :phoneNum");
    EXPECT_FALSE(storedRows(files.userDatabase(), "keyweb").empty());
    EXPECT_THROW((void)it->value("nosuchcolumn"), std::out_of_range);
    // keynum takes three values; a shorter list must be refused instead of leaving parameters
    // unbound.
    EXPECT_THROW(keynum.insert({"too few"}), std::invalid_argument);
}

TEST_F(ListTableTest, TextsReadBackWhole) {
    connection->database().exec("INSERT INTO fputilities VALUES ('Water', NULL)");
    // The length is given because a plain C string would end at the NUL: 3 bytes of Gas, the NUL
    // and 5 of valve make 9.
    const std::string withNul("Gas\0valve", 9);
    ListTable utilities = table("fputilities");
    utilities.insert({withNul, "by the meter"});
    const auto rows = utilities.getChecklist().rows;
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].value("utilitytype"), withNul);   // every byte, the NUL included
    EXPECT_EQ(rows[1].value("utilityinformation"), ""); // NULL

    // Writes the text back as it was read, so a cut at the NUL on either way would show in the
    // stored length.
    utilities.update(rows[0].rowId, {rows[0].value("utilitytype"), "changed"});
    // The cast makes length count bytes; on a text value SQLite stops counting at the first NUL.
    SQLite::Statement stored(connection->database(),
                             "SELECT length(CAST(utilitytype AS BLOB)) FROM fputilities WHERE "
                             "utilityinformation = 'changed'");
    ASSERT_TRUE(stored.executeStep());
    EXPECT_EQ(stored.getColumn(0).getInt(), 9);
}

TEST_F(ListTableTest, RowsAreReadByColumnName) {
    // A table whose columns stand in another order still fills each value from its column.
    SQLite::Database& db = connection->database();
    db.exec("DROP TABLE keynum");
    db.exec("CREATE TABLE keynum (phone, originalItem, name)");
    db.exec("INSERT INTO keynum VALUES ('911', 'assets//images/favoritePhone.png', 'Police')");
    const auto list = table("keynum").getChecklist();
    ASSERT_EQ(list.rows.size(), 1U);
    // The list keeps the order of its TableSpec, not that of the table, and each value must follow
    // its column.
    EXPECT_EQ(list.rows[0].columns, (std::vector<std::string>{"name", "phone", "originalItem"}));
    EXPECT_EQ(list.rows[0].values,
              (std::vector<std::string>{"Police", "911", "assets//images/favoritePhone.png"}));
}

// Every list table, driven by its TableSpec alone: add, change and delete keep the table
// sorted, the columns named as its TableSpec names them and the identifiers dense.
class EveryListTable : public ListTableTest,
                       public testing::WithParamInterface<store::TableSpec> {};

// Inserts three rows out of order, then changes and deletes row 1, with a getChecklist after each
// step so that row 1 is again the first in sorted order.
TEST_P(EveryListTable, AddChangeAndDeleteKeepTheTableSortedAndDense) {
    const store::TableSpec& spec = GetParam();
    emptyTable(std::string(spec.name));
    ListTable list(*connection, spec, files);
    const std::size_t width = spec.parameters.size();
    // For apple this gives apple, then apple more for each further value. The words begin with
    // different letters, so whichever columns a table sorts by, the order is the same.
    auto valuesFor = [&](const std::string& first) {
        std::vector<std::string> values(width, first + " more");
        values[0] = first;
        return values;
    };
    // Every value starts with the row's word, so every sort clause gives the words' order.
    for (const char* first : {"cedar", "apple", "birch"}) {
        list.insert(valuesFor(first));
    }
    // The last column is the one looked at, so the expected texts carry the added word.
    const std::string last(spec.columns.back());
    auto rows = list.getChecklist().rows;
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].columns, std::vector<std::string>(spec.columns.begin(), spec.columns.end()));
    EXPECT_EQ(columnOf(rows, last),
              (std::vector<std::string>{"apple more", "birch more", "cedar more"}));

    // Row 1 is apple after the first sort; as dogwood it must move behind cedar.
    list.update(1, valuesFor("dogwood"));
    rows = list.getChecklist().rows;
    EXPECT_EQ(columnOf(rows, last),
              (std::vector<std::string>{"birch more", "cedar more", "dogwood more"}));
    // Row 1 is birch by now, so cedar and dogwood are left and must be numbered 1 and 2.
    EXPECT_TRUE(list.deleteAndCompact(1));
    rows = list.getChecklist().rows;
    EXPECT_EQ(rows.size(), 2U);
    EXPECT_EQ(rowIds(files.userDatabase(), std::string(spec.name)), oneTo(2));
}

// The table's name becomes the end of the test's name, which GoogleTest wants unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, EveryListTable, testing::ValuesIn(store::listTables()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A copy left by a rebuild that the application did not finish.
struct LeftoverCase {
    const char* name;
    bool tableStillThere;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of as raw
// bytes.
void PrintTo(const LeftoverCase& c, std::ostream* os) {
    *os << c.name;
}

class LeftoverCopy : public ListTableTest, public testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverCopy, TakesTheTablesPlace) {
    SQLite::Database& db = connection->database();
    // The false condition takes over the columns and no rows, so the one row inserted next marks
    // the copy's content.
    db.exec("CREATE TABLE keynum1 AS SELECT * FROM keynum WHERE 0");
    db.exec("INSERT INTO keynum1 VALUES ('from the copy', '911', 'assets//images/phone.png')");
    if (!GetParam().tableStillThere) {
        db.exec("DROP TABLE keynum");
    }
    const auto rows = table("keynum").getChecklist().rows;
    // The copy wins in both cases: even beside a keynum that still holds the seed's rows, only the
    // row of the copy is listed.
    EXPECT_EQ(columnOf(rows, "name"), std::vector<std::string>{"from the copy"});
    EXPECT_FALSE(db.tableExists("keynum1"));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, LeftoverCopy,
                         testing::Values(LeftoverCase{"CopyBesideTable", true},
                                         LeftoverCase{"CopyAlone", false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ListTableTest, RebuildThatFailsWithoutACopyKeepsTheTable) {
    // A loaded file whose keynum lacks the sort column: the first step fails, and there is no
    // copy to put in place, so the table must not be dropped.
    SQLite::Database& db = connection->database();
    db.exec("DROP TABLE keynum");
    db.exec("CREATE TABLE keynum (a, b, c)");
    db.exec("INSERT INTO keynum VALUES ('kept', '911', 'assets//images/phone.png')");
    try {
        (void)table("keynum").getChecklist();
        // Reached only if getChecklist did not throw.
        FAIL() << "the rebuild should fail";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), store::ErrorKind::Other);
    }
    // The row must still be there under the table's own column names, which shows that the table
    // was not replaced.
    EXPECT_EQ(storedColumn(files.userDatabase(), "keynum", "a"), std::vector<std::string>{"kept"});
}

TEST_F(ListTableTest, RebuildThatCannotGrowTheFileKeepsTheTableAndListsIt) {
    // The copy needs new pages at the end of the file; dropping and renaming would not.
    ListTable keynum = table("keynum");
    // Added out of order, so that the next getChecklist has to rebuild; a table already in order
    // would be left alone and would not need the space.
    keynum.insert({"Zulu", "123-4567", "assets//images/phone.png"});
    keynum.insert({"Aunt May", "765-4321", "assets//images/phone.png"});
    // Leaves no free pages inside the file, so a copy could not fit without growing it.
    connection->database().exec("VACUUM");
    const auto before = storedRows(files.userDatabase(), "keynum");
    {
        // The limit is the present size of the file, for this block only.
        FileSizeLimit limit(fs::file_size(files.userDatabase()));
        const auto list = keynum.getChecklist();
        EXPECT_FALSE(list.sorted);
        EXPECT_EQ(asStored(list), before); // every row, as stored
    }
    EXPECT_EQ(storedRows(files.userDatabase(), "keynum"), before);
    // The failed attempt must not leave its copy behind, as a leftover copy would take the table's
    // place at the next opening.
    EXPECT_FALSE(connection->database().tableExists("keynum1"));
    const auto list = keynum.getChecklist(); // and sorts once space is back
    EXPECT_TRUE(list.sorted);
    EXPECT_EQ(list.rows.size(), before.size());
}

TEST_F(ListTableTest, ChangesWhoseRebuildFailsComeBackAsStored) {
    emptyTable("keynum");
    ListTable keynum = table("keynum");
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        keynum.insert({name, "123-4567", "assets//images/phone.png"});
    }
    ASSERT_TRUE(keynum.getChecklist().sorted);
    SQLite::Database& db = connection->database();
    // Gives back free pages first, so that the page limit set next leaves the rebuild no room at
    // all.
    db.exec("VACUUM");
    // Full storage: the file may not grow by a single page.
    db.exec("PRAGMA max_page_count = " +
            std::to_string(db.execAndGet("PRAGMA page_count").getInt()));
    const std::string file = files.userDatabase();

    auto list = keynum.getChecklist();
    (void)keynum.deleteAndCompact(list.rows[2].rowId); // c
    list = keynum.getChecklist();
    // The flag reports that the rebuild did not happen, not that the names are out of order: a, b,
    // d, e are in order here.
    EXPECT_FALSE(list.sorted);
    EXPECT_EQ(asStored(list), storedRows(file, "keynum"));
    EXPECT_EQ(columnOf(list.rows, "name"), (std::vector<std::string>{"a", "b", "d", "e"}));

    // The row shown third is d, whatever gap the failed rebuild left before it.
    keynum.update(list.rows[2].rowId, {"d2", "765-4321", "assets//images/phone.png"});
    list = keynum.getChecklist();
    EXPECT_FALSE(list.sorted);
    EXPECT_EQ(asStored(list), storedRows(file, "keynum"));
    EXPECT_EQ(columnOf(list.rows, "name"), (std::vector<std::string>{"a", "b", "d2", "e"}));

    // With no rebuild the new row stays where it was added, last, and does not move up between a
    // and b.
    keynum.insert({"aa", "111-1111", "assets//images/phone.png"});
    list = keynum.getChecklist();
    EXPECT_FALSE(list.sorted);
    EXPECT_EQ(asStored(list), storedRows(file, "keynum"));
    EXPECT_EQ(columnOf(list.rows, "name"), (std::vector<std::string>{"a", "b", "d2", "e", "aa"}));
}

// What may stand in the place of a list table when the user resets it.
struct ResetCase {
    const char* name;
    const char* sql; // run on the user database before the reset
};

void PrintTo(const ResetCase& c, std::ostream* os) {
    *os << c.name;
}

class ResetFrom : public ListTableTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(ResetFrom, BringsBackTheShippedRows) {
    // The connection is closed before the file is emptied under it; resetDB then has to open the
    // file again itself.
    if (GetParam().sql == nullptr) {
        connection->close(); // a user file of zero length: every table missing
        writeFile(files.userDatabase(), "");
    } else {
        connection->database().exec(GetParam().sql);
    }
    ListTable keynum = table("keynum");
    // Called before any getChecklist, so the reset meets the prepared state as it is and not one
    // that a rebuild has already repaired.
    keynum.resetDB();
    const auto list = keynum.getChecklist();
    EXPECT_TRUE(list.sorted);
    auto shipped = storedColumn(files.seedDatabase(), "keynum", "name");
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(columnOf(list.rows, "name"), shipped);
    EXPECT_FALSE(connection->database().tableExists("keynum1"));
}

// The cases differ in what a reset has to clear away. SQLite's DROP TABLE refuses a view, so the
// two view cases cannot be met with the statement that removes a table.
INSTANTIATE_TEST_SUITE_P(
    States, ResetFrom,
    testing::Values(ResetCase{"ZeroLengthFile", nullptr},
                    ResetCase{"TableMissing", "DROP TABLE keynum"},
                    ResetCase{"OtherColumns", "DROP TABLE keynum; CREATE TABLE keynum (a, b)"},
                    ResetCase{"View", "DROP TABLE keynum; CREATE VIEW keynum AS SELECT webname "
                                      "AS name, webadd AS phone, originalItem FROM keyweb"},
                    ResetCase{"CopyLeftBehind", "CREATE TABLE keynum1 (name, phone, originalItem);"
                                                "INSERT INTO keynum1 VALUES ('old', '1', '')"},
                    ResetCase{"ViewNamedLikeTheCopy",
                              "CREATE VIEW keynum1 AS SELECT * FROM keyweb"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ListTableTest, ResetRestoresExactlyTheSeedRows) {
    ListTable keynum = table("keynum");
    for (const char* name : {"mine 1", "mine 2", "mine 3"}) {
        keynum.insert({name, "123-4567", "assets//images/phone.png"});
    }
    (void)keynum.getChecklist();
    keynum.update(1, {"changed", "765-4321", "assets//images/phone.png"});
    (void)keynum.getChecklist();

    connection->close(); // as a deactivated screen: the reset reopens the file
    keynum.resetDB();
    // The reset opened the fixture's own connection again, not one of its own.
    EXPECT_TRUE(connection->isOpen());
    const auto rows = keynum.getChecklist().rows;
    // Both sides are sorted by their values, so this compares content only: a missing, changed or
    // extra row shows, a different order does not. Identifiers are checked separately below.
    auto seedRows = storedRows(files.seedDatabase(), "keynum");
    std::sort(seedRows.begin(), seedRows.end(),
              [](const StoredRow& a, const StoredRow& b) { return a.values < b.values; });
    std::vector<std::vector<std::string>> expected;
    for (const auto& row : seedRows) {
        expected.push_back(row.values);
    }
    std::vector<std::vector<std::string>> shown;
    for (const auto& row : rows) {
        shown.push_back(row.values);
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(rowIds(files.userDatabase(), "keynum"),
              oneTo(static_cast<std::int64_t>(rows.size())));
}

TEST_F(ListTableTest, ResetNeverWritesTheSeed) {
    // Taken before the reset reads from the seed, so that any write to it would show as a
    // difference.
    const std::string seedBefore = fileBytes(files.seedDatabase());
    ListTable checklist = table("checklist");
    checklist.resetDB();
    (void)checklist.getChecklist();
    EXPECT_EQ(fileBytes(files.seedDatabase()), seedBefore);
    // A journal left beside the seed would mean that a write transaction had been begun on it.
    EXPECT_FALSE(fs::exists(files.seedDatabase().string() + "-journal"));
}

TEST_F(ListTableTest, FailedResetKeepsTheTableAndCanBeRetried) {
    ListTable keynum = table("keynum");
    // A row the seed does not have, so that a table restored from the seed could not pass for the
    // one kept.
    keynum.insert({"mine", "123-4567", "assets//images/phone.png"});
    const auto before = storedRows(files.userDatabase(), "keynum");
    const std::string goodSeed = fileBytes(files.seedDatabase());

    // A seed that lacks the table: the create fails after the drop, inside the transaction.
    fs::remove(files.seedDatabase());
    // The replacement is a valid database with only keyweb, so it can be attached and the failure
    // comes from the missing keynum.
    runSql(files.seedDatabase(), "CREATE TABLE keyweb (webname, webadd, originalItem)");
    EXPECT_THROW(keynum.resetDB(), StoreError);
    EXPECT_EQ(storedRows(files.userDatabase(), "keynum"), before);

    // No seed at all: nothing is created in the application folder.
    fs::remove(files.seedDatabase());
    EXPECT_THROW(keynum.resetDB(), StoreError);
    // SQLite can create a missing database when it attaches one, so the failed reset must not have
    // left an empty seed there.
    EXPECT_FALSE(fs::exists(files.seedDatabase()));
    EXPECT_EQ(storedRows(files.userDatabase(), "keynum"), before);

    writeFile(files.seedDatabase(), goodSeed); // the seed is detached after each failure
    // The same list object is used again, so neither failure may have left a transaction open or
    // the old seed attached.
    keynum.resetDB();
    EXPECT_EQ(storedRows(files.userDatabase(), "keynum").size(),
              storedRows(files.seedDatabase(), "keynum").size());
}

TEST_F(ListTableTest, DeleteStandsWhenOnlyTheCompactionFails) {
    // Much of the file free, so that the delete rewrites it once.
    addManyRows(files.userDatabase(), "keyweb", 10000);
    // Frees the pages of nearly all the added rows while the file keeps its size.
    runSql(files.userDatabase(), "DELETE FROM keyweb WHERE ROWID > 10");
    ListTable keynum = table("keynum");
    const std::size_t count = keynum.getChecklist().rows.size();
    {
        // A statement still reading makes VACUUM refuse to run, while the delete goes through.
        SQLite::Statement reader(connection->database(), "SELECT * FROM keyweb");
        // One step without finishing keeps the statement active for the rest of the block.
        ASSERT_TRUE(reader.executeStep());
        // False means that the row is gone but its space was not reclaimed; a failed delete would
        // throw instead.
        EXPECT_FALSE(keynum.deleteAndCompact(1));
    }
    const auto rows = keynum.getChecklist().rows;
    // One row fewer shows that the delete stood although the compaction was refused.
    EXPECT_EQ(rows.size(), count - 1);
    EXPECT_EQ(rowIds(files.userDatabase(), "keynum"), oneTo(static_cast<std::int64_t>(count - 1)));
}

// A delete overwrites what it deleted at once; the space comes back without a rewrite of the
// whole file at every delete: once, when much is free, and a little at every delete after.
TEST_F(ListTableTest, DeletedTextIsOverwrittenAndTheSpaceComesBack) {
    ListTable keynum = table("keynum");
    // An unusual text, so that finding it anywhere in the file can only mean this row.
    keynum.insert({"Secret neighbour 7d41", "123-4567", "assets//images/phone.png"});
    const auto rows = keynum.getChecklist().rows;
    const auto secret = std::find_if(rows.begin(), rows.end(), [](const store::Row& row) {
        return row.value("name") == "Secret neighbour 7d41";
    });
    ASSERT_NE(secret, rows.end());
    EXPECT_TRUE(keynum.deleteAndCompact(secret->rowId));
    // Searches the raw bytes of the file, so remains in free pages or unused parts of a page count
    // as well.
    EXPECT_EQ(fileBytes(files.userDatabase()).find("Secret neighbour 7d41"), std::string::npos);

    // The filling and freeing are done with no connection of the fixture open; the list made after
    // it uses the new one.
    connection.reset();
    addManyRows(files.userDatabase(), "keyweb", 10000);
    const auto full = fs::file_size(files.userDatabase());
    runSql(files.userDatabase(), "DELETE FROM keyweb WHERE ROWID > 2");
    connection.emplace(Connection::openOrSeed(files));
    ListTable keyweb = table("keyweb");
    EXPECT_TRUE(keyweb.deleteAndCompact(1));
    // Only one row is deleted here, so the shrinking must come from giving back the pages freed
    // before it.
    EXPECT_LT(fs::file_size(files.userDatabase()), full / 2);
    // SQLite reports 0 for none, 1 for full and 2 for incremental.
    SQLite::Statement mode(connection->database(), "PRAGMA auto_vacuum");
    ASSERT_TRUE(mode.executeStep());
    EXPECT_EQ(mode.getColumn(0).getInt(), 2) << "the file reclaims incrementally from now on";
}

// Opening a list whose table already stands sorted leaves the file as it is; one that a change
// left out of order is rebuilt.
TEST_F(ListTableTest, OpeningAListThatNothingChangedWritesNothing) {
    emptyTable("keynum");
    ListTable keynum = table("keynum");
    // Alpha comes twice, and once more in small letters: rows that tie must not count as out of
    // order, or each opening would rewrite the file.
    for (const char* name : {"delta", "Alpha", "alpha", "Bravo", "Alpha"}) {
        keynum.insert({name, "123-4567", "assets//images/phone.png"});
    }
    const auto sorted = keynum.getChecklist();
    ASSERT_TRUE(sorted.sorted);
    // Taken after the first getChecklist, whose rebuild is expected to write.
    const std::string before = fileBytes(files.userDatabase());
    const auto again = keynum.getChecklist();
    EXPECT_TRUE(again.sorted);
    EXPECT_EQ(asStored(again), asStored(sorted));
    // Compared inside EXPECT_TRUE, so a failure prints the message and not the bytes of two
    // databases.
    EXPECT_TRUE(fileBytes(files.userDatabase()) == before) << "an unchanged list was rewritten";

    // Row 1 becomes the last in order, so this time the rebuild must run and number the rows 1 to
    // 5 again.
    keynum.update(1, {"zulu", "123-4567", "assets//images/phone.png"});
    const auto moved = keynum.getChecklist().rows;
    EXPECT_EQ(columnOf(moved, "name").back(), "zulu");
    EXPECT_EQ(rowIds(files.userDatabase(), "keynum"), oneTo(5));
}

TEST_F(ListTableTest, FailuresAreReportedWithTheirKind) {
    connection->database().exec("DROP TABLE fputilities");
    ListTable utilities = table("fputilities");
    // With the table missing, adding, changing, deleting and listing must each report a StoreError
    // and not an exception of the database library.
    EXPECT_THROW(utilities.insert({"Gas", "shut-off"}), StoreError);
    EXPECT_THROW(utilities.update(1, {"Gas", "shut-off"}), StoreError);
    EXPECT_THROW((void)utilities.deleteAndCompact(1), StoreError);
    EXPECT_THROW((void)utilities.getChecklist(), StoreError);

    // Unlike resetDB, getChecklist does not reopen a closed connection but reports it.
    connection->close();
    try {
        (void)table("keynum").getChecklist();
        FAIL() << "a closed connection should be reported";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), store::ErrorKind::Other);
    }
    // A table of that name exists in the database, but it is not a list table and so has no
    // TableSpec.
    EXPECT_THROW((void)store::tableSpec("version"), std::out_of_range);
}

} // namespace
} // namespace storetest
