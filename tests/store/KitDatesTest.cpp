/*
 * Checks how dates kept by item description and one household row of counts are written, read,
 * refused and carried from one user file to another. Each test opens a connection on the fixture's
 * files, calls the store functions on its database and compares what they read back, in places
 * against the raw table. In the last test the connections live in small scopes, so that none is
 * open while the file is migrated, saved, reset or loaded, and the order of those steps matters.
 */
#include "StoreTestSupport.h"

#include "store/AppState.h"
#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/HouseholdTable.h"
#include "store/KitDates.h"
#include "store/StoreError.h"
#include "store/VersionCheck.h"

#include <SQLiteCpp/Statement.h>

namespace storetest {
namespace {

class KitDatesTest : public StoreTest {};

using Dates = std::map<std::string, std::string>;

TEST_F(KitDatesTest, DatesAreSetMovedAndRemovedByDescription) {
    store::Connection connection = store::Connection::openOrSeed(files);
    SQLite::Database& db = connection.database();
    EXPECT_TRUE(store::readKitDates(db).empty());
    store::writeKitDate(db, "Water", "2027-03-14");
    store::writeKitDate(db, "Batteries", "2027-01-01");
    store::writeKitDate(db, "Water", "2027-04-01"); // a second date replaces the first
    // A map compares by description, so the order in which the rows were written or stored plays
    // no part.
    EXPECT_EQ(store::readKitDates(db), (Dates{{"Batteries", "2027-01-01"}, {"Water", "2027-04-01"}}));

    store::renameKitDate(db, "Water", "Bottled water");
    store::renameKitDate(db, "No such item", "Anything"); // nothing to move
    EXPECT_EQ(store::readKitDates(db),
              (Dates{{"Batteries", "2027-01-01"}, {"Bottled water", "2027-04-01"}}));
    // Renamed onto a text that had a date: the moved date wins, one row stays.
    store::renameKitDate(db, "Bottled water", "Batteries");
    EXPECT_EQ(store::readKitDates(db), (Dates{{"Batteries", "2027-04-01"}}));

    store::removeKitDate(db, "Batteries");
    // Removing a description that is already gone must pass without an error.
    store::removeKitDate(db, "Batteries");
    EXPECT_TRUE(store::readKitDates(db).empty());
}

TEST_F(KitDatesTest, HouseholdHasTheTablesDefaultsUntilOneIsKept) {
    store::Connection connection = store::Connection::openOrSeed(files);
    SQLite::Database& db = connection.database();
    const store::HouseholdRow fresh = store::readHousehold(db);
    EXPECT_EQ(fresh.adults, 2);
    EXPECT_EQ(fresh.days, 14);
    store::writeHousehold(db, {1, 2, 1, 3, 3});
    // All five counts differ from the first write, so one left over from it would show below.
    store::writeHousehold(db, {2, 1, 0, 1, 14});
    const store::HouseholdRow kept = store::readHousehold(db);
    EXPECT_EQ((std::vector{kept.adults, kept.children, kept.infants, kept.pets, kept.days}),
              (std::vector{2, 1, 0, 1, 14}));
    // Two writes must leave one row, the second in place of the first.
    EXPECT_EQ(storedColumn(files.userDatabase(), "household", "id").size(), 1U);
}

// Counts are read whole and bounded: 0 to 99 of each, 1 to 365 days; others are refused, both
// when kept and when read back from a file that holds them.
TEST_F(KitDatesTest, HouseholdCountsOutOfBoundsAreRefused) {
    store::Connection connection = store::Connection::openOrSeed(files);
    SQLite::Database& db = connection.database();
    // The highest number of adults, pets and days must still be accepted.
    store::writeHousehold(db, {99, 0, 0, 99, 365});
    EXPECT_EQ(store::readHousehold(db).days, 365);
    // Each row breaks one bound: 100 adults, -1 children, 0 days, 366 days.
    for (const store::HouseholdRow& wrong : {store::HouseholdRow{100, 0, 0, 0, 14},
                                             store::HouseholdRow{2, -1, 0, 0, 14},
                                             store::HouseholdRow{2, 0, 0, 0, 0},
                                             store::HouseholdRow{2, 0, 0, 0, 366}}) {
        EXPECT_THROW(store::writeHousehold(db, wrong), store::StoreError);
    }
    // A refused write must leave the row kept before it, still with 99 adults.
    EXPECT_EQ(store::readHousehold(db).adults, 99);
    // These must be refused before they are narrowed: 4294967310 is 2^32 + 14, so cut to 32 bits
    // it would read as a valid 14 days, and 2.5 would be cut to 2 adults.
    for (const char* stored : {"3000000000, 0, 0, 0, 14", "2, 0, -5, 0, 14", "2, 0, 0, 0, 0",
                               "2, 0, 0, 0, 4294967310", "2.5, 0, 0, 0, 14"}) {
        // Plain SQL does not pass through writeHousehold, so only readHousehold can refuse the
        // row.
        db.exec(std::string("INSERT OR REPLACE INTO household VALUES (1, ") + stored + ")");
        EXPECT_THROW((void)store::readHousehold(db), store::StoreError) << stored;
    }
}

// A file from before the kit tables: dates and the household written by the checklist before the
// start-up migration has run stay through the migration, a saved copy and loading it back.
TEST_F(KitDatesTest, OlderFileKeepsDatesAndHouseholdThroughMigrationSaveAndLoad) {
    // Copied by hand rather than by openOrSeed, so the file can be aged before a connection opens
    // it.
    fs::copy_file(files.seedDatabase(), files.userDatabase());
    runSql(files.userDatabase(), "DROP TABLE IF EXISTS kitdates; DROP TABLE IF EXISTS household;"
                                 "DROP TABLE IF EXISTS appstate; DROP TABLE IF EXISTS fpcontacts;"
                                 "UPDATE version SET number = 1.1;");
    {
        store::Connection connection = store::Connection::openUser(files);
        // The tables were dropped above, so these writes must succeed before the migration has
        // run.
        store::writeKitDate(connection.database(), "Water, one gallon per person per day for at "
                                                   "least three days", "2027-03-14");
        store::writeKitDate(connection.database(), "Insulin", "2026-12-20");
        store::writeHousehold(connection.database(), {2, 1, 1, 1, 3});
        store::writeAppState(connection.database(), store::appstate::kLastCheckup, "2026-06-02");
    }
    EXPECT_NE(store::versionCheck(files), store::VersionCheckResult::Abandoned);

    const fs::path saved = root / "documents" / "kit.db";
    fs::create_directories(saved.parent_path());
    (void)store::exportUserDatabase(files, saved);
    {
        // Opened directly, so the saved file is checked by itself before it is loaded.
        SQLite::Database copy(saved.string(), SQLite::OPEN_READWRITE);
        EXPECT_EQ(store::readKitDates(copy).size(), 2U);
        EXPECT_EQ(store::readHousehold(copy).infants, 1);
    }
    (void)store::masterResetData(files);
    {
        // The reset must empty the dates; otherwise the check after loading could not tell loaded
        // rows from leftover ones.
        store::Connection connection = store::Connection::openUser(files);
        EXPECT_TRUE(store::readKitDates(connection.database()).empty());
    }
    (void)store::loadUserDatabase(files, saved);
    store::Connection connection = store::Connection::openUser(files);
    SQLite::Database& db = connection.database();
    EXPECT_EQ(store::readKitDates(db),
              (Dates{{"Insulin", "2026-12-20"},
                     {"Water, one gallon per person per day for at least three days", "2027-03-14"}}));
    const store::HouseholdRow household = store::readHousehold(db);
    EXPECT_EQ((std::vector{household.adults, household.children, household.infants,
                           household.pets, household.days}),
              (std::vector{2, 1, 1, 1, 3}));
    EXPECT_EQ(store::readAppState(db, store::appstate::kLastCheckup), "2026-06-02");
}

} // namespace
} // namespace storetest
