#pragma once

#include "store/InPlace.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

namespace store {

class TemporaryFile;

// A temporary copy of a file (one of ours, hidden, mode 0600), written beside the file it is to
// replace, so that a folder listing never shows a half-written copy and the rename that puts it
// in place is atomic. The copy is removed when this object goes unless it was put in place.
class StagedCopy {
public:
    // Writes the open source (read from its start) into a new hidden file beside the target and
    // flushes it. A source longer than maxBytes is refused (StoreError NotADatabase); any other
    // failure is StoreError (Io, NoSpace). Either way no file is left behind.
    StagedCopy(int sourceDescriptor, const std::filesystem::path& target,
               std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;
    ~StagedCopy();

    // The hidden copy, while it has not been put in place.
    [[nodiscard]] const std::filesystem::path& path() const noexcept;
    // Renames the copy over the target, then flushes the folder. StoreError (Io) when the rename
    // fails, and then the target is unchanged. Once renamed, the new file is in place: the
    // result says whether the folder flush worked too (false: the rename may not yet survive a
    // power cut).
    InPlace putInPlace();

private:
    std::filesystem::path m_target;
    std::unique_ptr<TemporaryFile> m_file;
};

// Writes everything the open source holds (read from its start) to the open target. A source
// longer than maxBytes is refused (StoreError NotADatabase); a failure to read or write is
// StoreError (Io, NoSpace). `what` names the copy in the error.
void copyContents(int source, int target, std::uintmax_t maxBytes, const std::string& what);

// Renames a whole, flushed file of ours over the target (on the same file system), then flushes
// the target's folder. StoreError (Io) when the rename fails, and then the target is unchanged;
// otherwise the result says whether the folder flush worked too.
InPlace renameIntoPlace(const std::filesystem::path& file, const std::filesystem::path& target);

// Copies a file over the target so that a failure at any point leaves an existing target whole
// and leaves no partial file: temporaries of ours that a killed copy left in the target's
// folder are removed (nothing else), then a StagedCopy is written and put in place. A target
// that is a folder is refused, never deleted. StoreError (Io, NoSpace) only while the target is
// unchanged; otherwise the new file is in place and the result says whether its folder was
// flushed too.
InPlace atomicCopy(const std::filesystem::path& source, const std::filesystem::path& target);

// The same, reading from an open file descriptor (read from its start); for copying a database
// while a connection holds its lock, which closing another descriptor of the file would drop.
InPlace atomicCopyFrom(int sourceDescriptor, const std::filesystem::path& target);

} // namespace store
