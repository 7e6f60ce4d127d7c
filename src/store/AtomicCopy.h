#pragma once

#include <filesystem>

namespace store {

// Copies a file over the target so that a failure at any point leaves an existing target whole
// and leaves no partial file: a hidden temporary file beside the target is written, flushed and
// renamed over it, then the folder is flushed. A target that is a folder is refused, never
// deleted. StoreError (Io) on failure.
void atomicCopy(const std::filesystem::path& source, const std::filesystem::path& target);

// The same, reading from an open file descriptor (read from its start); for copying a database
// while a connection holds its lock, which closing another descriptor of the file would drop.
void atomicCopyFrom(int sourceDescriptor, const std::filesystem::path& target);

} // namespace store
