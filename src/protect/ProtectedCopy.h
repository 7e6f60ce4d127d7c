#pragma once

#include "protect/ProtectedFile.h"
#include "protect/ScratchFile.h"
#include "store/InPlace.h"
#include "store/StoreFiles.h"

#include <filesystem>
#include <memory>

namespace protect {

// Saving and loading the user database as a protected copy, in the steps that may run off the
// UI thread marked so. Intermediate files live in a hidden scratch folder in private storage,
// never beside the saved copy.

// The scratch folder of the private folder.
[[nodiscard]] std::filesystem::path scratchFolder(const store::StoreFiles& files);

// A whole, plain copy of the user database in the scratch folder, read as a plain save reads
// it. On the UI thread, like every database call. StoreError as store::exportUserDatabase.
[[nodiscard]] std::unique_ptr<ScratchFile> snapshotUserDatabase(const store::StoreFiles& files);

// Protects the snapshot and puts it at `target`, replacing a file there atomically (a failure
// leaves an existing target whole). Any thread. ProtectError from protectFile, StoreError (Io)
// from the copy into place; the result says whether the target's folder was flushed too.
store::InPlace writeProtectedCopy(const ScratchFile& snapshot, const std::filesystem::path& target,
                                  const Passphrase& passphrase, const Progress& progress = {},
                                  KeyLimits limits = kKeyLimits);

// The contents of the protected file `chosen`, authenticated whole, in the scratch folder:
// what store::loadUserDatabase then loads as it loads a plain file. Any thread. ProtectError
// from unprotectFile (TooLarge past store::kMaxDataFileBytes).
[[nodiscard]] std::unique_ptr<ScratchFile> openProtectedCopy(const store::StoreFiles& files,
                                                             const std::filesystem::path& chosen,
                                                             const Passphrase& passphrase,
                                                             const Progress& progress = {});

} // namespace protect
