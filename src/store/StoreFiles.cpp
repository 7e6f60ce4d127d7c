#include "store/StoreFiles.h"

namespace store {

std::filesystem::path StoreFiles::userDatabase() const {
    return privateFolder / "kelvoApp.db";
}

std::filesystem::path StoreFiles::seedDatabase() const {
    return applicationFolder / "assets" / "database" / "kelvoApp.db";
}

} // namespace store
