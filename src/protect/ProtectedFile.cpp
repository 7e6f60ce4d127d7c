/*
 * Encrypts a file under a passphrase as one libsodium secretstream and decrypts it again, chunk by
 * chunk, so memory use does not grow with the file. Both directions keep one order: refuse an
 * empty passphrase, open the input, settle the header, derive the key from its salt and limits,
 * then stream into a new file that is kept only after the final chunk. The clear preamble is bound
 * to each chunk, so a changed one fails authentication. Failed steps throw ProtectError, which
 * isProtectedFile turns into false.
 */
#include "protect/ProtectedFile.h"

#include "protect/Passphrase.h"
#include "protect/ProtectError.h"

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

[[nodiscard]] std::string systemError(const std::string& step) {
    return step + ": " + std::strerror(errno);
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

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // The source is left at -1, so its destructor does not close the descriptor that now belongs
    // here.
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    [[nodiscard]] int get() const { return m_descriptor; }
    [[nodiscard]] bool isOpen() const { return m_descriptor >= 0; }

    // Reads until `size` bytes or the end of the file; the count read.
    std::size_t readFully(unsigned char* out, std::size_t size) const {
        std::size_t done = 0;
        // One read may return less than asked before the end of the file, so only 0 ends the loop
        // early. The chunk loops rely on this: a short count means the end.
        while (done < size) {
            const ssize_t got = ::read(m_descriptor, out + done, size - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw ProtectError(ErrorKind::Io, systemError("reading"));
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    void writeAll(const unsigned char* in, std::size_t size) const {
        std::size_t done = 0;
        // One write may take only part of the bytes, so the rest is offered again from `done`. A
        // result of 0 is a failure, which keeps the loop from spinning.
        while (done < size) {
            const ssize_t put = ::write(m_descriptor, in + done, size - done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                throw ProtectError(ErrorKind::Io, systemError("writing"));
            done += static_cast<std::size_t>(put);
        }
    }

private:
    int m_descriptor;
};

// A regular file opened for reading; a folder, pipe or missing file is an Io failure.
[[nodiscard]] Descriptor openForReading(const fs::path& file) {
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer. The type is then
    // checked on the descriptor, not the path, so the file checked is the file read.
    Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!in.isOpen() || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw ProtectError(ErrorKind::Io, "the file to read is missing or not a file");
    return in;
}

// A new file (mode 0600) that is removed again unless kept: a failure leaves nothing behind.
class NewFile {
public:
    explicit NewFile(const fs::path& path)
        : m_path(path), m_out(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)) {
        // O_EXCL makes the open fail on an existing path. Throwing from the constructor means the
        // destructor does not run, so the file that was already there stays.
        if (!m_out.isOpen())
            throw ProtectError(ErrorKind::Io, systemError("creating the new file"));
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (!m_kept) {
            std::error_code ignored;
            // The form with an error code does not throw, which matters when this runs while
            // another exception unwinds the stack.
            fs::remove(m_path, ignored);
        }
    }
    [[nodiscard]] const Descriptor& out() const { return m_out; }

    // Flushes the file to the device and keeps it.
    void keep() {
        // The flush comes before the flag: if it fails, the file is still marked as not kept and
        // the destructor removes it.
        if (::fsync(m_out.get()) != 0)
            throw ProtectError(ErrorKind::Io, systemError("flushing the new file"));
        m_kept = true;
    }

private:
    fs::path m_path;
    Descriptor m_out;
    bool m_kept = false;
};

// A buffer for contents or key material, wiped when it goes.
class WipedBuffer {
public:
    explicit WipedBuffer(std::size_t size) : m_bytes(size) {}
    WipedBuffer(const WipedBuffer&) = delete;
    WipedBuffer& operator=(const WipedBuffer&) = delete;
    ~WipedBuffer() { wipe(m_bytes.data(), m_bytes.size()); }
    [[nodiscard]] unsigned char* data() { return m_bytes.data(); }
    [[nodiscard]] std::size_t size() const { return m_bytes.size(); }

private:
    std::vector<unsigned char> m_bytes;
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
void makeKey(WipedBuffer& key, const Passphrase& passphrase, const unsigned char* salt,
             KeyLimits limits) {
    // The same passphrase, salt and limits must give the same key again, so opening uses the
    // limits stored in the file. The algorithm is named outright, as the library's default may
    // change.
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

} // namespace

bool isProtectedFile(const fs::path& file) noexcept {
    try {
        const Descriptor in = openForReading(file);
        std::array<unsigned char, kMagic.size()> start{};
        // Only the first 8 bytes are looked at, so true does not promise that the file opens. A
        // shorter file gives false.
        return in.readFully(start.data(), start.size()) == start.size() && start == kMagic;
    } catch (...) {
        return false;
    }
}

void protectFile(const fs::path& plain, const fs::path& target, const Passphrase& passphrase,
                 const Progress& progress, KeyLimits limits) {
    startSodium();
    if (passphrase.empty())
        throw ProtectError(ErrorKind::EmptyPassphrase, "a passphrase is needed");
    const Descriptor in = openForReading(plain);

    Header header{};
    std::copy(kMagic.begin(), kMagic.end(), header.begin());
    header[kVersionOffset] = kFormatVersion;
    header[kAlgorithmOffset] = crypto_pwhash_ALG_ARGON2ID13;
    putLittleEndian(header.data() + kOperationsOffset, limits.operations);
    putLittleEndian(header.data() + kMemoryOffset, limits.memoryBytes);
    // A new salt for each file means that the same passphrase gives a different key every time.
    randombytes_buf(header.data() + kSaltOffset, crypto_pwhash_SALTBYTES);

    report(progress, Stage::MakingKey);
    WipedBuffer key(kKeyBytes);
    makeKey(key, passphrase, header.data() + kSaltOffset, limits);

    report(progress, Stage::Encrypting);
    StreamState stream;
    // Writes the stream's own header into the last part of `header`, so the header can go to the
    // file only after this call.
    crypto_secretstream_xchacha20poly1305_init_push(&stream.state, header.data() + kPreambleBytes,
                                                    key.data());
    NewFile out(target);
    out.out().writeAll(header.data(), header.size());

    WipedBuffer chunk(kChunkBytes);
    // Holds only ciphertext, so unlike `chunk` it needs no wiping.
    std::vector<unsigned char> sealed(kSealedChunkBytes);
    bool last = false;
    while (!last) {
        // Contents of exactly two chunks make two message chunks and an empty final one; an empty
        // file makes the final one alone.
        const std::size_t length = in.readFully(chunk.data(), chunk.size());
        // A short read is the end; a file of whole chunks ends with an empty final chunk.
        last = length < chunk.size();
        unsigned long long sealedLength = 0;
        // Only the preamble is passed as additional data. Decryption must pass the same bytes, or
        // the chunk fails.
        crypto_secretstream_xchacha20poly1305_push(
            &stream.state, sealed.data(), &sealedLength, chunk.data(), length, header.data(),
            kPreambleBytes,
            last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                 : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
        out.out().writeAll(sealed.data(), static_cast<std::size_t>(sealedLength));
    }
    out.keep();
}

void unprotectFile(const fs::path& file, const fs::path& target, const Passphrase& passphrase,
                   std::uintmax_t maxPlainBytes, const Progress& progress) {
    startSodium();
    if (passphrase.empty())
        throw ProtectError(ErrorKind::EmptyPassphrase, "a passphrase is needed");
    const Descriptor in = openForReading(file);

    Header header{};
    KeyLimits limits;
    // A file shorter than the header and one with an unknown preamble end alike, before any key is
    // made.
    if (in.readFully(header.data(), header.size()) != header.size() ||
        !isKnownPreamble(header, limits))
        throw ProtectError(ErrorKind::NotAuthentic, "not a protected file of a known version");

    report(progress, Stage::MakingKey);
    WipedBuffer key(kKeyBytes);
    makeKey(key, passphrase, header.data() + kSaltOffset, limits);

    report(progress, Stage::Decrypting);
    StreamState stream;
    // A wrong passphrase does not show here, but at the first chunk, which then fails
    // authentication.
    if (crypto_secretstream_xchacha20poly1305_init_pull(
            &stream.state, header.data() + kPreambleBytes, key.data()) != 0)
        throw ProtectError(ErrorKind::NotAuthentic, "the stream header is not valid");
    // Created only now, so a file refused for its header leaves no trace at the target.
    NewFile out(target);

    std::vector<unsigned char> sealed(kSealedChunkBytes);
    WipedBuffer chunk(kChunkBytes);
    std::uintmax_t total = 0;
    bool last = false;
    while (!last) {
        const std::size_t length = in.readFully(sealed.data(), sealed.size());
        const bool endOfFile = length < sealed.size();
        unsigned long long plainLength = 0;
        unsigned char tag = 0;
        // A read shorter than the sealing overhead fails here too, such as the 0 bytes left when a
        // file is cut right after its header.
        if (crypto_secretstream_xchacha20poly1305_pull(&stream.state, chunk.data(), &plainLength,
                                                       &tag, sealed.data(), length, header.data(),
                                                       kPreambleBytes) != 0)
            throw ProtectError(ErrorKind::NotAuthentic, "a chunk failed authentication");
        last = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
        // The final tag must end the file, and the file must not end before the final tag.
        if (last != endOfFile)
            throw ProtectError(ErrorKind::NotAuthentic,
                               last ? "bytes follow the final chunk" : "the file is cut short");
        total += plainLength;
        // Contents of exactly maxPlainBytes pass. The check comes before the write, so the target
        // never grows past the limit.
        if (total > maxPlainBytes)
            throw ProtectError(ErrorKind::TooLarge, "the contents are larger than allowed");
        // Written before the later chunks are known to be good; if one fails, the throw makes
        // NewFile remove the target.
        out.out().writeAll(chunk.data(), static_cast<std::size_t>(plainLength));
    }
    // Reached only when the final tag and the end of the file coincide, so a kept target holds the
    // whole contents.
    out.keep();
}

} // namespace protect
