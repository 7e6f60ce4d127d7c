// A failure's text is what the screens log: it names a file by its name alone, never the folders
// above it, whichever step failed.
#include "StoreTestSupport.h"

#include "store/DatabaseFiles.h"
#include "store/StoreError.h"

#include <fstream>
#include <functional>

namespace {

using namespace storetest;
using store::ErrorKind;
using store::StoreError;

// Folder names that would stand out in a log line.
constexpr const char* kOuter = "Ann Private";
constexpr const char* kInner = "deep folder";

struct FailureCase {
    const char* name;
    ErrorKind kind;
    const char* fileNamed; // the file the text names, or empty
    // Makes the step fail on a file under `deep`, a folder two levels below the test's root.
    std::function<void(store::StoreFiles& files, const fs::path& deep)> fail;
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter, so a
// failure shows the case's name instead of the struct's raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreErrorText : public StoreTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(StoreErrorText, NamesTheKindAndTheFileButNoFolder) {
    const fs::path deep = root / kOuter / kInner;
    fs::create_directories(deep);
    std::string text;
    try {
        GetParam().fail(files, deep);
        // Reached only if the step threw nothing. FAIL returns from the test at once, so the
        // checks below never run on a text that was not filled in.
        FAIL() << "nothing failed";
    } catch (const StoreError& failure) {
        EXPECT_EQ(failure.kind(), GetParam().kind) << failure.what();
        text = failure.what();
    }
    // A search with rfind from position 0 can match only at the very start, so the text must begin
    // with the kind's name; a name that comes later gives npos, not 0.
    EXPECT_EQ(text.rfind(store::errorKindName(GetParam().kind), 0), 0U) << text;
    EXPECT_NE(text.find(GetParam().fileNamed), std::string::npos) << text;
    // The slash catches folders that are not listed: a text with gone/backup.db in it would fail
    // here although gone is no name in the list.
    for (const std::string& folder :
         {root.filename().string(), std::string(kOuter), std::string(kInner), std::string("/")})
        EXPECT_EQ(text.find(folder), std::string::npos) << folder << " in: " << text;
}

// The last argument makes each case's name the end of its test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, StoreErrorText,
    testing::Values(FailureCase{"LoadingAMissingFile", ErrorKind::Other, "gone.db",
                                [](store::StoreFiles& f, const fs::path& deep) {
                                    (void)store::loadUserDatabase(f, deep / "gone.db");
                                }},
                    FailureCase{"LoadingAFileTooLarge", ErrorKind::NotADatabase, "huge.db",
                                [](store::StoreFiles& f, const fs::path& deep) {
                                    // resize_file needs a file that exists, so an empty one is
                                    // made first; the temporary stream closes it at the end of the
                                    // statement.
                                    std::ofstream(deep / "huge.db").flush();
                                    fs::resize_file(deep / "huge.db", std::uintmax_t{9} * 1024 * 1024);
                                    (void)store::loadUserDatabase(f, deep / "huge.db");
                                }},
                    FailureCase{"SavingOverAFolder", ErrorKind::Io, "backup.db",
                                [](store::StoreFiles& f, const fs::path& deep) {
                                    fs::create_directories(deep / "backup.db");
                                    (void)store::masterResetData(f);
                                    (void)store::exportUserDatabase(f, deep / "backup.db");
                                }},
                    FailureCase{"SavingIntoAMissingFolder", ErrorKind::Io, "",
                                [](store::StoreFiles& f, const fs::path& deep) {
                                    (void)store::masterResetData(f);
                                    (void)store::exportUserDatabase(f, deep / "gone" / "backup.db");
                                }},
                    FailureCase{"ResettingWithoutTheSeed", ErrorKind::Io, "kelvoApp.db",
                                [](store::StoreFiles& f, const fs::path& deep) {
                                    // The case gets the fixture's own files by reference, so this
                                    // moves the application folder to one that holds no seed. The
                                    // next test has a fixture of its own and does not see the
                                    // change.
                                    f.applicationFolder = deep;
                                    (void)store::masterResetData(f);
                                }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
