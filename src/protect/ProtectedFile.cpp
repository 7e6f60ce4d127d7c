#include "protect/ProtectedFile.h"

#include "protect/Passphrase.h"
#include "protect/ProtectError.h"
#include "store/FileDescriptor.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace protect {

namespace fs = std::filesystem;

namespace {

constexpr std::array<unsigned char, 8> kMagic = {'O', 'V', 'R', 'I', 'P', 'R', 'O', 'T'};
// The clear preamble is 8 bytes of magic, 1 of version, 1 of algorithm, 8 of operations, 8 of
// memory, then the salt: 8 + 1 + 1 + 8 + 8 = 26. Moving an offset makes existing files unreadable.
constexpr std::size_t kVersionOffset = 8;
constexpr std::size_t kAlgorithmOffset = 9;
constexpr std::size_t kOperationsOffset = 10;
constexpr std::size_t kMemoryOffset = 18;
constexpr std::size_t kSaltOffset = 26;
constexpr std::size_t kKeyBytes = crypto_secretstream_xchacha20poly1305_KEYBYTES;
// Sealing adds a fixed number of bytes to a chunk, so decryption must read in this size to meet
// the boundaries that encryption made.
constexpr std::size_t kSealedChunkBytes = kChunkBytes + crypto_secretstream_xchacha20poly1305_ABYTES;

// The build stops if the offsets and the library's sizes no longer add up, since the salt would
// then run into the stream header or leave a gap.
static_assert(kSaltOffset + crypto_pwhash_SALTBYTES == kPreambleBytes);
static_assert(kPreambleBytes + crypto_secretstream_xchacha20poly1305_HEADERBYTES == kHeaderBytes);

using Header = std::array<unsigned char, kHeaderBytes>;

void startSodium() {
    // Safe to call more than once and from any thread; 1 means already started.
    if (sodium_init() < 0)
        throw ProtectError(ErrorKind::Crypto, "libsodium could not start");
}

// A failed write: full storage told apart from the rest, which a person acts on differently.
[[noreturn]] void writeFailed(int error) {
    const bool full = error == ENOSPC || error == EDQUOT;
    throw ProtectError(full ? ErrorKind::NoSpace : ErrorKind::Unwritable,
                       std::string("writing the protected copy: ") + std::strerror(error));
}

// Lowest byte first, whatever the machine's own order: 0x0102 is stored as 02 01 and six zero
// bytes.
void putLittleEndian(unsigned char* out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

[[nodiscard]] std::uint64_t getLittleEndian(const unsigned char* in) {
    std::uint64_t value = 0;
    // Starts at the highest byte and shifts it up as lower ones join, so 02 01 and six zero bytes
    // give 0x0102 back.
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

// Reads until `size` bytes or the end of the file; the count read.
std::size_t readFully(int descriptor, unsigned char* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(descriptor, out + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ProtectError(ErrorKind::Unreadable,
                               std::string("reading the file: ") + std::strerror(errno));
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void writeAll(int descriptor, const unsigned char* in, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(descriptor, in + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            writeFailed(errno);
        if (put == 0)
            writeFailed(EIO);
        done += static_cast<std::size_t>(put);
    }
}

// A regular file opened for reading, and its size; a folder, pipe or missing file cannot be
// read.
[[nodiscard]] store::FileDescriptor openForReading(const fs::path& file, std::uintmax_t& size) {
    store::FileDescriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw ProtectError(ErrorKind::Unreadable, "the file to read is missing or not a file");
    size = static_cast<std::uintmax_t>(status.st_size);
    return in;
}

// A new file (mode 0600) that is removed again unless kept: a failure leaves nothing behind.
class NewFile {
public:
    explicit NewFile(const fs::path& path)
        : m_path(path), m_out(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)) {
        if (m_out.get() < 0)
            writeFailed(errno);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (!m_kept) {
            std::error_code ignored;
            fs::remove(m_path, ignored);
        }
    }
    [[nodiscard]] int out() const { return m_out.get(); }

    // Flushes the file to the device and keeps it.
    void keep() {
        if (::fsync(m_out.get()) != 0)
            writeFailed(errno);
        m_kept = true;
    }

private:
    fs::path m_path;
    store::FileDescriptor m_out;
    bool m_kept = false;
};

// The key, locked in memory where the system allows, and wiped when it goes.
class Key {
public:
    Key() { m_locked = sodium_mlock(m_bytes.data(), m_bytes.size()) == 0; }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() {
        if (m_locked)
            sodium_munlock(m_bytes.data(), m_bytes.size());
        else
            wipe(m_bytes.data(), m_bytes.size());
    }
    [[nodiscard]] unsigned char* data() { return m_bytes.data(); }
    [[nodiscard]] static constexpr std::size_t size() { return kKeyBytes; }

private:
    std::array<unsigned char, kKeyBytes> m_bytes{};
    bool m_locked = false;
};

// The stream's state holds the key: wiped when it goes.
struct StreamState {
    crypto_secretstream_xchacha20poly1305_state state{};
    StreamState() = default;
    StreamState(const StreamState&) = delete;
    StreamState& operator=(const StreamState&) = delete;
    ~StreamState() { wipe(&state, sizeof state); }
};

// The key for a file's salt and limits, from Argon2id.
void makeKey(Key& key, const Passphrase& passphrase, const unsigned char* salt,
             KeyLimits limits) {
    if (crypto_pwhash(key.data(), key.size(), passphrase.data(), passphrase.size(), salt,
                      limits.operations, static_cast<std::size_t>(limits.memoryBytes),
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw ProtectError(ErrorKind::Crypto, "not enough memory to make the key");
}

void report(const Progress& progress, Stage stage) {
    if (progress)
        progress(stage);
}

// Whether a header's fields name a file this version can open at a bearable cost.
[[nodiscard]] bool isKnownPreamble(const Header& header, KeyLimits& limits) {
    // These fields come first because the offsets of the numbers below hold only for this format.
    if (!std::equal(kMagic.begin(), kMagic.end(), header.begin()) ||
        header[kVersionOffset] != kFormatVersion ||
        header[kAlgorithmOffset] != crypto_pwhash_ALG_ARGON2ID13)
        return false;
    limits.operations = getLittleEndian(header.data() + kOperationsOffset);
    limits.memoryBytes = getLittleEndian(header.data() + kMemoryOffset);
    // The numbers come from a file that is not authenticated yet, and makeKey would spend the time
    // and memory they ask for, so they are bounded beforehand.
    return limits.operations >= crypto_pwhash_argon2id_OPSLIMIT_MIN &&
           limits.operations <= kMostKeyLimits.operations &&
           limits.memoryBytes >= crypto_pwhash_argon2id_MEMLIMIT_MIN &&
           limits.memoryBytes <= kMostKeyLimits.memoryBytes;
}

// The number of bytes of contents a protected file of `fileBytes` holds, if its size can be
// that of a whole file at all.
[[nodiscard]] bool contentsSize(std::uintmax_t fileBytes, std::uintmax_t& contents) {
    if (fileBytes < kHeaderBytes + crypto_secretstream_xchacha20poly1305_ABYTES)
        return false;
    const std::uintmax_t sealed = fileBytes - kHeaderBytes;
    const std::uintmax_t chunks = sealed / kSealedChunkBytes + 1; // the last is shorter
    const std::uintmax_t tags = chunks * crypto_secretstream_xchacha20poly1305_ABYTES;
    if (sealed % kSealedChunkBytes < crypto_secretstream_xchacha20poly1305_ABYTES)
        return false;
    contents = sealed - tags;
    return true;
}

// Authenticates and decrypts every chunk that follows the header, handing each to `take`.
template <typename Take>
void pullChunks(int in, crypto_secretstream_xchacha20poly1305_state& state, const Header& header,
                unsigned char* chunk, Take take) {
    std::vector<unsigned char> sealed(kSealedChunkBytes);
    bool last = false;
    while (!last) {
        const std::size_t length = readFully(in, sealed.data(), sealed.size());
        const bool endOfFile = length < sealed.size();
        unsigned long long plainLength = 0;
        unsigned char tag = 0;
        if (crypto_secretstream_xchacha20poly1305_pull(&state, chunk, &plainLength, &tag,
                                                       sealed.data(), length, header.data(),
                                                       kPreambleBytes) != 0)
            throw ProtectError(ErrorKind::NotAuthentic, "a chunk failed authentication");
        last = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
        // The final tag must end the file, and the file must not end before the final tag.
        if (last != endOfFile)
            throw ProtectError(ErrorKind::NotAuthentic,
                               last ? "bytes follow the final chunk" : "the file is cut short");
        take(static_cast<std::size_t>(plainLength));
    }
}

} // namespace

bool isProtectedFile(const fs::path& file) noexcept {
    try {
        std::uintmax_t size = 0;
        const store::FileDescriptor in = openForReading(file, size);
        std::array<unsigned char, kMagic.size()> start{};
        return readFully(in.get(), start.data(), start.size()) == start.size() && start == kMagic;
    } catch (...) {
        return false;
    }
}

void protectInto(std::span<const unsigned char> plain, int out, const Passphrase& passphrase,
                 const Progress& progress, KeyLimits limits) {
    startSodium();
    if (passphrase.empty())
        throw ProtectError(ErrorKind::EmptyPassphrase, "a passphrase is needed");

    Header header{};
    std::copy(kMagic.begin(), kMagic.end(), header.begin());
    header[kVersionOffset] = kFormatVersion;
    header[kAlgorithmOffset] = crypto_pwhash_ALG_ARGON2ID13;
    putLittleEndian(header.data() + kOperationsOffset, limits.operations);
    putLittleEndian(header.data() + kMemoryOffset, limits.memoryBytes);
    randombytes_buf(header.data() + kSaltOffset, crypto_pwhash_SALTBYTES);

    report(progress, Stage::MakingKey);
    Key key;
    makeKey(key, passphrase, header.data() + kSaltOffset, limits);

    report(progress, Stage::Encrypting);
    StreamState stream;
    crypto_secretstream_xchacha20poly1305_init_push(&stream.state, header.data() + kPreambleBytes,
                                                    key.data());
    writeAll(out, header.data(), header.size());

    std::vector<unsigned char> sealed(kSealedChunkBytes);
    std::size_t offset = 0;
    bool last = false;
    while (!last) {
        const std::size_t length = std::min(kChunkBytes, plain.size() - offset);
        // A short chunk is the end; contents of whole chunks end with an empty final chunk.
        last = length < kChunkBytes;
        unsigned long long sealedLength = 0;
        crypto_secretstream_xchacha20poly1305_push(
            &stream.state, sealed.data(), &sealedLength, plain.data() + offset, length,
            header.data(), kPreambleBytes,
            last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                 : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
        writeAll(out, sealed.data(), static_cast<std::size_t>(sealedLength));
        offset += length;
    }
}

WipedBytes unprotect(const fs::path& file, const Passphrase& passphrase,
                     std::uintmax_t maxPlainBytes, const Progress& progress) {
    startSodium();
    if (passphrase.empty())
        throw ProtectError(ErrorKind::EmptyPassphrase, "a passphrase is needed");
    std::uintmax_t fileBytes = 0;
    const store::FileDescriptor in = openForReading(file, fileBytes);

    Header header{};
    KeyLimits limits;
    std::uintmax_t expected = 0;
    // Checked before any key is made: a crafted header costs nothing.
    if (readFully(in.get(), header.data(), header.size()) != header.size() ||
        !isKnownPreamble(header, limits) || !contentsSize(fileBytes, expected))
        throw ProtectError(ErrorKind::NotAuthentic, "not a protected file of a known version");

    report(progress, Stage::MakingKey);
    Key key;
    makeKey(key, passphrase, header.data() + kSaltOffset, limits);

    report(progress, Stage::Decrypting);
    StreamState stream;
    if (crypto_secretstream_xchacha20poly1305_init_pull(
            &stream.state, header.data() + kPreambleBytes, key.data()) != 0)
        throw ProtectError(ErrorKind::NotAuthentic, "the stream header is not valid");

    // Contents too large are still authenticated chunk by chunk up to the limit, so that a
    // wrong passphrase is told from a file too large; nothing is kept of them.
    const bool fits = expected <= maxPlainBytes;
    WipedBytes contents(fits ? static_cast<std::size_t>(expected) : 0);
    WipedBytes chunk(kChunkBytes);
    std::uintmax_t total = 0;
    pullChunks(in.get(), stream.state, header, chunk.data(), [&](std::size_t length) {
        total += length;
        if (total > maxPlainBytes)
            throw ProtectError(ErrorKind::TooLarge, "the contents are larger than allowed");
        if (!fits)
            return;
        // A file that grew while it was read is not the file that was measured.
        if (total > contents.size())
            throw ProtectError(ErrorKind::NotAuthentic, "the file changed while it was read");
        std::copy_n(chunk.data(), length, contents.data() + (total - length));
    });
    if (total != contents.size())
        throw ProtectError(ErrorKind::NotAuthentic, "the file changed while it was read");
    return contents;
}

void protectFile(const fs::path& plain, const fs::path& target, const Passphrase& passphrase,
                 const Progress& progress, KeyLimits limits) {
    std::uintmax_t size = 0;
    const store::FileDescriptor in = openForReading(plain, size);
    WipedBytes contents(static_cast<std::size_t>(size));
    contents.shrink(readFully(in.get(), contents.data(), contents.size()));
    NewFile out(target);
    protectInto(contents.bytes(), out.out(), passphrase, progress, limits);
    out.keep();
}

void unprotectFile(const fs::path& file, const fs::path& target, const Passphrase& passphrase,
                   std::uintmax_t maxPlainBytes, const Progress& progress) {
    const WipedBytes contents = unprotect(file, passphrase, maxPlainBytes, progress);
    NewFile out(target);
    writeAll(out.out(), contents.data(), contents.size());
    out.keep();
}

} // namespace protect
