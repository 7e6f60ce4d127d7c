#pragma once

namespace store {

// What putting a new file in place reports once the file is there: whether its folder was
// flushed after the rename too. When it was not, the new file may not yet survive a power
// cut, though nothing else is wrong; a caller says so in its log or states why it need not.
struct [[nodiscard]] InPlace {
    bool folderFlushed = true;

    // Reads as the folder flushed, as the plain result this replaces did.
    explicit operator bool() const noexcept { return folderFlushed; }
};

} // namespace store
