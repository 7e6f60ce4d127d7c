#pragma once

#include <filesystem>

namespace store {

// Where the two database files live.
struct StoreFiles {
    std::filesystem::path privateFolder;     // holds the user database
    std::filesystem::path applicationFolder; // holds assets/database/kelvoApp.db

    // privateFolder / "kelvoApp.db"
    [[nodiscard]] std::filesystem::path userDatabase() const;
    // applicationFolder / "assets/database/kelvoApp.db"
    [[nodiscard]] std::filesystem::path seedDatabase() const;
};

} // namespace store
