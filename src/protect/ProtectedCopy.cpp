/*
 * Joins file encryption to the store's database functions by way of a scratch folder. Saving takes
 * a plain snapshot, seals it into a second scratch file and copies that to the target; loading
 * decrypts the chosen file into a scratch file for the caller to load.
 */
#include "protect/ProtectedCopy.h"

#include "store/AcceptanceCheck.h"
#include "store/AtomicCopy.h"
#include "store/DatabaseFiles.h"

namespace protect {

namespace fs = std::filesystem;

fs::path scratchFolder(const store::StoreFiles& files) {
    return files.privateFolder / ".protect";
}

std::unique_ptr<ScratchFile> snapshotUserDatabase(const store::StoreFiles& files) {
    auto snapshot = std::make_unique<ScratchFile>(scratchFolder(files), ".db");
    // Whether the scratch folder was flushed does not matter: the snapshot is read at once.
    (void)store::exportUserDatabase(files, snapshot->path());
    return snapshot;
}

store::InPlace writeProtectedCopy(const ScratchFile& snapshot, const fs::path& target,
                                  const Passphrase& passphrase, const Progress& progress,
                                  KeyLimits limits) {
    // Placed beside the snapshot, so the target is not touched until sealing has succeeded.
    // protectFile creates its output exclusively, so this path must not exist yet.
    const ScratchFile sealed(snapshot.path().parent_path(), ".protected");
    protectFile(snapshot.path(), sealed.path(), passphrase, progress, limits);
    return store::atomicCopy(sealed.path(), target);
}

std::unique_ptr<ScratchFile> openProtectedCopy(const store::StoreFiles& files,
                                               const fs::path& chosen,
                                               const Passphrase& passphrase,
                                               const Progress& progress) {
    auto contents = std::make_unique<ScratchFile>(scratchFolder(files), ".db");
    // The size limit goes down into the decryption, which stops at the chunk that passes it.
    unprotectFile(chosen, contents->path(), passphrase, store::kMaxDataFileBytes, progress);
    return contents;
}

} // namespace protect
