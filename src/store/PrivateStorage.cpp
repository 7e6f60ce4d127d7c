#include "store/PrivateStorage.h"

#include "store/Temporaries.h"

#include <system_error>

#include <sys/stat.h>

namespace store {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kFolderMode = 0700;
// Where earlier versions wrote the plain copy of a protected save or load.
constexpr const char* kEarlierScratchFolder = ".protect";
constexpr mode_t kFileMode = 0600;

// Sets the mode of what the path names itself, never of a link's target.
bool tighten(const fs::path& path, const fs::file_status& status) {
    if (fs::is_directory(status)) {
        return ::chmod(path.c_str(), kFolderMode) == 0;
    }
    if (fs::is_regular_file(status)) {
        return ::chmod(path.c_str(), kFileMode) == 0;
    }
    return true; // links and anything else keep what they have
}

} // namespace

bool preparePrivateStorage(const StoreFiles& files) noexcept {
    const fs::path& folder = files.privateFolder;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(fs::symlink_status(folder, error))) {
        return false;
    }
    removeLeftovers(files);
    bool tightened = ::chmod(folder.c_str(), kFolderMode) == 0;
    fs::recursive_directory_iterator it(folder, fs::directory_options::none, error);
    if (error) {
        return false;
    }
    for (const fs::recursive_directory_iterator end; it != end;) {
        std::error_code ignored;
        tightened = tighten(it->path(), it->symlink_status(ignored)) && tightened;
        it.increment(error);
        if (error) {
            return false;
        }
    }
    return tightened;
}

void removeLeftovers(const StoreFiles& files) noexcept {
    const fs::path& folder = files.privateFolder;
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error))) {
        return;
    }
    // A link there goes itself; what it names is left alone.
    fs::remove_all(folder / kEarlierScratchFolder, error);
    removeOwnTemporariesBelow(folder);
}

} // namespace store
