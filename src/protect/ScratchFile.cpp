/*
 * Reserves a random name in a folder and ties the file's lifetime to an object. The constructor
 * picks the name before it touches the disk, then makes the folder; whoever holds the object
 * creates the file at path(), and the destructor removes it.
 */
#include "protect/ScratchFile.h"

#include "protect/ProtectError.h"

#include <sodium.h>

#include <array>
#include <string>
#include <system_error>

namespace protect {

namespace fs = std::filesystem;

namespace {

// Sixteen random hexadecimal digits: a name no other operation picks.
[[nodiscard]] std::string randomName() {
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        throw ProtectError(ErrorKind::Crypto, "libsodium could not start");
    std::array<unsigned char, 8> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits a byte and the closing NUL: 17 characters for 8 bytes.
    std::array<char, 2 * bytes.size() + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return hex.data();
}

} // namespace

ScratchFile::ScratchFile(const fs::path& folder, std::string_view suffix)
    : m_path(folder / (randomName() + std::string(suffix))) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Set separately, because create_directories leaves an existing folder's mode as it is.
    if (!error)
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error)
        throw ProtectError(ErrorKind::Io, "making the scratch folder: " + error.message());
}

ScratchFile::~ScratchFile() {
    std::error_code ignored;
    // The file goes first: remove fails on a folder that still holds something.
    fs::remove(m_path, ignored);
    // Only an empty folder goes: another operation may still use it.
    fs::remove(m_path.parent_path(), ignored);
}

void removeScratchFolder(const fs::path& folder) noexcept {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace protect
