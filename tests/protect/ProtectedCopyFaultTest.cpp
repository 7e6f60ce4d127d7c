// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
// A protected save and load under faults: killed at every file-system call, or with every call
// in turn failing. After any of them and the next start, no plain copy of the family's data
// exists anywhere but in the user database itself, the user database is whole, a saved copy
// is the old one or a whole new one, and a failure says what happened.
#include "FileSystemFaults.h"
#include "ProtectTestFiles.h"

#include "protect/Passphrase.h"
#include "protect/ProtectError.h"
#include "protect/ProtectedCopy.h"
#include "store/PrivateStorage.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace protecttest {
namespace {

using protect::Passphrase;

// Every operation is tried at every call up to this many; a protected save or load makes far
// fewer, so the loop ends when an operation runs to its end without reaching the fault.
constexpr long kMostCalls = 20000;

struct Operation {
    const char* name;
    // Sets the files up before the fault (without faults), then the faulty part.
    std::function<void(ProtectFiles&)> prepare;
    std::function<void(ProtectFiles&)> run;
};

void PrintTo(const Operation& operation, std::ostream* os) {
    *os << operation.name;
}

const Passphrase& passphrase() {
    static const Passphrase made("correct horse battery");
    return made;
}

const std::vector<Operation>& operations() {
    static const std::vector<Operation> made{
        {"Save",
         [](ProtectFiles& f) {
             f.fillUserDatabase();
             // An earlier protected copy that a failed save must leave whole.
             f.saveProtected(f.target(), passphrase());
             f.rememberTarget();
             f.changeUserDatabase();
         },
         [](ProtectFiles& f) {
             const protect::WipedBytes snapshot = protect::snapshotUserDatabase(f.files);
             (void)protect::writeProtectedCopy(snapshot, f.target(), passphrase(), {}, kQuick);
         }},
        {"Load",
         [](ProtectFiles& f) {
             f.fillUserDatabase();
             f.saveProtected(f.chosen(), passphrase());
             f.resetUserDatabase(); // the family's rows come back only through the load
         },
         [](ProtectFiles& f) {
             protect::WipedBytes contents = protect::openProtectedCopy(f.chosen(), passphrase());
             (void)protect::loadProtectedContents(f.files, contents);
         }},
    };
    return made;
}

class ProtectedCopyUnderFaults : public ProtectFilesTest,
                                 public testing::WithParamInterface<Operation> {
protected:
    // What must hold after any fault and the next start.
    void expectNothingPlainLeftAfterTheNextStart(const std::string& when) {
        (void)store::preparePrivateStorage(files.files);
        EXPECT_EQ(files.plainCopies(), std::vector<std::string>{}) << when;
        EXPECT_EQ(files.userDatabaseCheck(), "ok") << when;
        EXPECT_TRUE(files.targetIsOldOrWhole(passphrase())) << when;
    }
};

TEST_P(ProtectedCopyUnderFaults, KilledAtAnyCallLeavesNoPlainCopyAfterTheNextStart) {
    GetParam().prepare(files);
    long at = 1;
    for (; at <= kMostCalls; ++at) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            faults::arm(faults::Action::Kill, at);
            try {
                GetParam().run(files);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const bool killed = WEXITSTATUS(status) == faults::kKilledStatus;
        ASSERT_TRUE(killed || WEXITSTATUS(status) == 0) << "failed without a fault at " << at;
        expectNothingPlainLeftAfterTheNextStart("killed at call " + std::to_string(at));
        if (!killed || HasFailure())
            break;
        GetParam().prepare(files);
    }
    EXPECT_GT(at, 10) << "too few calls to have tried anything";
    EXPECT_LT(at, kMostCalls);
}

TEST_P(ProtectedCopyUnderFaults, AFailingCallIsReportedAndLeavesNoPlainCopy) {
    for (const int error : {ENOSPC, EIO}) {
        GetParam().prepare(files);
        long at = 1;
        for (; at <= kMostCalls; ++at) {
            const std::string when =
                std::to_string(at) + (error == ENOSPC ? " failing for a full storage" : " failing");
            faults::arm(faults::Action::Fail, at, error);
            try {
                GetParam().run(files);
            } catch (const protect::ProtectError&) {
            } catch (const store::StoreError&) {
            } catch (const std::exception& failure) {
                ADD_FAILURE() << "call " << when << ": " << failure.what();
            }
            const bool reached = faults::reached();
            faults::disarm();
            expectNothingPlainLeftAfterTheNextStart("call " + when);
            if (!reached || HasFailure())
                break;
            GetParam().prepare(files);
        }
        EXPECT_LT(at, kMostCalls);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, ProtectedCopyUnderFaults, testing::ValuesIn(operations()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The kind of failure the protected part of a save or a load reports with every call in turn
// failing: a full storage is "no space", a read error "unreadable", never anything vaguer.
using ProtectedFailureKinds = ProtectFilesTest;

std::optional<std::string> kindOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const protect::ProtectError& failure) {
        return std::string("protect: ") + protect::errorKindName(failure.kind());
    } catch (const store::StoreError& failure) {
        return std::string("store: ") + store::errorKindName(failure.kind());
    }
    return std::nullopt;
}

TEST_F(ProtectedFailureKinds, AFullStorageWhileSavingIsNoSpace) {
    files.fillUserDatabase();
    const protect::WipedBytes snapshot = protect::snapshotUserDatabase(files.files);
    for (long at = 1; at <= kMostCalls; ++at) {
        faults::arm(faults::Action::Fail, at, ENOSPC, true);
        const std::optional<std::string> kind = kindOf([&] {
            (void)protect::writeProtectedCopy(snapshot, files.target(), passphrase(), {}, kQuick);
        });
        const bool reached = faults::reached();
        const bool struckAWrite = reached && !faults::lastStruckWasRead();
        faults::disarm();
        if (!reached)
            break;
        if (struckAWrite) {
            ASSERT_TRUE(kind) << "call " << at;
            EXPECT_TRUE(*kind == "protect: no space" || *kind == "store: no space")
                << "call " << at << ": " << *kind;
        }
    }
}

TEST_F(ProtectedFailureKinds, AReadErrorWhileOpeningIsUnreadable) {
    files.fillUserDatabase();
    files.saveProtected(files.chosen(), passphrase());
    long at = 1;
    for (; at <= kMostCalls; ++at) {
        faults::arm(faults::Action::Fail, at, EIO);
        const std::optional<std::string> kind =
            kindOf([&] { (void)protect::openProtectedCopy(files.chosen(), passphrase()); });
        const bool reached = faults::reached();
        faults::disarm();
        if (!reached)
            break;
        EXPECT_EQ(kind, "protect: read error") << "call " << at;
    }
    EXPECT_GT(at, 2);
}

TEST_F(ProtectedFailureKinds, AReadErrorWhileSnapshottingIsAStoreReadError) {
    files.fillUserDatabase();
    for (long at = 1; at <= kMostCalls; ++at) {
        faults::arm(faults::Action::Fail, at, EIO);
        const std::optional<std::string> kind =
            kindOf([&] { (void)protect::snapshotUserDatabase(files.files); });
        const bool reached = faults::reached();
        faults::disarm();
        if (!reached)
            break;
        // A read error is "file system", or "corrupt" where SQLite takes a failed read of the
        // header for a damaged file: the screen says of both that the data could not be read
        // and to try again. SQLite may also take a failed open of a missing journal and go on.
        if (kind) {
            EXPECT_TRUE(*kind == "store: file system" || *kind == "store: corrupt")
                << "call " << at << ": " << *kind;
        }
    }
}

} // namespace
} // namespace protecttest
