#pragma once

#include "store/StoreFiles.h"

namespace store {

// Makes the private folder ready at start-up: creates it when missing, makes it and every
// folder in it 0700 and every file in it 0600 (the user database holds what no other user of
// the device may read, whatever the umask was when it was written), and removes what
// operations killed part way left there (removeLeftovers). Only private storage is touched;
// links are never followed. Never throws: start-up goes on, and the result says whether
// everything could be tightened.
[[nodiscard]] bool preparePrivateStorage(const StoreFiles& files) noexcept;

// Removes from private storage every temporary of ours at any depth (with the journals SQLite
// kept beside them) and the scratch folder ".protect", where earlier versions put the plain
// copy of a protected save or load. Never follows a link and never touches the user database,
// its journals or anything else. For start-up and the complete reset, when no operation runs.
// Failures are ignored.
void removeLeftovers(const StoreFiles& files) noexcept;

} // namespace store
