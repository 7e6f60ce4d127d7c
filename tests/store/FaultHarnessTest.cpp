// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
// Every operation meets a fault at every one of its file calls, one run per call: a failure
// that stays (a bad or full disk), and the process killed there. Whatever call it is, the
// user database afterwards holds exactly what it held before or what the operation makes of it.
#include "FaultyFiles.h"
#include "StoreTestSupport.h"

#include "store/AppState.h"
#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/ExtensionListTable.h"
#include "store/ExtensionTables.h"
#include "store/FamilyContacts.h"
#include "store/HouseholdTable.h"
#include "store/KitDates.h"
#include "store/ListTable.h"
#include "store/StoreError.h"
#include "store/TableSpec.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storetest {
namespace {

using store::Connection;
using store::ErrorKind;
using store::StoreError;
using Fault = FaultyFiles::Fault;
using Rows = std::vector<std::pair<std::string, TableValues>>;

struct OperationCase {
    const char* name;
    std::function<void(Connection&, const store::StoreFiles&)> run;
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

store::ExtensionListTable contacts(Connection& connection) {
    return {connection, store::kContactsTable, {"name", "mobilephone", "relation", "otherphone"},
            std::string(store::kContactsOrder)};
}

std::string quickCheck(const fs::path& file) {
    SQLite::Database db = plainDatabase(file);
    SQLite::Statement check(db, "PRAGMA quick_check");
    return check.executeStep() ? check.getColumn(0).getString() : "";
}

// A user database with rows in the ten tables and in every 1.2 table; its bytes are put back
// before each run.
class FaultHarness : public StoreTest, public testing::WithParamInterface<OperationCase> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        {
            Connection connection = Connection::openOrSeed(files);
            SQLite::Database& db = connection.database();
            store::ExtensionListTable list = contacts(connection);
            list.insert({"Aunt May", "555-0100", "aunt", ""});
            list.insert({"Zed", "555-0199", "friend", "555-0198"});
            store::writeKitDate(db, "Water", "2027-03-14");
            store::writeKitDate(db, "Batteries", "2027-01-01");
            store::writeHousehold(db, {2, 1, 0, 1, 14});
            store::writeAppState(db, store::appstate::kLastCheckup, "2026-12-01");
            store::ListTable keynum(connection, store::tableSpec("keynum"), files);
            keynum.insert({"Zulu neighbour", "123-4567", "assets//images/phone.png"});
        }
        original = fileBytes(files.userDatabase());
    }

    void restore() {
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            fs::remove(files.userDatabase().string() + suffix);
        }
        writeFile(files.userDatabase(), original);
    }

    // Runs the operation on a connection of its own; true when it reported no failure.
    bool runOperation() {
        try {
            Connection connection = Connection::openUser(files);
            GetParam().run(connection, files);
            return true;
        } catch (const StoreError&) {
        } catch (const SQLite::Exception&) {
        }
        return false;
    }

    // The calls the operation makes and the rows it leaves, run once without a fault.
    std::uint64_t dryRun(Rows& after) {
        restore();
        std::uint64_t calls = 0;
        {
            const FaultyFiles counting(files.privateFolder.string(), Fault::Fail, 0, SQLITE_IOERR);
            EXPECT_TRUE(runOperation());
            calls = counting.calls();
        }
        after = applicationRows(files.userDatabase());
        return calls;
    }

    std::string original;
};

TEST_P(FaultHarness, AFailureAtAnyCallLeavesTheDataBeforeOrAfter) {
    restore();
    const Rows before = applicationRows(files.userDatabase());
    Rows after;
    const std::uint64_t calls = dryRun(after);
    ASSERT_GT(calls, 0U);
    for (const int ioError : {SQLITE_IOERR, SQLITE_FULL}) {
        for (std::uint64_t at = 1; at <= calls; ++at) {
            restore();
            bool succeeded = false;
            {
                const FaultyFiles faults(files.privateFolder.string(), Fault::Fail, at, ioError);
                succeeded = runOperation();
            }
            ASSERT_EQ(quickCheck(files.userDatabase()), "ok") << "call " << at;
            const Rows now = applicationRows(files.userDatabase());
            if (succeeded) {
                ASSERT_EQ(now, after) << "call " << at << " reported success";
            } else {
                ASSERT_TRUE(now == before || now == after) << "call " << at;
            }
        }
    }
}

TEST_P(FaultHarness, AKillAtAnyCallLeavesTheDataBeforeOrAfter) {
    restore();
    const Rows before = applicationRows(files.userDatabase());
    Rows after;
    const std::uint64_t calls = dryRun(after);
    for (std::uint64_t at = 1; at <= calls; ++at) {
        restore();
        const pid_t child = ::fork();
        if (child == 0) {
            const FaultyFiles faults(files.privateFolder.string(), Fault::Kill, at, SQLITE_IOERR);
            ::_exit(runOperation() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // The next start finds what the kill left (a hot journal is rolled back on opening).
        const Rows now = applicationRows(files.userDatabase());
        ASSERT_TRUE(now == before || now == after) << "killed at call " << at;
        ASSERT_EQ(quickCheck(files.userDatabase()), "ok") << "killed at call " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, FaultHarness,
    testing::Values(
        OperationCase{"ContactInsert",
                      [](Connection& c, auto&) {
                          contacts(c).insert({"Bob", "555-0111", "uncle", ""});
                      }},
        OperationCase{"ContactUpdate",
                      [](Connection& c, auto&) {
                          contacts(c).update(1, {"Aunt June", "555-0101", "aunt", "555-0102"});
                      }},
        OperationCase{"ContactDelete",
                      [](Connection& c, auto&) { (void)contacts(c).deleteAndCompact(2); }},
        OperationCase{"OutOfAreaContact",
                      [](Connection& c, auto&) {
                          (void)store::makeOutOfAreaContact(c.database(), 2);
                      }},
        OperationCase{"KitDateWrite",
                      [](Connection& c, auto&) {
                          store::writeKitDate(c.database(), "Water", "2028-01-01");
                      }},
        OperationCase{"KitDateRename",
                      [](Connection& c, auto&) {
                          store::renameKitDate(c.database(), "Water", "Bottled water");
                      }},
        OperationCase{"KitDateRemove",
                      [](Connection& c, auto&) {
                          store::removeKitDate(c.database(), "Batteries");
                      }},
        OperationCase{"KitDatesReset",
                      [](Connection& c, auto&) {
                          store::resetExtensionTable(c.database(), "kitdates");
                      }},
        OperationCase{"HouseholdWrite",
                      [](Connection& c, auto&) {
                          store::writeHousehold(c.database(), {4, 2, 1, 0, 30});
                      }},
        OperationCase{"AppStateWrite",
                      [](Connection& c, auto&) {
                          store::writeAppState(c.database(), store::appstate::kLastSafeMessage,
                                               "I'm safe");
                      }},
        OperationCase{"ListOpen",
                      [](Connection& c, auto& f) {
                          (void)store::ListTable(c, store::tableSpec("keynum"), f).getChecklist();
                      }},
        OperationCase{"ListDelete",
                      [](Connection& c, auto& f) {
                          (void)store::ListTable(c, store::tableSpec("keynum"), f)
                              .deleteAndCompact(1);
                      }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A load that meets a read error or a full storage in private storage says which: the file is
// not blamed (the person would throw a good backup away), and the user database stays whole.
struct LoadFaultCase {
    const char* name;
    Fault fault;
    int ioError;
    ErrorKind reported;
};

void PrintTo(const LoadFaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadFaults : public StoreTest, public testing::WithParamInterface<LoadFaultCase> {};

TEST_P(LoadFaults, AreReportedForWhatTheyAre) {
    const LoadFaultCase& c = GetParam();
    const fs::path chosen = root / "chosen.db";
    fs::copy_file(shippedSeed(), chosen);
    runSql(chosen, "INSERT INTO keynum VALUES ('Aunt May', '555-0100', 'assets//images/phone.png')");
    (void)Connection::openOrSeed(files);
    const std::string user = fileBytes(files.userDatabase());
    const auto chosenRows = applicationRows(chosen);
    std::uint64_t calls = 0;
    {
        const FaultyFiles counting(files.privateFolder.string(), c.fault, 0, c.ioError);
        (void)store::loadUserDatabase(files, chosen);
        calls = counting.calls();
    }
    ASSERT_GT(calls, 0U);
    for (std::uint64_t at = 1; at <= calls; ++at) {
        writeFile(files.userDatabase(), user);
        std::optional<StoreError> failure;
        {
            const FaultyFiles faults(files.privateFolder.string(), c.fault, at, c.ioError);
            try {
                (void)store::loadUserDatabase(files, chosen);
            } catch (const StoreError& error) {
                failure = error;
            }
        }
        if (failure) {
            EXPECT_EQ(failure->kind(), c.reported) << "call " << at << ": " << failure->what();
            EXPECT_TRUE(fileBytes(files.userDatabase()) == user) << "call " << at;
        } else {
            EXPECT_EQ(applicationRows(files.userDatabase()), chosenRows) << "call " << at;
        }
        EXPECT_EQ(folderNames(files.privateFolder), std::vector<std::string>{"kelvoApp.db"})
            << "call " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LoadFaults,
    testing::Values(LoadFaultCase{"TransientReadError", Fault::FailOnce, SQLITE_IOERR, ErrorKind::Io},
                    LoadFaultCase{"FullStorage", Fault::Fail, SQLITE_FULL, ErrorKind::NoSpace}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A save that meets a failed allocation at any point either fails leaving the old backup whole
// or reports success with the new copy in place; never a failure once the copy is in place.
using SaveAllocations = StoreTest;

TEST_F(SaveAllocations, AFailureIsReportedOnlyWhileTheOldBackupStands) {
    (void)Connection::openOrSeed(files);
    const fs::path target = root / "backup.db";
    const std::string old = "last week's backup";
    std::uint64_t allocations = 0;
    {
        const FailingAllocations counting(0);
        (void)store::exportUserDatabase(files, target);
        allocations = counting.allocations();
    }
    ASSERT_GT(allocations, 0U);
    const std::string saved = fileBytes(files.userDatabase());
    for (std::uint64_t at = 1; at <= allocations; ++at) {
        writeFile(target, old);
        bool failed = false;
        {
            const FailingAllocations failing(at);
            try {
                (void)store::exportUserDatabase(files, target);
            } catch (const StoreError&) {
                failed = true;
            }
        }
        EXPECT_TRUE(fileBytes(target) == (failed ? old : saved))
            << "allocation " << at << (failed ? " failed the save" : " was reported saved");
    }
}

// A copy or sync tool rewrites the chosen file in place while it is loaded, taking no lock.
class RewrittenWhileRead : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        chosen = root / "copied.db";
        fs::copy_file(shippedSeed(), chosen);
        runSql(chosen, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                       "i < 300) INSERT INTO fpmembers SELECT printf('A member %04d', i), '', '', "
                       "printf('%0900d', i) FROM n");
        older = fileBytes(chosen);
        // The same rows, each changed in place: the same size, other pages.
        runSql(chosen, "UPDATE fpmembers SET name = replace(name, 'A member', 'B member')");
        newer = fileBytes(chosen);
        ASSERT_EQ(older.size(), newer.size());
        olderRows = rowsOf(older);
        newerRows = rowsOf(newer);
        (void)Connection::openOrSeed(files);
    }

    Rows rowsOf(const std::string& bytes) {
        const fs::path file = root / "version.db";
        writeFile(file, bytes);
        Rows rows = applicationRows(file);
        fs::remove(file);
        return rows;
    }

    // Rewrites the chosen file in place, as a copy tool does (no truncation, no lock).
    void rewrite(const std::string& bytes) const {
        const int out = ::open(chosen.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(out, 0);
        ASSERT_EQ(::pwrite(out, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        ::close(out);
    }

    fs::path chosen;
    std::string older;
    std::string newer;
    Rows olderRows;
    Rows newerRows;
};

TEST_F(RewrittenWhileRead, AtAnyReadLoadsOneWholeVersion) {
    std::uint64_t calls = 0;
    {
        const FaultyFiles counting(chosen.string(), Fault::Fail, 0, SQLITE_IOERR);
        (void)store::loadUserDatabase(files, chosen);
        calls = counting.calls();
    }
    ASSERT_GT(calls, 2U);
    for (std::uint64_t at = 1; at <= calls; ++at) {
        writeFile(chosen, older);
        FaultyFiles reads(chosen.string(), Fault::Fail, 0, SQLITE_IOERR);
        reads.onEveryCall([&](std::uint64_t call) {
            if (call == at) {
                rewrite(newer);
            }
        });
        try {
            (void)store::loadUserDatabase(files, chosen);
        } catch (const StoreError& error) {
            ADD_FAILURE() << "rewritten at read " << at << ": " << error.what();
            continue;
        }
        const Rows loaded = applicationRows(files.userDatabase());
        ASSERT_TRUE(loaded == olderRows || loaded == newerRows) << "rewritten at read " << at;
    }
}

TEST_F(RewrittenWhileRead, AFileThatKeepsChangingIsRefused) {
    const std::string user = fileBytes(files.userDatabase());
    FaultyFiles reads(chosen.string(), Fault::Fail, 0, SQLITE_IOERR);
    reads.onEveryCall([&](std::uint64_t call) { rewrite(call % 2 == 0 ? newer : older); });
    try {
        (void)store::loadUserDatabase(files, chosen);
        ADD_FAILURE() << "a file that changed at every read was loaded";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Changed) << error.what();
    }
    EXPECT_TRUE(fileBytes(files.userDatabase()) == user);
}

} // namespace
} // namespace storetest
