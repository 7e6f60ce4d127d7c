#pragma once

#include "protect/WipedBytes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace protect {

class Passphrase;

// The cost of making the key from a passphrase with Argon2id (libsodium's crypto_pwhash).
// Stored in every file, so that a later version may raise it and still open older files.
struct KeyLimits {
    std::uint64_t operations = 0; // crypto_pwhash's opslimit (passes over the memory)
    std::uint64_t memoryBytes = 0; // crypto_pwhash's memlimit
    friend bool operator==(const KeyLimits&, const KeyLimits&) = default;
};

// What new files use: 5 passes over 128 MiB, measured at about half a second on a desktop
// (bench/protect). 128 MiB rather than libsodium's "moderate" 256 MiB, so that phones with
// little memory to spare can open the file too.
inline constexpr KeyLimits kKeyLimits{5, 128ull * 1024 * 1024};
// The most a file's header may ask for: what a phone with 2 GB of memory gives without risk
// (about a second and a quarter of its memory), so that a crafted header cannot make the
// device work for long or run out of memory. A file asking for more is damaged, and is
// refused before any key is made.
inline constexpr KeyLimits kMostKeyLimits{8, 256ull * 1024 * 1024};
static_assert(kKeyLimits.operations <= kMostKeyLimits.operations &&
              kKeyLimits.memoryBytes <= kMostKeyLimits.memoryBytes);

// The shortest passphrase the screens accept, in characters.
inline constexpr std::size_t kMinimumPassphraseLength = 8;

// A protected file, all integers little-endian:
//
//   offset  size  field
//        0     8  magic "OVRIPROT"
//        8     1  format version, 1
//        9     1  key derivation: crypto_pwhash_ALG_ARGON2ID13
//       10     8  KeyLimits::operations
//       18     8  KeyLimits::memoryBytes
//       26    16  salt (crypto_pwhash_SALTBYTES, random per file)
//       42    24  crypto_secretstream_xchacha20poly1305 header
//       66        the contents in chunks of 64 KiB, each crypto_secretstream_xchacha20poly1305
//                 pushed with bytes 0 to 41 as additional data; the last chunk (shorter, or
//                 empty) carries TAG_FINAL, so that a cut file is told from a whole one.
//
// Any change of a byte fails authentication: the fields before the stream header are the
// additional data of every chunk (and the limits and salt also change the key), the stream
// header is bound to the stream's state.
inline constexpr std::size_t kPreambleBytes = 42;
inline constexpr std::size_t kHeaderBytes = 66;
inline constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
inline constexpr unsigned char kFormatVersion = 1;

// The steps a long operation reports, in order.
enum class Stage { MakingKey, Encrypting, Decrypting };
using Progress = std::function<void(Stage)>;

// Whether the file begins with the magic of a protected file (and so is no plain database).
// False for a file that cannot be read.
[[nodiscard]] bool isProtectedFile(const std::filesystem::path& file) noexcept;

// Writes `plain`, protected by the passphrase, to the open file `out` at its current position.
// The contents are read from memory only. ProtectError: EmptyPassphrase, NoSpace, Unwritable,
// Crypto; on failure `out` holds part of a file, which the caller removes.
void protectInto(std::span<const unsigned char> plain, int out, const Passphrase& passphrase,
                 const Progress& progress = {}, KeyLimits limits = kKeyLimits);

// The contents of the protected file, in memory, once every chunk has been authenticated up to
// the final tag. ProtectError: NotAuthentic (wrong passphrase, a changed, cut or extended file,
// an unknown version, limits beyond kMostKeyLimits), TooLarge (more than maxPlainBytes of
// contents), EmptyPassphrase, Unreadable, Crypto.
[[nodiscard]] WipedBytes unprotect(const std::filesystem::path& file, const Passphrase& passphrase,
                                   std::uintmax_t maxPlainBytes, const Progress& progress = {});

// The same between files, for tools and tests: the application itself never writes plain
// contents to a file. Each writes a new file at `target` (mode 0600, flushed; it must not
// exist) and leaves none behind on failure; the kinds are those above, and Unreadable for a
// plain file that cannot be read.
void protectFile(const std::filesystem::path& plain, const std::filesystem::path& target,
                 const Passphrase& passphrase, const Progress& progress = {},
                 KeyLimits limits = kKeyLimits);
void unprotectFile(const std::filesystem::path& file, const std::filesystem::path& target,
                   const Passphrase& passphrase, std::uintmax_t maxPlainBytes,
                   const Progress& progress = {});

} // namespace protect
