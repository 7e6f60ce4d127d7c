// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "protect/ProtectedFile.h"
#include "store/StoreFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace protect {
class Passphrase;
}

namespace protecttest {

namespace fs = std::filesystem;

// The cheapest limits Argon2id takes: the cases are about the files, not the cost of the key.
inline constexpr protect::KeyLimits kQuick{1, std::uint64_t{64} * 1024};

// A words no seed row holds: where it appears outside the user database, a plain copy of the
// family's data is.
inline constexpr const char* kFamilyMarker = "Aunt Zq7xK9 of the family";

// A private folder with a user database, an application folder with the seed, and a documents
// folder, under a folder of the test's own.
class ProtectFiles {
public:
    ProtectFiles();
    ProtectFiles(const ProtectFiles&) = delete;
    ProtectFiles& operator=(const ProtectFiles&) = delete;
    ~ProtectFiles();

    // Empties private storage and documents, then makes a user database holding the family's
    // rows (the marker among them), large enough to take several chunks.
    void fillUserDatabase();
    // Adds a row, so that a new copy differs from an earlier one.
    void changeUserDatabase();
    // The seed in place of the user database, without the family's rows.
    void resetUserDatabase();
    // A protected copy of the user database at `file`, made without any fault.
    void saveProtected(const fs::path& file, const protect::Passphrase& passphrase);
    // The target's bytes now, which a failed save must leave as they are.
    void rememberTarget();

    [[nodiscard]] fs::path documents() const { return root / "documents"; }
    [[nodiscard]] fs::path target() const { return documents() / "backup.db"; }
    [[nodiscard]] fs::path chosen() const { return documents() / "chosen.db"; }

    // Every file under the test's folder, but the user database and its journal and the seed,
    // that holds the family's rows in plain or is a plain database at all.
    [[nodiscard]] std::vector<std::string> plainCopies() const;
    // SQLite's quick check of the user database.
    [[nodiscard]] std::string userDatabaseCheck() const;
    // Whether the remembered target is unchanged, or is a whole protected copy of the user
    // database as it stands (or there was none to remember).
    [[nodiscard]] bool targetIsOldOrWhole(const protect::Passphrase& passphrase) const;

    fs::path root;
    store::StoreFiles files;

private:
    std::optional<std::string> m_target;
};

class ProtectFilesTest : public testing::Test {
protected:
    ProtectFiles files;
};

} // namespace protecttest
