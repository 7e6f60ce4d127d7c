#pragma once

#include "store/StoreFiles.h"

namespace store {

// Makes the private folder ready at start-up: creates it when missing, makes it and every
// folder in it 0700 and every file in it 0600 (the user database holds what no other user of
// the device may read, whatever the umask was when it was written), and removes the temporaries
// of ours that operations killed part way left there. Only private storage is touched; links
// are never followed. Never throws: start-up goes on, and the result says whether everything
// could be tightened.
[[nodiscard]] bool preparePrivateStorage(const StoreFiles& files) noexcept;

} // namespace store
