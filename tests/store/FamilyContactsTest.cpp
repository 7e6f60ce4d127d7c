/*
 * Tests the family contacts through an open connection on the user database, the way a page would
 * use them. Edits go through an ExtensionListTable built on that connection, while the out-of-area
 * mark is set and read with the free contact functions on the same database. Both sides see the
 * same rows, so a change made on one is checked on the other. Tests that export, reset or load the
 * whole file release the connection first and open a new one afterwards where they go on using the
 * contacts.
 */
#include "StoreTestSupport.h"

#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/ExtensionListTable.h"
#include "store/FamilyContacts.h"

#include <optional>

namespace storetest {
namespace {

using store::Connection;
using store::Contact;

// Keeps one connection open for the length of a test and offers short ways to list contacts and to
// find their ids.
class FamilyContactsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The base SetUp must run first, because the connection is opened on the files it
        // prepares. TearDown goes the other way and releases the connection before the base cleans
        // up.
        connection.emplace(Connection::openOrSeed(files));
    }
    void TearDown() override {
        connection.reset();
        StoreTest::TearDown();
    }
    // Values given to insert and update follow this column order: name, mobile phone, relation,
    // other phone. The outofarea column is left out, so edits carry no value for it and the mark
    // is changed only through makeOutOfAreaContact.
    store::ExtensionListTable table() {
        return {*connection, store::kContactsTable,
                {"name", "mobilephone", "relation", "otherphone"},
                std::string(store::kContactsOrder)};
    }
    std::vector<std::string> listedNames() {
        std::vector<std::string> names;
        for (const store::Row& row : table().getChecklist().rows)
            names.push_back(row.value("name"));
        return names;
    }
    // Gives the id of the first contact with exactly this name, or -1 if there is none.
    std::int64_t idOf(const std::string& name) {
        for (const Contact& contact : store::readContacts(connection->database()))
            if (contact.name == name)
                return contact.id;
        return -1;
    }

    // Optional so that a test can close it before working on the file itself and then put a new
    // connection in its place.
    std::optional<Connection> connection;
};

TEST_F(FamilyContactsTest, ListShowsTheOutOfAreaContactFirstThenNamesWithoutCase) {
    store::ExtensionListTable contacts = table();
    for (const char* name : {"delta", "Alpha", "charlie", "Bravo"})
        contacts.insert({name, "555-0100", "", ""});
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}));
    // Marking charlie moves it to the front, and the other three keep their order by name.
    ASSERT_TRUE(store::makeOutOfAreaContact(connection->database(), idOf("charlie")));
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"charlie", "Alpha", "Bravo", "delta"}));
    const store::ListRows list = table().getChecklist();
    EXPECT_TRUE(list.sorted);
    // The rows carry outofarea although table() does not name it, and it stands between relation
    // and otherphone.
    EXPECT_EQ(list.rows.front().columns, (std::vector<std::string>{"name", "mobilephone",
                                                                   "relation", "outofarea",
                                                                   "otherphone"}));
    EXPECT_EQ(list.rows.front().value("outofarea"), "1");
}

TEST_F(FamilyContactsTest, EditsAddressRowsByIdAndKeepTheOutOfAreaMark) {
    store::ExtensionListTable contacts = table();
    contacts.insert({"Ana", "555-0101", "Sister", ""});
    contacts.insert({"Ben", "555-0102", "Uncle", "555-0199"});
    // Ben is marked so that the edit has a mark to lose. The mark also puts Ben ahead of Ana,
    // which is why stored[0] is Ben and stored[1] is Ana below.
    ASSERT_TRUE(store::makeOutOfAreaContact(connection->database(), idOf("Ben")));
    // Text that would break a spliced statement is bound as it is.
    contacts.update(idOf("Ben"), {"Ben O'Neil'); DROP TABLE fpcontacts; --", "555-0103",
                                  "Uncle, in Zürich; 叔叔 & co", ""});
    const std::vector<Contact> stored = store::readContacts(connection->database());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, "Ben O'Neil'); DROP TABLE fpcontacts; --");
    EXPECT_EQ(stored[0].relation, "Uncle, in Zürich; 叔叔 & co");
    EXPECT_TRUE(stored[0].outOfArea);
    // The update passed an empty string for the other phone, which must replace the earlier
    // 555-0199 and not be skipped as if no value were given.
    EXPECT_EQ(stored[0].otherPhone, "");
    EXPECT_TRUE(contacts.deleteAndCompact(stored[1].id));
    EXPECT_EQ(listedNames(), (std::vector<std::string>{stored[0].name}));
}

TEST_F(FamilyContactsTest, OnlyOneContactIsTheOutOfAreaOne) {
    store::ExtensionListTable contacts = table();
    for (const char* name : {"Ana", "Ben", "Cleo"})
        contacts.insert({name, "", "", ""});
    ASSERT_TRUE(store::makeOutOfAreaContact(connection->database(), idOf("Ana")));
    // Marking Cleo has to take the mark from Ana in the same call, as nothing else here clears it.
    ASSERT_TRUE(store::makeOutOfAreaContact(connection->database(), idOf("Cleo")));
    // An id that is gone leaves the mark where it was.
    EXPECT_FALSE(store::makeOutOfAreaContact(connection->database(), 999));
    std::vector<std::string> marked;
    for (const Contact& contact : store::readContacts(connection->database()))
        if (contact.outOfArea)
            marked.push_back(contact.name);
    EXPECT_EQ(marked, (std::vector<std::string>{"Cleo"}));
}

TEST_F(FamilyContactsTest, PageResetDeletesTheContactsAndNothingElse) {
    table().insert({"Ana", "555-0101", "", ""});
    const auto keynumBefore = storedRows(files.userDatabase(), "keynum");
    table().resetDB();
    EXPECT_TRUE(listedNames().empty());
    EXPECT_EQ(storedRows(files.userDatabase(), "keynum"), keynumBefore);
}

TEST_F(FamilyContactsTest, SavedCopyCarriesTheContactsAndTheCompleteResetEmptiesThem) {
    table().insert({"Ana", "555-0101", "Sister", ""});
    ASSERT_TRUE(store::makeOutOfAreaContact(connection->database(), idOf("Ana")));
    // The export works on the file by path, so the connection is given up first.
    connection.reset();
    ASSERT_TRUE(store::exportUserDatabase(files, root / "saved.db"));
    EXPECT_EQ(storedColumn(root / "saved.db", "fpcontacts", "name"),
              (std::vector<std::string>{"Ana"}));
    EXPECT_EQ(storedColumn(root / "saved.db", "fpcontacts", "outofarea"),
              (std::vector<std::string>{"1"}));
    ASSERT_TRUE(store::masterResetData(files));
    connection.emplace(Connection::openUser(files));
    EXPECT_TRUE(listedNames().empty());
}

TEST_F(FamilyContactsTest, FileWithoutTheTableGainsItAtFirstUse) {
    // A 1.1 file, as saved before contacts existed, loaded and then used.
    connection.reset();
    const fs::path older = root / "older.db";
    // Starts from a copy of the seed and removes the four extension tables. IF EXISTS lets this
    // work whether or not the seed contains them.
    writeFile(older, fileBytes(files.seedDatabase()));
    runSql(older, "DROP TABLE IF EXISTS fpcontacts; DROP TABLE IF EXISTS kitdates; "
                  "DROP TABLE IF EXISTS household; DROP TABLE IF EXISTS appstate; "
                  "UPDATE version SET number = 1.1;");
    ASSERT_TRUE(store::loadUserDatabase(files, older));
    connection.emplace(Connection::openUser(files));
    // Reading comes before any insert, so a file that lacked the table must give an empty list and
    // not an error.
    EXPECT_TRUE(store::readContacts(connection->database()).empty());
    table().insert({"Ana", "555-0101", "", ""});
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Ana"}));
}

} // namespace
} // namespace storetest
