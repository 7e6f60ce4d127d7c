// The store's list operations on keynum beside the same statements on a bare SQLite
// connection, at 10 to 10,000 rows, so that the store's own overhead shows as a ratio; and the
// load of a saved file beside SQLite's own backup of it.
#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/ListTable.h"
#include "store/StoreFiles.h"
#include "store/TableSpec.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kBenchRow{"zz bench row", "123-4567", "assets//images/phone.png"};

// A private folder with a user database whose keynum holds `rows` rows; removed afterwards.
class BenchFiles {
public:
    explicit BenchFiles(int rows) {
        std::string pattern = (fs::temp_directory_path() / "ovri-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root_ = pattern;
        files.privateFolder = root_ / "private";
        files.applicationFolder = root_ / "app";
        fs::create_directories(files.privateFolder);
        fs::create_directories(files.seedDatabase().parent_path());
        fs::copy_file(OVRI_SEED_DATABASE, files.seedDatabase());
        fs::copy_file(OVRI_SEED_DATABASE, files.userDatabase());
        sqlite3* db = nullptr;
        sqlite3_open(files.userDatabase().c_str(), &db);
        const std::string fill =
            "DELETE FROM keynum; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
            "WHERE i < " +
            std::to_string(rows) +
            ") INSERT INTO keynum SELECT printf('Name %d', (i * 7919) % 100003), "
            "printf('(555) %03d-%04d', i % 1000, i % 10000), 'assets//images/phone.png' FROM n;"
            "VACUUM;";
        sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;
    ~BenchFiles() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    store::StoreFiles files;

private:
    fs::path root_;
};

// The baseline: a bare connection running the same statement texts.
class BareConnection {
public:
    explicit BareConnection(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    BareConnection(const BareConnection&) = delete;
    BareConnection& operator=(const BareConnection&) = delete;
    ~BareConnection() { sqlite3_close(db_); }

    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
    }
    // The rebuild in one transaction, then the reload with every value read as text.
    std::vector<std::vector<std::string>> getChecklist() {
        exec("BEGIN; CREATE TABLE keynum1 AS SELECT * FROM keynum ORDER BY name COLLATE NOCASE "
             "ASC; DROP TABLE IF EXISTS keynum; ALTER TABLE keynum1 RENAME TO keynum; COMMIT");
        return readRows();
    }
    // The reload alone: every value of every row as text.
    std::vector<std::vector<std::string>> readRows() {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db_, "SELECT * FROM keynum", -1, &query, nullptr);
        std::vector<std::vector<std::string>> rows;
        const int columns = sqlite3_column_count(query);
        while (sqlite3_step(query) == SQLITE_ROW) {
            std::vector<std::string> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i) {
                const auto* text = sqlite3_column_text(query, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(query);
        return rows;
    }
    void insert(const std::vector<std::string>& values) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "INSERT into keynum values(:numName,:phoneNum,:favorite)", -1,
                           &statement, nullptr);
        int index = 1;
        for (const std::string& value : values) {
            sqlite3_bind_text(statement, index++, value.c_str(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }

private:
    sqlite3* db_ = nullptr;
};

void removeBenchRow(const store::StoreFiles& files) {
    BareConnection(files.userDatabase()).exec("DELETE FROM keynum WHERE name = 'zz bench row'");
}

void GetChecklist_Store(benchmark::State& state) {
    BenchFiles bench(static_cast<int>(state.range(0)));
    auto connection = store::Connection::openOrSeed(bench.files);
    store::ListTable keynum(connection, store::tableSpec("keynum"), bench.files);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(keynum.getChecklist());
    }
}

void GetChecklist_Bare(benchmark::State& state) {
    BenchFiles bench(static_cast<int>(state.range(0)));
    BareConnection bare(bench.files.userDatabase());
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(bare.getChecklist());
    }
}

void InsertRebuild_Store(benchmark::State& state) {
    BenchFiles bench(static_cast<int>(state.range(0)));
    auto connection = store::Connection::openOrSeed(bench.files);
    store::ListTable keynum(connection, store::tableSpec("keynum"), bench.files);
    for ([[maybe_unused]] auto _ : state) {
        keynum.insert(kBenchRow);
        benchmark::DoNotOptimize(keynum.getChecklist());
        state.PauseTiming();
        removeBenchRow(bench.files);
        state.ResumeTiming();
    }
}

void InsertRebuild_Bare(benchmark::State& state) {
    BenchFiles bench(static_cast<int>(state.range(0)));
    BareConnection bare(bench.files.userDatabase());
    for ([[maybe_unused]] auto _ : state) {
        bare.insert(kBenchRow);
        benchmark::DoNotOptimize(bare.getChecklist());
        state.PauseTiming();
        removeBenchRow(bench.files);
        state.ResumeTiming();
    }
}

void DeleteVacuum_Store(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    BenchFiles bench(rows);
    auto connection = store::Connection::openOrSeed(bench.files);
    store::ListTable keynum(connection, store::tableSpec("keynum"), bench.files);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(keynum.deleteAndCompact(rows / 2));
        state.PauseTiming();
        keynum.insert(kBenchRow); // back to the same size; the next delete hits a live row
        (void)keynum.getChecklist();
        state.ResumeTiming();
    }
}

void DeleteVacuum_Bare(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    BenchFiles bench(rows);
    BareConnection bare(bench.files.userDatabase());
    for ([[maybe_unused]] auto _ : state) {
        bare.exec("DELETE FROM keynum WHERE ROWID = " + std::to_string(rows / 2));
        bare.exec("VACUUM");
        state.PauseTiming();
        bare.insert(kBenchRow);
        (void)bare.getChecklist();
        state.ResumeTiming();
    }
}

// A user database of `mebibytes` MiB of family members (a page each), sorted as a list leaves it.
store::StoreFiles planOfSize(BenchFiles& bench, int mebibytes) {
    const int members = mebibytes * 1024 * 1024 / 4096;
    BareConnection(bench.files.userDatabase())
        .exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
              std::to_string(members) +
              ") INSERT INTO fpmembers SELECT printf('Member %05d', i), '2001-02-03', "
              "'123-45-6789', hex(randomblob(1950)) FROM n; VACUUM;");
    return bench.files;
}

const std::vector<std::string> kBenchMember{"Member 00000", "2001-02-03", "", "a note"};

// One tap on Delete in a plan of that many MiB: the store's delete with what it does to keep
// deleted text unrecoverable, beside a bare delete and a bare delete with a full VACUUM.
void DeleteInPlan_Store(benchmark::State& state) {
    BenchFiles bench(10);
    const store::StoreFiles files = planOfSize(bench, static_cast<int>(state.range(0)));
    auto connection = store::Connection::openOrSeed(files);
    store::ListTable members(connection, store::tableSpec("fpmembers"), files);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(members.deleteAndCompact(100));
        state.PauseTiming();
        members.insert(kBenchMember);
        (void)members.getChecklist();
        state.ResumeTiming();
    }
}

void DeleteInPlan_BareVacuum(benchmark::State& state) {
    BenchFiles bench(10);
    const store::StoreFiles files = planOfSize(bench, static_cast<int>(state.range(0)));
    BareConnection bare(files.userDatabase());
    for ([[maybe_unused]] auto _ : state) {
        bare.exec("DELETE FROM fpmembers WHERE ROWID = 100; VACUUM");
        state.PauseTiming();
        bare.exec("INSERT OR IGNORE INTO fpmembers (rowid, name, birthdate, ssnumber, medinfo) VALUES (100, 'Member 00000', '', '', 'a note')");
        state.ResumeTiming();
    }
}

void DeleteInPlan_Bare(benchmark::State& state) {
    BenchFiles bench(10);
    const store::StoreFiles files = planOfSize(bench, static_cast<int>(state.range(0)));
    BareConnection bare(files.userDatabase());
    for ([[maybe_unused]] auto _ : state) {
        bare.exec("DELETE FROM fpmembers WHERE ROWID = 100");
        state.PauseTiming();
        bare.exec("INSERT OR IGNORE INTO fpmembers (rowid, name, birthdate, ssnumber, medinfo) VALUES (100, 'Member 00000', '', '', 'a note')");
        state.ResumeTiming();
    }
}

// Opening a list that nothing changed since it was last opened, beside a bare read of its rows.
void OpenUnchangedList_Store(benchmark::State& state) {
    BenchFiles bench(static_cast<int>(state.range(0)));
    auto connection = store::Connection::openOrSeed(bench.files);
    store::ListTable keynum(connection, store::tableSpec("keynum"), bench.files);
    (void)keynum.getChecklist();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(keynum.getChecklist());
    }
}

void OpenUnchangedList_BareRead(benchmark::State& state) {
    BenchFiles bench(static_cast<int>(state.range(0)));
    BareConnection bare(bench.files.userDatabase());
    (void)bare.getChecklist();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(bare.readRows());
    }
}

// A saved file beside the bench's private folder holding `mebibytes` MiB of family members with
// 3.9 KB medical notes each (the plan of a family that writes a lot), compacted.
fs::path writeSavedPlan(const store::StoreFiles& files, int mebibytes) {
    const fs::path saved = files.privateFolder.parent_path() / "saved.db";
    fs::copy_file(files.seedDatabase(), saved, fs::copy_options::overwrite_existing);
    const int members = mebibytes * 1024 * 1024 / 4096; // a page each
    BareConnection(saved).exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(members) +
        ") INSERT INTO fpmembers SELECT printf('Member %05d', i), '2001-02-03', '123-45-6789', "
        "hex(randomblob(1950)) FROM n; VACUUM;");
    return saved;
}

// Loading a saved file: the snapshot in one read transaction, the checks, the import through
// the application's own schema and the rename into place.
void Load_Store(benchmark::State& state) {
    BenchFiles bench(10);
    const fs::path saved = writeSavedPlan(bench.files, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(store::loadUserDatabase(bench.files, saved));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(saved)));
}

// The baseline: SQLite's own online backup of the same file into private storage, the least a
// load that reads the file through SQLite can cost.
void Load_Bare(benchmark::State& state) {
    BenchFiles bench(10);
    const fs::path saved = writeSavedPlan(bench.files, static_cast<int>(state.range(0)));
    const fs::path copy = bench.files.privateFolder / "copy.db";
    for ([[maybe_unused]] auto _ : state) {
        sqlite3* from = nullptr;
        sqlite3* into = nullptr;
        sqlite3_open_v2(saved.c_str(), &from, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open(copy.c_str(), &into);
        sqlite3_backup* backup = sqlite3_backup_init(into, "main", from, "main");
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close(into);
        sqlite3_close(from);
        fs::remove(copy);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(saved)));
}

constexpr auto kUnit = benchmark::kMicrosecond;

} // namespace

BENCHMARK(GetChecklist_Bare)->RangeMultiplier(10)->Range(10, 10000)->Unit(kUnit);
BENCHMARK(GetChecklist_Store)->RangeMultiplier(10)->Range(10, 10000)->Unit(kUnit);
BENCHMARK(InsertRebuild_Bare)->RangeMultiplier(10)->Range(10, 10000)->Unit(kUnit);
BENCHMARK(InsertRebuild_Store)->RangeMultiplier(10)->Range(10, 10000)->Unit(kUnit);
BENCHMARK(DeleteVacuum_Bare)->RangeMultiplier(10)->Range(10, 10000)->Unit(kUnit);
BENCHMARK(DeleteVacuum_Store)->RangeMultiplier(10)->Range(10, 10000)->Unit(kUnit);

// 10 MiB of data, and 29 MiB, just under store::kMaxDataBytes, as much as a user database holds.
BENCHMARK(DeleteInPlan_Bare)->Arg(8)->Arg(29)->Unit(kUnit);
BENCHMARK(DeleteInPlan_BareVacuum)->Arg(8)->Arg(29)->Unit(kUnit);
BENCHMARK(DeleteInPlan_Store)->Arg(8)->Arg(29)->Unit(kUnit);
BENCHMARK(OpenUnchangedList_BareRead)->RangeMultiplier(10)->Range(10, 10000)->Unit(kUnit);
BENCHMARK(OpenUnchangedList_Store)->RangeMultiplier(10)->Range(10, 10000)->Unit(kUnit);
BENCHMARK(Load_Bare)->Arg(10)->Arg(29)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Store)->Arg(10)->Arg(29)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
