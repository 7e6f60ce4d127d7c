#pragma once

#include "protect/ProtectedFile.h"
#include "protect/WipedBytes.h"
#include "store/InPlace.h"
#include "store/StoreFiles.h"

#include <filesystem>

namespace protect {

// Saving and loading the user database as a protected copy, in the steps that may run off the
// UI thread marked so. The family's data is never written anywhere in plain: the snapshot is
// taken into memory and encrypted from there, and a protected file is decrypted into memory and
// imported from there. The data limit bounds that memory (kMaxDataFileBytes at most).

// The whole user database as it stands, in memory: read in one read transaction, as a plain
// save reads it (a hot journal left by a killed writer is rolled back first). On the UI
// thread, like every database call. StoreError: Io (no user database, or a read error),
// NoRoom (a file larger than kMaxDataFileBytes, which no load would take back), Other (no
// memory).
[[nodiscard]] WipedBytes snapshotUserDatabase(const store::StoreFiles& files);

// Protects the snapshot and puts it at `target`, replacing a file there atomically: it is
// encrypted into a hidden file of ours beside the target, flushed and renamed over it, so a
// failure leaves an existing target whole and only encrypted bytes ever reach the disk. Any
// thread. ProtectError from protectInto (NoSpace, Unwritable, ...); StoreError (Io, NoSpace)
// when the hidden file cannot be made or renamed. The result says whether the target's folder
// was flushed too.
store::InPlace writeProtectedCopy(const WipedBytes& snapshot, const std::filesystem::path& target,
                                  const Passphrase& passphrase, const Progress& progress = {},
                                  KeyLimits limits = kKeyLimits);

// The contents of the protected file `chosen`, authenticated whole, in memory. Any thread.
// ProtectError from unprotect (TooLarge past store::kMaxDataFileBytes).
[[nodiscard]] WipedBytes openProtectedCopy(const std::filesystem::path& chosen,
                                           const Passphrase& passphrase,
                                           const Progress& progress = {});

// Loads those contents in place of the user database, through the same acceptance test and
// import as a plain file (store::loadUserDatabase), from memory. On the UI thread. StoreError
// as store::loadUserDatabase.
store::InPlace loadProtectedContents(const store::StoreFiles& files, WipedBytes& contents);

} // namespace protect
