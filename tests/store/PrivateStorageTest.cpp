#include "StoreTestSupport.h"

#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/ListTable.h"
#include "store/PrivateStorage.h"
#include "store/Temporaries.h"

#include <algorithm>
#include <sys/stat.h>

namespace storetest {
namespace {

// The permission bits of what the path names itself.
mode_t modeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The umask most systems start with, for the time of the scope.
class Umask022 {
public:
    Umask022() : m_previous(::umask(022)) {}
    Umask022(const Umask022&) = delete;
    Umask022& operator=(const Umask022&) = delete;
    ~Umask022() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

using PrivateStorageTest = StoreTest;

TEST_F(PrivateStorageTest, EveryFileTheStoreWritesIsTheUsersAloneWhateverTheUmask) {
    const Umask022 umask;
    fs::remove_all(files.privateFolder);
    ASSERT_TRUE(store::preparePrivateStorage(files));
    EXPECT_EQ(modeOf(files.privateFolder), 0700);

    (void)store::masterResetData(files);
    EXPECT_EQ(modeOf(files.userDatabase()), 0600) << "reset";
    {
        auto connection = store::Connection::openOrSeed(files);
        store::ListTable keynum(connection, store::tableSpec("keynum"), files);
        keynum.insert({"Grandma", "123-4567", "assets//images/phone.png"});
        (void)keynum.getChecklist();
    }
    EXPECT_EQ(modeOf(files.userDatabase()), 0600) << "edited";

    const fs::path documents = root / "documents";
    fs::create_directory(documents);
    (void)store::exportUserDatabase(files, documents / "saved.db");
    EXPECT_EQ(modeOf(documents / "saved.db"), 0600) << "saved";
    (void)store::exportUserDatabase(files, documents / "saved.db");
    EXPECT_EQ(modeOf(documents / "saved.db"), 0600) << "saved over";

    fs::permissions(documents / "saved.db", fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::others_read);
    (void)store::loadUserDatabase(files, documents / "saved.db");
    EXPECT_EQ(modeOf(files.userDatabase()), 0600) << "loaded from a file of mode 0644";

    fs::remove(files.userDatabase());
    (void)store::Connection::openOrSeed(files);
    EXPECT_EQ(modeOf(files.userDatabase()), 0600) << "seeded";
}

TEST_F(PrivateStorageTest, StartUpTightensWhatIsThereAndNeverFollowsALink) {
    const Umask022 umask;
    fs::copy_file(shippedSeed(), files.userDatabase());
    writeFile(files.userDatabase().string() + "-journal", "");
    fs::create_directories(files.privateFolder / "threatPages" / "images");
    writeFile(files.privateFolder / "threatPages" / "images" / "a.png", "picture");
    const fs::path outside = root / "outside.txt";
    writeFile(outside, "someone else's");
    fs::create_symlink(outside, files.privateFolder / "link");
    ::chmod(files.privateFolder.c_str(), 0755);
    ::chmod(files.userDatabase().c_str(), 0644);
    ::chmod(outside.c_str(), 0644);

    EXPECT_TRUE(store::preparePrivateStorage(files));

    EXPECT_EQ(modeOf(files.privateFolder), 0700);
    EXPECT_EQ(modeOf(files.userDatabase()), 0600);
    EXPECT_EQ(modeOf(files.userDatabase().string() + "-journal"), 0600);
    EXPECT_EQ(modeOf(files.privateFolder / "threatPages"), 0700);
    EXPECT_EQ(modeOf(files.privateFolder / "threatPages" / "images"), 0700);
    EXPECT_EQ(modeOf(files.privateFolder / "threatPages" / "images" / "a.png"), 0600);
    EXPECT_EQ(modeOf(outside), 0644) << "a link's target is not ours";
}

TEST_F(PrivateStorageTest, StartUpRemovesOnlyTheTemporariesOfOurOwn) {
    const std::string prefix(store::kTemporaryPrefix);
    const std::vector<std::string> ours{prefix + "abcdefgh12345678",
                                        prefix + "abcdefgh12345678-journal",
                                        prefix + "0000000000000000"};
    for (const std::string& name : ours) {
        writeFile(files.privateFolder / name, "half a copy");
    }
    fs::create_directory(files.privateFolder / (prefix + "zzzzzzzzzzzzzzzz"));
    writeFile(files.privateFolder / (prefix + "zzzzzzzzzzzzzzzz") / "chosen.db", "a snapshot");
    fs::copy_file(shippedSeed(), files.userDatabase());
    const std::vector<std::string> kept{".kelvoApp.db.Ab12Cd", prefix + "ABCDEFGH12345678",
                                        prefix + "abc", "kelvoApp.db"};
    for (const std::string& name : kept) {
        if (name != "kelvoApp.db") {
            writeFile(files.privateFolder / name, "not ours");
        }
    }

    (void)store::preparePrivateStorage(files);

    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderNames(files.privateFolder), expected);
    writeFile(root / "a file", "");
    EXPECT_FALSE(store::preparePrivateStorage(store::StoreFiles{root / "a file", root}));
}

TEST(TemporaryNames, AreOursOnlyWithThePrefixAndTheWholeRandomPart) {
    const std::string prefix(store::kTemporaryPrefix);
    EXPECT_TRUE(store::isOwnTemporaryName(prefix + "a1b2c3d4e5f6g7h8"));
    EXPECT_TRUE(store::isOwnTemporaryName(prefix + "a1b2c3d4e5f6g7h8-wal"));
    EXPECT_FALSE(store::isOwnTemporaryName(prefix + "a1b2c3d4e5f6g7h"));
    EXPECT_FALSE(store::isOwnTemporaryName(prefix + "a1b2c3d4e5f6g7h8x"));
    EXPECT_FALSE(store::isOwnTemporaryName(prefix + "a1b2c3d4e5f6g7h8.db"));
    EXPECT_FALSE(store::isOwnTemporaryName(prefix + "a1b2c3d4e5f6g7H8"));
    EXPECT_FALSE(store::isOwnTemporaryName(".kelvoApp.db.Ab12Cd"));
    EXPECT_FALSE(store::isOwnTemporaryName(".photos.db.backup"));
}

} // namespace
} // namespace storetest
