#include "store/FamilyContacts.h"

#include "store/ExtensionTables.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace store {

std::vector<Contact> readContacts(SQLite::Database& database) {
    std::vector<Contact> contacts;
    try {
        createMissingExtensionTables(database);
        SQLite::Statement query(
            database, "SELECT id, name, mobilephone, relation, outofarea, otherphone FROM "
                      "main.fpcontacts ORDER BY " +
                          std::string(kContactsOrder));
        while (query.executeStep()) {
            contacts.push_back({query.getColumn(0).getInt64(), query.getColumn(1).getString(),
                                query.getColumn(2).getString(), query.getColumn(3).getString(),
                                query.getColumn(4).getInt() != 0, query.getColumn(5).getString()});
        }
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "reading the family contacts");
    }
    return contacts;
}

bool makeOutOfAreaContact(SQLite::Database& database, std::int64_t id) {
    try {
        createMissingExtensionTables(database);
        SQLite::Transaction transaction(database);
        SQLite::Statement mark(database, "UPDATE main.fpcontacts SET outofarea = (id = ?)");
        mark.bind(1, static_cast<int64_t>(id));
        mark.exec();
        SQLite::Statement marked(database, "SELECT count(*) FROM main.fpcontacts WHERE id = ?");
        marked.bind(1, static_cast<int64_t>(id));
        marked.executeStep();
        if (marked.getColumn(0).getInt() == 0)
            return false; // rolled back: the mark stays where it was
        transaction.commit();
        return true;
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "marking the out-of-area contact");
    }
}

std::vector<std::string> readMeetingPlaceNames(SQLite::Database& database) {
    std::vector<std::string> names;
    try {
        SQLite::Statement query(database, "SELECT locationtype FROM main.fpmeetingplaces WHERE "
                                          "trim(locationtype) <> '' ORDER BY rowid");
        while (query.executeStep())
            names.push_back(query.getColumn(0).getString());
    } catch (const SQLite::Exception& e) {
        throw storeErrorFrom(e, "reading the meeting places");
    }
    return names;
}

} // namespace store
