#include "StoreTestSupport.h"

#include "store/AcceptanceCheck.h"
#include "store/Checkmark.h"
#include "store/ExtensionTables.h"
#include "store/TableSpec.h"
#include "store/VersionCheck.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

namespace storetest {
namespace {

class SeedDatabaseTest : public StoreTest {
protected:
    [[nodiscard]] std::vector<std::string> column(const std::string& table,
                                                  const std::string& name) const {
        return storedColumn(shippedSeed(), table, name);
    }
};

TEST_F(SeedDatabaseTest, HoldsTheTenTablesAndTheEmptyExtensionTablesWithTheirColumnsInOrder) {
    SQLite::Database seed = plainDatabase(shippedSeed());
    auto columnsOf = [&](std::string_view table) {
        std::vector<std::string> names;
        SQLite::Statement info(seed, "PRAGMA table_info(" + std::string(table) + ")");
        while (info.executeStep()) {
            names.emplace_back(info.getColumn("name").getText());
        }
        return names;
    };
    for (const store::TableSpec& spec : store::listTables()) {
        EXPECT_EQ(columnsOf(spec.name),
                  std::vector<std::string>(spec.columns.begin(), spec.columns.end()))
            << spec.name;
    }
    EXPECT_EQ(columnsOf("version"), std::vector<std::string>{"number"});
    SQLite::Statement type(seed, "SELECT type FROM pragma_table_info('version')");
    ASSERT_TRUE(type.executeStep());
    EXPECT_EQ(type.getColumn(0).getString(), "NUM");
    for (const store::ExtensionTable& table : store::extensionTables()) {
        EXPECT_EQ(columnsOf(table.name),
                  std::vector<std::string>(table.columns.begin(), table.columns.end()))
            << table.name;
        EXPECT_TRUE(storedRows(shippedSeed(), std::string(table.name)).empty()) << table.name;
    }
    EXPECT_NO_THROW(store::acceptanceCheck(shippedSeed()));
}

TEST_F(SeedDatabaseTest, IsAtTheCurrentVersionInOneRow) {
    SQLite::Database seed = plainDatabase(shippedSeed());
    SQLite::Statement version(seed, "SELECT rowid, number, typeof(number) FROM version");
    ASSERT_TRUE(version.executeStep());
    EXPECT_EQ(version.getColumn(0).getInt(), 1);
    EXPECT_EQ(version.getColumn(1).getDouble(), store::kCurrentVersion);
    EXPECT_EQ(version.getColumn(2).getString(), "real");
    EXPECT_FALSE(version.executeStep());
}

TEST_F(SeedDatabaseTest, ShippedRowsCarryTheShippedPictures) {
    auto all = [](const std::vector<std::string>& values, const std::string& expected) {
        return !values.empty() &&
               std::all_of(values.begin(), values.end(), [&](auto& v) { return v == expected; });
    };
    EXPECT_TRUE(all(column("keynum", "originalItem"), "assets//images/favoritePhone.png"));
    EXPECT_TRUE(all(column("keyweb", "originalItem"), "assets//images/favoriteStar.png"));
    EXPECT_TRUE(all(column("fplocalnumbers", "originalItem"), "assets//images/favoritePhone.png"));
    const auto checkmarks = column("checklist", "checkmark");
    EXPECT_TRUE(std::all_of(checkmarks.begin(), checkmarks.end(), store::isShippedCheckmark));
    for (const char* table :
         {"fpmembers", "fpinsurancepolicies", "fpmeetingplaces", "fplocations", "fputilities"}) {
        EXPECT_TRUE(storedRows(shippedSeed(), table).empty()) << table;
    }
}

TEST_F(SeedDatabaseTest, ChecklistHasAKitOfItemsWithCategories) {
    const auto labels = column("checklist", "label");
    const auto descriptions = column("checklist", "description");
    EXPECT_GE(labels.size(), 20U);
    EXPECT_LE(labels.size(), 30U);
    EXPECT_TRUE(std::none_of(labels.begin(), labels.end(), [](auto& l) { return l.empty(); }));
    EXPECT_TRUE(
        std::none_of(descriptions.begin(), descriptions.end(), [](auto& d) { return d.empty(); }));
    for (const char* category : {"Water", "Food", "First aid", "Medicines", "Documents", "Pets",
                                 "Infants", "Sanitation", "Communication", "Light", "Cash"}) {
        EXPECT_NE(std::find(labels.begin(), labels.end(), category), labels.end()) << category;
    }
}

TEST_F(SeedDatabaseTest, NumbersAreStoredAsThePhoneRuleFormatsThem) {
    const std::regex stored(R"(\(\d{3}\) \d{3}-\d{4}|\d{3}-\d{4}|\d{3})");
    auto numbers = column("keynum", "phone");
    const auto local = column("fplocalnumbers", "emergencyphone");
    numbers.insert(numbers.end(), local.begin(), local.end());
    for (const std::string& number : numbers) {
        EXPECT_TRUE(std::regex_match(number, stored)) << number;
    }
    auto has = [](const std::vector<std::string>& values, const char* value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    };
    EXPECT_TRUE(has(local, "911"));
    EXPECT_TRUE(has(local, "311"));
    EXPECT_TRUE(has(column("keynum", "phone"), "(800) 222-1222")); // poison control
    EXPECT_TRUE(has(column("keynum", "phone"), "988"));
}

TEST_F(SeedDatabaseTest, WebsitesCarryTheNewDefaultAddressOnly) {
    const auto addresses = column("keyweb", "webadd");
    EXPECT_NE(std::find(addresses.begin(), addresses.end(), store::kNewDefaultAddress),
              addresses.end());
    EXPECT_EQ(std::find(addresses.begin(), addresses.end(), store::kOldDefaultAddress),
              addresses.end());
    for (const std::string& address : addresses) {
        EXPECT_EQ(address.rfind("https://", 0), 0U) << address;
    }
}

TEST_F(SeedDatabaseTest, BuildIsDeterministic) {
    const fs::path first = root / "first.db";
    const fs::path second = root / "second.db";
    for (const fs::path& out : {first, second}) {
        const std::string command = std::string("'") + OVRI_BUILDSEED_TOOL + "' '" +
                                    OVRI_SEED_SOURCE + "' '" + out.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    EXPECT_EQ(fileBytes(first), fileBytes(second));
    EXPECT_EQ(fileBytes(first), fileBytes(shippedSeed()));
    // An old output is replaced, not added to.
    const std::string command = std::string("'") + OVRI_BUILDSEED_TOOL + "' '" + OVRI_SEED_SOURCE +
                                "' '" + first.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(fileBytes(first), fileBytes(second));
}

} // namespace
} // namespace storetest
