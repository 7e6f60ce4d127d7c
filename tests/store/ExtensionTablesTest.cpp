/*
 * Runs the extension-table functions against small SQLite files made for each test, then reads the
 * result back. Most files are built with raw SQL first, so that a table can be absent, or present
 * with a row in it, before the store code meets it. Results are checked either through the same
 * connection or by file path with the helpers of the test base. Together the tests require that
 * creating tables can be repeated, that app state holds one row per key, that bad rows are refused
 * by the schema, and that a reset stays within its table.
 */
#include "StoreTestSupport.h"

#include "store/AppState.h"
#include "store/ExtensionTables.h"

#include <SQLiteCpp/Statement.h>

namespace storetest {
namespace {

class ExtensionTablesTest : public StoreTest {};

// The columns of a table as SQLite reports them, in order.
std::vector<std::string> columnsOf(SQLite::Database& database, const std::string& table) {
    std::vector<std::string> names;
    SQLite::Statement query(database, "SELECT name FROM pragma_table_info(:table)");
    query.bind(":table", table);
    while (query.executeStep()) {
        names.push_back(query.getColumn(0).getString());
    }
    return names;
}

TEST_F(ExtensionTablesTest, MissingTablesAreCreatedWithTheirColumnsAndPresentOnesKept) {
    const fs::path file = root / "user.db";
    // One extension table is already there with a row. If creation replaced it, the read of the
    // theme at the end would no longer give 'light'.
    runSql(file, "CREATE TABLE appstate (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                 "INSERT INTO appstate VALUES ('theme', 'light');");
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    store::createMissingExtensionTables(database);
    store::createMissingExtensionTables(database); // a second call changes nothing
    for (const store::ExtensionTable& table : store::extensionTables()) {
        std::vector<std::string> expected(table.columns.begin(), table.columns.end());
        EXPECT_EQ(columnsOf(database, std::string(table.name)), expected) << table.name;
    }
    EXPECT_EQ(store::readAppState(database, store::appstate::kTheme), "light");
}

TEST_F(ExtensionTablesTest, AppStateKeepsTheLastValueOfEachKey) {
    const fs::path file = root / "user.db";
    // This creates the file, so the open below needs no OPEN_CREATE. It has no appstate table, and
    // the first read must still answer nullopt instead of failing.
    runSql(file, "CREATE TABLE keynum (name TEXT, phone TEXT, originalItem TEXT);");
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    EXPECT_EQ(store::readAppState(database, store::appstate::kLastCheckup), std::nullopt);
    store::writeAppState(database, store::appstate::kLastCheckup, "2026-06-01");
    store::writeAppState(database, store::appstate::kLastCheckup, "2026-12-25");
    store::writeAppState(database, store::appstate::kTheme, "dark");
    EXPECT_EQ(store::readAppState(database, store::appstate::kLastCheckup), "2026-12-25");
    EXPECT_EQ(store::readAppState(database, store::appstate::kTheme), "dark");
    // Three writes used two keys, so two rows must remain: the second checkup date replaced the
    // first.
    EXPECT_EQ(storedColumn(file, "appstate", "key").size(), 2u);
}

TEST_F(ExtensionTablesTest, ConstraintsHoldInTheTablesThemselves) {
    const fs::path file = root / "user.db";
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    store::createMissingExtensionTables(database);
    EXPECT_THROW(database.exec("INSERT INTO household (id) VALUES (2)"), SQLite::Exception);
    EXPECT_THROW(database.exec("INSERT INTO fpcontacts (name, outofarea) VALUES ('A', 2)"),
                 SQLite::Exception);
    // This row must be accepted. The next has the same description but another date, so its
    // refusal shows that the description alone has to be unique.
    database.exec("INSERT INTO kitdates (description, replaceby) VALUES ('Water', '2027-03-14')");
    EXPECT_THROW(
        database.exec(
            "INSERT INTO kitdates (description, replaceby) VALUES ('Water', '2028-01-01')"),
        SQLite::Exception);
    EXPECT_THROW((void)store::extensionTable("keynum"), std::out_of_range);
}

TEST_F(ExtensionTablesTest, ATablesOwnResetDeletesItsRowsAndNoOtherTables) {
    fs::copy_file(shippedSeed(), files.userDatabase());
    runSql(files.userDatabase(),
           "INSERT INTO fpcontacts (name) VALUES ('Aunt May'); INSERT INTO appstate VALUES "
           "('theme', 'dark')");
    const auto keynumBefore = storedRows(files.userDatabase(), "keynum");
    {
        // The block closes the connection before the file is read again by path.
        SQLite::Database database(files.userDatabase().string(), SQLite::OPEN_READWRITE);
        store::resetExtensionTable(database, "fpcontacts");
    }
    EXPECT_TRUE(storedRows(files.userDatabase(), "fpcontacts").empty());
    EXPECT_EQ(storedColumn(files.userDatabase(), "appstate", "value"),
              std::vector<std::string>{"dark"});
    EXPECT_EQ(storedRows(files.userDatabase(), "keynum"), keynumBefore);

    // A file loaded a moment ago may not have the table yet; a list table is no extension table.
    const fs::path older = root / "older.db";
    // keynum does exist in this file, so the out_of_range below comes from its name not being that
    // of an extension table, not from a missing table.
    runSql(older, "CREATE TABLE keynum (name TEXT, phone TEXT, originalItem TEXT)");
    SQLite::Database database(older.string(), SQLite::OPEN_READWRITE);
    EXPECT_NO_THROW(store::resetExtensionTable(database, "kitdates"));
    EXPECT_THROW(store::resetExtensionTable(database, "keynum"), std::out_of_range);
}

} // namespace
} // namespace storetest
