// A protected copy: what goes in comes out only with the passphrase, and any change to the
// file, a cut or an addition is refused without leaving a file behind.
#include "protect/Passphrase.h"
#include "protect/ProtectError.h"
#include "protect/ProtectedFile.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using protect::ErrorKind;
using protect::Passphrase;
using protect::ProtectError;
using Bytes = std::vector<char>;

namespace {

// The cheapest limits Argon2id takes: the cases below test the file, not the cost.
constexpr protect::KeyLimits kQuick{1, std::uint64_t{64} * 1024};
constexpr std::uintmax_t kNoLimit = 64ull * 1024 * 1024;
constexpr std::size_t kSealedChunk = protect::kChunkBytes + 17;

Bytes read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Bytes read(const protect::WipedBytes& contents) {
    return {contents.data(), contents.data() + contents.size()};
}

Bytes randomBytes(std::size_t size) {
    std::mt19937 generator(static_cast<unsigned>(size));
    Bytes bytes(size);
    for (char& b : bytes)
        b = static_cast<char>(generator());
    return bytes;
}

class ProtectedFileTest : public ::testing::Test {
protected:
    // A fresh folder per test, named after it, so that tests may run side by side.
    static fs::path freshFolder() {
        const fs::path made = fs::temp_directory_path() /
                              ("protect-test-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(made);
        fs::create_directories(made);
        return made;
    }

    void TearDown() override { fs::remove_all(folder); }

    // Protects `contents` with `passphrase`; the protected file's path.
    fs::path protectContents(const Bytes& contents, std::string_view passphrase = "correct horse",
                             protect::KeyLimits limits = kQuick) {
        write(plain, contents);
        protect::protectFile(plain, sealed, Passphrase(passphrase), {}, limits);
        return sealed;
    }

    // The failure kind of opening the protected file, and that it left no file behind.
    ErrorKind refusal(std::string_view passphrase = "correct horse",
                      std::uintmax_t maxPlainBytes = kNoLimit) {
        try {
            protect::unprotectFile(sealed, opened, Passphrase(passphrase), maxPlainBytes);
        } catch (const ProtectError& failure) {
            EXPECT_FALSE(fs::exists(opened));
            return failure.kind();
        }
        ADD_FAILURE() << "opened without a failure";
        return ErrorKind::Crypto;
    }

    fs::path folder = freshFolder();
    fs::path plain = folder / "plain.db";
    fs::path sealed = folder / "sealed.db";
    fs::path opened = folder / "opened.db";
};

TEST_F(ProtectedFileTest, RoundTripKeepsEveryByteAtEveryChunkBoundary) {
    const std::size_t chunk = protect::kChunkBytes;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, chunk - 1, chunk, chunk + 1,
                                   3 * chunk + 5}) {
        SCOPED_TRACE(size);
        fs::remove(sealed);
        fs::remove(opened);
        const Bytes contents = randomBytes(size);
        protectContents(contents, "pässwörd 8 chars");
        EXPECT_TRUE(protect::isProtectedFile(sealed));
        // Whole chunks end with an empty final chunk: header, chunks, one tag each.
        EXPECT_EQ(fs::file_size(sealed), protect::kHeaderBytes + size + 17 * (size / chunk + 1));
        protect::unprotectFile(sealed, opened, Passphrase("pässwörd 8 chars"), kNoLimit);
        EXPECT_EQ(read(opened), contents);
        EXPECT_EQ(fs::status(opened).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(ProtectedFileTest, RoundTripWithTheShippedLimitsRecordsThemInTheHeader) {
    const Bytes contents = randomBytes(100000);
    protectContents(contents, "correct horse", protect::kKeyLimits);
    const Bytes file = read(sealed);
    const Bytes preamble(file.begin(), file.begin() + 10);
    EXPECT_EQ(std::string(preamble.begin(), preamble.begin() + 8), "OVRIPROT");
    EXPECT_EQ(preamble[8], 1);
    EXPECT_EQ(preamble[9], 2); // crypto_pwhash_ALG_ARGON2ID13
    EXPECT_EQ(static_cast<unsigned char>(file[10]), protect::kKeyLimits.operations);
    EXPECT_EQ(static_cast<unsigned char>(file[18 + 3]), 128 / 16); // 128 MiB, little-endian
    protect::unprotectFile(sealed, opened, Passphrase("correct horse"), kNoLimit);
    EXPECT_EQ(read(opened), contents);
}

TEST_F(ProtectedFileTest, TwoCopiesOfTheSameFileShareNoBytesBeyondTheirFields) {
    const Bytes contents = randomBytes(5000);
    const Bytes first = read(protectContents(contents));
    fs::remove(sealed);
    const Bytes second = read(protectContents(contents));
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 26, second.begin()));
    // A random salt and stream header per file: the same plan never gives the same bytes.
    EXPECT_NE(Bytes(first.begin() + 26, first.end()), Bytes(second.begin() + 26, second.end()));
}

TEST_F(ProtectedFileTest, WrongPassphraseIsRefused) {
    protectContents(randomBytes(70000), "correct horse");
    for (const char* wrong : {"correct horsE", "correct horse ", "Correct horse", "x"}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(refusal(wrong), ErrorKind::NotAuthentic);
    }
}

// One flipped bit anywhere: each field of the header, the stream header, the first chunk's
// body, and the last block (the final chunk's tag).
TEST_F(ProtectedFileTest, OneFlippedByteAnywhereIsRefused) {
    const Bytes contents = randomBytes(2 * protect::kChunkBytes + 100);
    const Bytes whole = read(protectContents(contents));
    struct Place {
        const char* what;
        std::size_t offset;
    };
    const auto places = std::to_array<Place>({
        {"magic", 0},
        {"format version", 8},
        {"algorithm", 9},
        {"operations limit", 10},
        {"operations limit, high byte", 17},
        {"memory limit", 20},
        {"salt", 26},
        {"salt, last byte", 41},
        {"stream header", 42},
        {"stream header, last byte", 65},
        {"first chunk's tag byte", 66},
        {"first chunk's body", 66 + 1000},
        {"second chunk's body", 66 + kSealedChunk + 5},
        {"last block", whole.size() - 1},
        {"last block's first byte", whole.size() - 117},
    });
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        Bytes changed = whole;
        changed[place.offset] = static_cast<char>(changed[place.offset] ^ 0x01);
        write(sealed, changed);
        EXPECT_EQ(refusal(), ErrorKind::NotAuthentic);
    }
}

TEST_F(ProtectedFileTest, CutReorderedOrExtendedFileIsRefused) {
    const Bytes whole = read(protectContents(randomBytes(3 * protect::kChunkBytes + 10)));
    const std::size_t firstChunk = protect::kHeaderBytes;
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes reordered = whole;
    std::swap_ranges(reordered.begin() + firstChunk, reordered.begin() + firstChunk + kSealedChunk,
                     reordered.begin() + firstChunk + kSealedChunk);
    Bytes extended = whole;
    extended.push_back('\0');
    const auto cut = [&whole](std::size_t size) {
        return Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    };
    const auto cases = std::to_array<Case>({
        {"empty", {}},
        {"header only", cut(protect::kHeaderBytes)},
        {"half a header", cut(30)},
        {"cut after whole chunks", cut(firstChunk + 3 * kSealedChunk)},
        {"cut inside a chunk", cut(firstChunk + kSealedChunk + 100)},
        {"last byte cut", cut(whole.size() - 1)},
        {"two chunks swapped", reordered},
        {"a byte after the final chunk", extended},
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(sealed, c.bytes);
        EXPECT_EQ(refusal(), ErrorKind::NotAuthentic);
    }
}

TEST_F(ProtectedFileTest, EmptyPassphraseIsRefusedBothWays) {
    write(plain, randomBytes(10));
    try {
        protect::protectFile(plain, sealed, Passphrase(""), {}, kQuick);
        ADD_FAILURE() << "protected with an empty passphrase";
    } catch (const ProtectError& failure) {
        EXPECT_EQ(failure.kind(), ErrorKind::EmptyPassphrase);
    }
    EXPECT_FALSE(fs::exists(sealed));
    protectContents(randomBytes(10));
    EXPECT_EQ(refusal(""), ErrorKind::EmptyPassphrase);
}

// What a header may ask of the key derivation is capped at what a phone with 2 GB of memory
// gives without risk; beyond it the file is damaged, refused before any key is made.
TEST_F(ProtectedFileTest, LimitsBeyondTheMostAFileMayAskAreRefusedUnderived) {
    constexpr std::uint64_t kMiB = std::uint64_t{1024} * 1024;
    EXPECT_EQ(protect::kMostKeyLimits, (protect::KeyLimits{8, 256 * kMiB}));
    const auto tooCostly = std::to_array<protect::KeyLimits>({
        {9, kQuick.memoryBytes},
        {20, 512 * kMiB}, // what a crafted file asked: 4.5 s and 581 MB
        {kQuick.operations, 256 * kMiB + 1024},
        {std::uint64_t{1} << 40, kQuick.memoryBytes},
    });
    for (const protect::KeyLimits& limits : tooCostly) {
        SCOPED_TRACE(std::to_string(limits.operations) + " passes over " +
                     std::to_string(limits.memoryBytes) + " bytes");
        fs::remove(sealed);
        write(plain, randomBytes(10));
        // Written with the cheap limits, then the fields raised.
        protect::protectFile(plain, sealed, Passphrase("correct horse"), {}, kQuick);
        Bytes bytes = read(sealed);
        for (int i = 0; i < 8; ++i) {
            bytes[10 + i] = static_cast<char>(limits.operations >> (8 * i));
            bytes[18 + i] = static_cast<char>(limits.memoryBytes >> (8 * i));
        }
        write(sealed, bytes);
        bool derived = false;
        try {
            protect::unprotectFile(sealed, opened, Passphrase("correct horse"), kNoLimit,
                                   [&derived](protect::Stage stage) {
                                       derived = derived || stage == protect::Stage::MakingKey;
                                   });
            ADD_FAILURE() << "opened";
        } catch (const ProtectError& failure) {
            EXPECT_EQ(failure.kind(), ErrorKind::NotAuthentic);
        }
        EXPECT_FALSE(derived) << "a key was made before the header was refused";
    }
    // At the caps themselves a file opens.
    const Bytes contents = randomBytes(10);
    fs::remove(sealed);
    protectContents(contents, "correct horse", {protect::kMostKeyLimits.operations, kQuick.memoryBytes});
    EXPECT_EQ(read(protect::unprotect(sealed, Passphrase("correct horse"), kNoLimit)), contents);
}

TEST_F(ProtectedFileTest, ContentsLargerThanAllowedAreRefused) {
    protectContents(randomBytes(2 * protect::kChunkBytes));
    EXPECT_EQ(refusal("correct horse", 2 * protect::kChunkBytes - 1), ErrorKind::TooLarge);
    protect::unprotectFile(sealed, opened, Passphrase("correct horse"), 2 * protect::kChunkBytes);
    EXPECT_EQ(fs::file_size(opened), 2 * protect::kChunkBytes);
}

TEST_F(ProtectedFileTest, NeverWritesOverAnExistingFile) {
    protectContents(randomBytes(10));
    write(opened, {'k', 'e', 'e', 'p'});
    try {
        protect::unprotectFile(sealed, opened, Passphrase("correct horse"), kNoLimit);
        ADD_FAILURE() << "wrote over an existing file";
    } catch (const ProtectError& failure) {
        EXPECT_EQ(failure.kind(), ErrorKind::Unwritable);
    }
    EXPECT_EQ(read(opened), (Bytes{'k', 'e', 'e', 'p'}));
}

TEST_F(ProtectedFileTest, OnlyTheMagicMarksAProtectedFile) {
    const fs::path file = folder / "candidate.db";
    const std::string sqlite = std::string("SQLite format 3") + '\0';
    for (const auto& [bytes, expected] :
         {std::pair{std::string("OVRIPROT"), true}, std::pair{std::string("OVRIPRO"), false},
          std::pair{sqlite, false}, std::pair{std::string(), false}}) {
        write(file, Bytes(bytes.begin(), bytes.end()));
        EXPECT_EQ(protect::isProtectedFile(file), expected) << bytes;
    }
    EXPECT_FALSE(protect::isProtectedFile(folder / "missing.db"));
    EXPECT_FALSE(protect::isProtectedFile(folder));
}

} // namespace
