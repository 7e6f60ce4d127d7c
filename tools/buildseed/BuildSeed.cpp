// Builds the seed database from its SQL source: buildseed <seed.sql> <output.db>.
// The same source always gives the same bytes: the statements run in memory and the result
// is written out compacted by VACUUM INTO, so no free pages or stale bytes reach the file.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool failed(sqlite3* database, int rc, const char* step) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE) {
        return false;
    }
    std::cerr << "buildseed: " << step << ": " << sqlite3_errmsg(database) << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: buildseed <seed.sql> <output.db>\n";
        return 2;
    }
    std::ifstream sourceFile(argv[1]);
    if (!sourceFile) {
        std::cerr << "buildseed: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::stringstream source;
    source << sourceFile.rdbuf();

    const std::filesystem::path output(argv[2]);
    const std::filesystem::path temporary(output.string() + ".building");
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);

    sqlite3* database = nullptr;
    int rc = sqlite3_open(":memory:", &database);
    bool ok = !failed(database, rc, "opening");
    ok = ok &&
         !failed(database, sqlite3_exec(database, source.str().c_str(), nullptr, nullptr, nullptr),
                 argv[1]);
    if (ok) {
        sqlite3_stmt* vacuum = nullptr;
        rc = sqlite3_prepare_v2(database, "VACUUM INTO :target", -1, &vacuum, nullptr);
        ok = !failed(database, rc, "preparing the copy");
        if (ok) {
            const std::string target = temporary.string();
            sqlite3_bind_text(vacuum, 1, target.c_str(), -1, SQLITE_TRANSIENT);
            ok = !failed(database, sqlite3_step(vacuum), "writing the copy");
        }
        sqlite3_finalize(vacuum);
    }
    sqlite3_close(database);
    if (ok) {
        std::filesystem::rename(temporary, output, ignored);
        ok = !ignored;
        if (!ok) {
            std::cerr << "buildseed: cannot write " << output << ": " << ignored.message() << '\n';
        }
    }
    if (!ok) {
        std::filesystem::remove(temporary, ignored);
    }
    return ok ? 0 : 1;
}
