// Saving and loading an 8 MiB user database as a protected copy beside the plain save and load
// of the same file, in the same run; and the key derivation alone (an empty file protected),
// which is the part a person waits for. The protected save and load hold the plain contents in
// memory; the "ThroughFiles" cases are the baseline they replaced, which wrote the plain
// contents to a scratch file in private storage on the way.
#include "protect/Passphrase.h"
#include "protect/ProtectedCopy.h"
#include "protect/ProtectedFile.h"
#include "store/AcceptanceCheck.h"
#include "store/DataLimits.h"
#include "store/DatabaseFiles.h"
#include "store/AtomicCopy.h"
#include "store/StoreFiles.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// The size of a large family's data: about 8 MiB, well inside the limit.
constexpr std::uintmax_t kBenchDatabaseBytes = std::uintmax_t{8} * 1024 * 1024;

namespace fs = std::filesystem;

constexpr protect::KeyLimits kCheapKey{1, std::uint64_t{64} * 1024};

void exec(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// A private folder whose user database is just under 8 MiB (family
// members with long medical notes), a documents folder, and one saved copy of each kind.
class BenchFiles {
public:
    BenchFiles() {
        std::string pattern = (fs::temp_directory_path() / "ovri-protect-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        root = pattern;
        files.privateFolder = root / "private";
        files.applicationFolder = root / "app";
        fs::create_directories(files.privateFolder);
        fs::create_directories(documents());
        fs::create_directories(files.seedDatabase().parent_path());
        fs::copy_file(OVRI_SEED_DATABASE, files.seedDatabase());
        fs::copy_file(OVRI_SEED_DATABASE, files.userDatabase());
        sqlite3* db = nullptr;
        sqlite3_open(files.userDatabase().c_str(), &db);
        exec(db, "BEGIN");
        while (fs::file_size(files.userDatabase()) <
               kBenchDatabaseBytes - std::uintmax_t{256} * 1024) {
            exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "500) INSERT INTO fpmembers SELECT printf('Member %d', i), '2001-01-01', "
                     "'000-00-0000', printf('%.*c', 900, 'x') "
                     "FROM n");
            exec(db, "COMMIT; BEGIN");
        }
        exec(db, "COMMIT");
        sqlite3_close(db);
        (void)store::exportUserDatabase(files, plainCopy());
        const protect::WipedBytes snapshot = protect::snapshotUserDatabase(files);
        (void)protect::writeProtectedCopy(snapshot, protectedCopy(), passphrase);
        (void)protect::writeProtectedCopy(snapshot, cheapCopy(), passphrase, {}, kCheapKey);
    }
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;
    ~BenchFiles() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    [[nodiscard]] fs::path documents() const { return root / "documents"; }
    [[nodiscard]] fs::path plainCopy() const { return documents() / "plain.db"; }
    [[nodiscard]] fs::path protectedCopy() const { return documents() / "protected.db"; }
    [[nodiscard]] fs::path cheapCopy() const { return documents() / "cheap.db"; }
    // Where the baseline put its plain intermediate files.
    [[nodiscard]] fs::path scratch() const { return files.privateFolder / ".scratch"; }

    fs::path root;
    store::StoreFiles files;
    const protect::Passphrase passphrase{"correct horse battery"};
};

BenchFiles& benchFiles() {
    static BenchFiles made;
    return made;
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(benchFiles().files.userDatabase())));
    state.counters["MiB"] = static_cast<double>(fs::file_size(benchFiles().files.userDatabase())) /
                            (1024.0 * 1024.0);
}

// The baseline: today's save, a consistent byte-for-byte copy.
void BM_SavePlain(benchmark::State& state) {
    BenchFiles& b = benchFiles();
    for ([[maybe_unused]] auto _ : state)
        (void)store::exportUserDatabase(b.files, b.plainCopy());
    setBytes(state);
}

void saveProtected(benchmark::State& state, protect::KeyLimits limits, const fs::path& target) {
    BenchFiles& b = benchFiles();
    for ([[maybe_unused]] auto _ : state) {
        const protect::WipedBytes snapshot = protect::snapshotUserDatabase(b.files);
        (void)protect::writeProtectedCopy(snapshot, target, b.passphrase, {}, limits);
    }
    setBytes(state);
}

// The baseline: a plain snapshot file, protected into a second scratch file, copied into place.
void saveThroughFiles(benchmark::State& state, protect::KeyLimits limits, const fs::path& target) {
    BenchFiles& b = benchFiles();
    fs::create_directories(b.scratch());
    const fs::path snapshot = b.scratch() / "snapshot.db";
    const fs::path sealed = b.scratch() / "sealed.protected";
    for ([[maybe_unused]] auto _ : state) {
        (void)store::exportUserDatabase(b.files, snapshot);
        protect::protectFile(snapshot, sealed, b.passphrase, {}, limits);
        (void)store::atomicCopy(sealed, target);
        fs::remove(snapshot);
        fs::remove(sealed);
    }
    setBytes(state);
}

void BM_SaveProtected(benchmark::State& state) {
    saveProtected(state, protect::kKeyLimits, benchFiles().protectedCopy());
}
// The same with the cheapest key: what the stream and the copies cost.
void BM_SaveProtectedCheapKey(benchmark::State& state) {
    saveProtected(state, kCheapKey, benchFiles().cheapCopy());
}
void BM_SaveProtectedThroughFiles(benchmark::State& state) {
    saveThroughFiles(state, protect::kKeyLimits, benchFiles().protectedCopy());
}
void BM_SaveProtectedCheapKeyThroughFiles(benchmark::State& state) {
    saveThroughFiles(state, kCheapKey, benchFiles().cheapCopy());
}

// The baseline: today's load (copy into private storage, acceptance test, rename).
void BM_LoadPlain(benchmark::State& state) {
    BenchFiles& b = benchFiles();
    for ([[maybe_unused]] auto _ : state)
        (void)store::loadUserDatabase(b.files, b.plainCopy());
    setBytes(state);
}

void loadProtected(benchmark::State& state, const fs::path& chosen) {
    BenchFiles& b = benchFiles();
    for ([[maybe_unused]] auto _ : state) {
        protect::WipedBytes contents = protect::openProtectedCopy(chosen, b.passphrase);
        (void)protect::loadProtectedContents(b.files, contents);
    }
    setBytes(state);
}

// The baseline: the contents decrypted into a scratch file, loaded as a plain file.
void loadThroughFiles(benchmark::State& state, const fs::path& chosen) {
    BenchFiles& b = benchFiles();
    fs::create_directories(b.scratch());
    const fs::path contents = b.scratch() / "contents.db";
    for ([[maybe_unused]] auto _ : state) {
        protect::unprotectFile(chosen, contents, b.passphrase, store::kMaxDataFileBytes);
        (void)store::loadUserDatabase(b.files, contents);
        fs::remove(contents);
    }
    setBytes(state);
}

void BM_LoadProtected(benchmark::State& state) {
    loadProtected(state, benchFiles().protectedCopy());
}
void BM_LoadProtectedCheapKey(benchmark::State& state) {
    loadProtected(state, benchFiles().cheapCopy());
}
void BM_LoadProtectedThroughFiles(benchmark::State& state) {
    loadThroughFiles(state, benchFiles().protectedCopy());
}
void BM_LoadProtectedCheapKeyThroughFiles(benchmark::State& state) {
    loadThroughFiles(state, benchFiles().cheapCopy());
}

// The key derivation with the limits new files use: an empty file protected.
void BM_KeyDerivation(benchmark::State& state) {
    BenchFiles& b = benchFiles();
    const fs::path empty = b.root / "empty";
    std::ofstream{empty}.close();
    const fs::path target = b.root / "empty.protected";
    for ([[maybe_unused]] auto _ : state) {
        fs::remove(target);
        protect::protectFile(empty, target, b.passphrase);
    }
    state.counters["opslimit"] = static_cast<double>(protect::kKeyLimits.operations);
    state.counters["memlimit_MiB"] =
        static_cast<double>(protect::kKeyLimits.memoryBytes) / (1024.0 * 1024.0);
}

BENCHMARK(BM_SavePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProtectedCheapKeyThroughFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProtectedCheapKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProtectedThroughFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveProtected)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProtectedCheapKeyThroughFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProtectedCheapKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProtectedThroughFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadProtected)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
